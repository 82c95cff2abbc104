#include "ui/platform/Fenetres.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace Plateforme {

void centre(QWidget* fenetre)
{
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    const QSize taille = fenetre->frameGeometry().size();
    fenetre->move(zone.left() + (zone.width() - taille.width()) / 2,
                  zone.top() + (zone.height() - taille.height()) / 2);
    // A window larger than the screen (a small screen, a large scale factor) is not centred
    // off its edges.
    ramene(fenetre);
}

QRect dansZone(const QRect& cadre, const QRect& zone)
{
    const QSize taille = cadre.size().boundedTo(zone.size());
    return {std::clamp(cadre.left(), zone.left(), zone.left() + zone.width() - taille.width()),
            std::clamp(cadre.top(), zone.top(), zone.top() + zone.height() - taille.height()),
            taille.width(), taille.height()};
}

void ramene(QWidget* fenetre)
{
    const QRect cadre = fenetre->frameGeometry();
    const QScreen* ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran)
        ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    if (zone.contains(cadre))
        return;
    const QRect cible = dansZone(cadre, zone);
    // The frame (title bar, borders) is outside the window's own size.
    const QSize bords = cadre.size() - fenetre->size();
    if (cible.size() != cadre.size())
        fenetre->resize((cible.size() - bords).expandedTo(fenetre->minimumSize()));
    // Still too large (its minimum size): its top left corner stays on the screen.
    fenetre->move(cible.topLeft());
}

void amenerDevant(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

QWidget* fenetreOuverte(const QString& nom)
{
    const QList<QWidget*> fenetres = QApplication::topLevelWidgets();
    for (QWidget* fenetre : fenetres) {
        if (fenetre->objectName() == nom && fenetre->isVisible())
            return fenetre;
    }
    return nullptr;
}

void rendVisible(QWidget* controle)
{
    for (QWidget* parent = controle->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* zone = qobject_cast<QScrollArea*>(parent)) {
            zone->ensureWidgetVisible(controle, 8, 8);
            return;
        }
    }
}

void laisseEvenements()
{
    QCoreApplication::processEvents();
}

namespace {

class RegleFenetres final : public QObject
{
public:
    RegleFenetres(QWidget* principale, std::function<void()> rendLeClavier)
        : QObject(principale), m_principale(principale), m_rendLeClavier(std::move(rendLeClavier))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Show && evenement->type() != QEvent::Hide)
            return false;
        auto* fenetre = qobject_cast<QWidget*>(cible);
        if (!fenetre || !fenetre->isWindow() || fenetre == m_principale)
            return false;
        // Menus, drop-down lists and tooltips come and go on their own.
        const Qt::WindowType genre = fenetre->windowType();
        if (genre == Qt::Popup || genre == Qt::ToolTip || genre == Qt::SplashScreen)
            return false;
        if (evenement->type() == QEvent::Show && !qobject_cast<QDialog*>(fenetre) &&
            !fenetre->property(kEchap).toBool()) {
            fenetre->setProperty(kEchap, true);
            auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), fenetre);
            echap->setContext(Qt::WindowShortcut);
            QObject::connect(echap, &QShortcut::activated, fenetre, &QWidget::close);
        } else if (evenement->type() == QEvent::Hide) {
            // A window opened over another of the program's windows (a message over the search
            // window) gives the keyboard back to that one, as the box itself does.
            const QWidget* dessous =
                fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr;
            if (dessous && dessous != m_principale && dessous->isVisible())
                return false;
            // Once the window is gone, the keyboard goes back where the operator was typing,
            // unless another of the program's windows has it.
            QTimer::singleShot(0, this, [this] {
                QWidget* active = QApplication::activeWindow();
                if (!m_principale || !m_principale->isVisible() ||
                    (active && active != m_principale && active->isVisible()) ||
                    QApplication::activeModalWidget())
                    return;
                m_principale->activateWindow();
                m_rendLeClavier();
            });
        }
        return false;
    }

private:
    static constexpr const char* kEchap = "tkvl_echap";
    QPointer<QWidget> m_principale;
    std::function<void()> m_rendLeClavier;
};

} // namespace

void regleLesFenetres(QWidget* principale, std::function<void()> rendLeClavier)
{
    new RegleFenetres(principale, std::move(rendLeClavier));
}

} // namespace Plateforme
