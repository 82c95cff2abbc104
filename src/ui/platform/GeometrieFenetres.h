#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Reglages;
class QWidget;

// Keeps the size and place of each of the program's windows in the settings: a window opens
// where it was last left, brought whole onto the screen it lands on (a smaller screen, a larger
// scale factor). Watches every window of the application once installed.
class GeometrieFenetres final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeometrieFenetres)

public:
    // A window being hidden or closed (the program's end included) is written at once.
    GeometrieFenetres(Reglages& reglages, QObject* parent);

    // The windows whose geometry is kept, by name.
    [[nodiscard]] static bool gardee(const QWidget* fenetre);

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void enregistre(QWidget* fenetre);
    void enregistreEnAttente();

    Reglages& m_reglages;
    // Moves and resizes come in bursts: the windows changed are written once they settle.
    QTimer m_attente;
    QList<QPointer<QWidget>> m_enAttente;
};
