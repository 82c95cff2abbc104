#include "ui/log/DessinLigne.h"

#include "ui/platform/Polices.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>
#include <cmath>

bool DessinLigne::prepare(const QFont& police) const
{
    // A font that was refused is remembered too: m_fixe is then false, and the checks are not
    // repeated for each row.
    if (m_prete && police == m_police)
        return m_fixe;
    m_police = police;
    m_prete = true;
    m_fixe = false;
    // Glyph indexes belong to one font, so those of the previous one must go.
    m_latin = {};
    m_brute = QRawFont::fromFont(police);
    if (!m_brute.isValid() || !Plateforme::chasseFixe(police))
        return false;
    // The advance and the line's height as a text layout counts them for this face.
    quint32 espace = 0;
    int n = 1;
    const QChar blanc(u' ');
    if (!m_brute.glyphIndexesForChars(&blanc, 1, &espace, &n) || n != 1 || espace == 0)
        return false;
    QPointF avance;
    if (!m_brute.advancesForGlyphIndexes(&espace, &avance, 1))
        return false;
    m_avance = avance.x();
    const QFontMetricsF mesures(police);
    m_ascendante = mesures.ascent();
    m_hauteurLigne = int(std::ceil(mesures.ascent() + mesures.descent()));
    m_fixe = m_avance > 0;
    return m_fixe;
}

bool DessinLigne::glyphe(QChar c, quint32& index) const
{
    // Characters below the size of m_latin have a slot there; the others are looked up at each
    // call. A slot with connu set and index 0 records a character that cannot be drawn here.
    Glyphe* case_ = c.unicode() < m_latin.size() ? &m_latin[c.unicode()] : nullptr;
    if (case_ && case_->connu) {
        index = case_->index;
        return index != 0;
    }
    int n = 1;
    index = 0;
    if (!m_brute.glyphIndexesForChars(&c, 1, &index, &n) || n != 1)
        index = 0;
    // A glyph of another width would break the columns: such a character is left to the style.
    if (index != 0) {
        QPointF avance;
        if (!m_brute.advancesForGlyphIndexes(&index, &avance, 1) || avance.x() != m_avance)
            index = 0;
    }
    if (case_)
        *case_ = {index, true};
    return index != 0;
}

void DessinLigne::paint(QPainter* peintre, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString texte = opt.text;
    // A cell with no text, no check, no icon and no focus frame is its background alone, as the
    // style draws it (within its clip), without the places of a text it does not have.
    if (texte.isEmpty() &&
        (opt.features & ~QStyleOptionViewItem::WrapText) == QStyleOptionViewItem::HasDisplay &&
        !(opt.state & QStyle::State_HasFocus)) {
        const QWidget* vue = opt.widget;
        QStyle* style = vue ? vue->style() : QApplication::style();
        peintre->save();
        peintre->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, peintre, vue);
        peintre->restore();
        return;
    }
    const Qt::Alignment horizontal = opt.displayAlignment & Qt::AlignHorizontal_Mask;
    // Text that may wrap is drawn alike when it fits its row, as it must to be drawn here.
    const bool simple =
        !texte.isEmpty() &&
        (opt.features & ~QStyleOptionViewItem::WrapText) == QStyleOptionViewItem::HasDisplay &&
        (horizontal == Qt::AlignLeft || horizontal == Qt::AlignHCenter) &&
        opt.direction == Qt::LeftToRight && prepare(opt.font);
    QVarLengthArray<quint32, 128> glyphes;
    if (simple) {
        glyphes.resize(texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (!glyphe(texte[i], glyphes[i])) {
                glyphes.clear();
                break;
            }
        }
    }
    if (glyphes.isEmpty()) {
        QStyledItemDelegate::paint(peintre, option, index);
        return;
    }
    const QWidget* vue = opt.widget;
    QStyle* style = vue ? vue->style() : QApplication::style();
    // The text goes where the style puts it: within its margins, its one line centred upright.
    // The focus frame is placed as around the text, and drawn over it, last.
    const bool focus = opt.state & QStyle::State_HasFocus;
    QRect cadreFocus;
    if (focus)
        cadreFocus = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, vue);
    opt.text.clear();
    opt.state &= ~QStyle::State_HasFocus;
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
    const QRect zone =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, vue).adjusted(marge, 0, -marge, 0);
    // A text too wide for its row is shortened by the style, with an ellipsis.
    const qreal largeur = qreal(glyphes.size()) * m_avance;
    if (largeur > zone.width()) {
        QStyledItemDelegate::paint(peintre, option, index);
        return;
    }
    // Centred as a text line centres itself, in 64ths of a pixel, the half rounded towards zero.
    const int marge64 = zone.width() * 64 - qRound(largeur * 64.0);
    const int decalage64 = horizontal == Qt::AlignHCenter ? marge64 / 2 : 0;
    const qreal decalage = qreal(decalage64) / 64.0;

    // Background and selection as the style draws them, with no text.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, peintre, vue);

    const QRect ligne = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                            QSize(zone.width(), m_hauteurLigne), zone);
    QVarLengthArray<QPointF, 128> positions(glyphes.size());
    for (qsizetype i = 0; i < glyphes.size(); ++i)
        positions[i] = QPointF(qreal(i) * m_avance, 0);
    QGlyphRun run;
    run.setRawFont(m_brute);
    run.setRawData(glyphes.constData(), positions.constData(), int(glyphes.size()));
    const QPalette::ColorGroup groupe = !(opt.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                        : !(opt.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
    peintre->save();
    peintre->setClipRect(opt.rect, Qt::IntersectClip);
    peintre->setPen(opt.palette.color(
        groupe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    peintre->drawGlyphRun(QPointF(ligne.left() + decalage, ligne.top() + m_ascendante), run);
    peintre->restore();

    if (focus) {
        QStyleOptionFocusRect cadre;
        cadre.QStyleOption::operator=(opt);
        cadre.state |=
            QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        cadre.rect = cadreFocus;
        cadre.backgroundColor = opt.palette.color(
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, peintre, vue);
    }
}
