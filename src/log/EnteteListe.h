#pragma once

#include <QLabel>
#include <QPointer>

class ListeQso;

// The heading of the log list. Its text is the language's heading; it is drawn with each title
// moved above its column of the list, in the list's own font, following the list when it
// scrolls sideways.
class EnteteListe final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnteteListe)

public:
    explicit EnteteListe(QWidget* parent = nullptr);
    void suit(ListeQso* liste);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPointer<ListeQso> m_liste;
};
