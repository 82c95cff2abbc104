#pragma once

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <functional>

// The heading of a list of fixed-column lines. Its text is the language's heading; it is drawn
// as the line that the aligner makes of it, each title above its column of the list, in the
// list's own font, following the list when it scrolls sideways.
class EnteteListe final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnteteListe)

public:
    // Turns the heading's text into the line drawn, one character a column of the list.
    using Aligneur = std::function<QString(const QString&)>;

    explicit EnteteListe(QWidget* parent = nullptr);
    // The main log list's heading by default.
    void suit(QListView* liste, Aligneur aligneur = {});

    // The line drawn, and where its first character starts, in this widget's coordinates.
    [[nodiscard]] QString ligne() const;
    [[nodiscard]] int origine() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPointer<QListView> m_liste;
    Aligneur m_aligneur;
};
