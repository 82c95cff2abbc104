#pragma once

#include <QRawFont>
#include <QStyledItemDelegate>
#include <array>

// Draws a list's rows of fixed-pitch text as runs of glyphs placed one advance apart, exactly
// where the style would draw them, without shaping each row's text again at every paint: the
// rows of a log are plain characters in a monospaced face, where shaping changes nothing. Text
// aligned left or centred is drawn so; a row in any other face, holding a character the face
// lacks (drawn by a fallback face) or of another width, or too wide for its row (shortened with
// an ellipsis), is left to the style.
class DessinLigne final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DessinLigne)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Glyphe
    {
        quint32 index = 0;
        bool connu = false;
    };
    // The face of the rows, made ready for a font once: its glyph for each character met and
    // the one advance of them all, or none when the font is not monospaced.
    bool prepare(const QFont& police) const;
    [[nodiscard]] bool glyphe(QChar c, quint32& index) const;

    mutable QFont m_police;
    mutable bool m_prete = false;
    mutable bool m_fixe = false;
    mutable QRawFont m_brute;
    mutable qreal m_avance = 0;
    mutable qreal m_ascendante = 0;
    mutable int m_hauteurLigne = 0;
    mutable std::array<Glyphe, 256> m_latin{};
};
