/*
 * Restores and records window geometry from a single event filter on the application. A window's
 * first Show brings its kept geometry back and marks it with kRestauree; from then on its moves
 * and resizes are queued in m_enAttente until the timer fires, while a Hide is written at once.
 * The settings are held by reference and must outlive this object.
 */
#include "ui/platform/GeometrieFenetres.h"

#include "core/station/Reglages.h"
#include "ui/platform/Fenetres.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Set on a window once its kept geometry has been brought back.
const char* const kRestauree = "geometrieRestauree";

} // namespace

GeometrieFenetres::GeometrieFenetres(Reglages& reglages, QObject* parent)
    : QObject(parent), m_reglages(reglages)
{
    m_attente.setSingleShot(true);
    m_attente.setInterval(500);
    // Each start() restarts the single shot, so the write comes 500 ms after the last change, not
    // during a drag.
    connect(&m_attente, &QTimer::timeout, this, &GeometrieFenetres::enregistreEnAttente);
    qApp->installEventFilter(this);
}

bool GeometrieFenetres::gardee(const QWidget* fenetre)
{
    // These object names are also the keys in the settings: renaming a window loses its kept
    // place, and a new window is followed only once listed here.
    static const QStringList noms{
        QStringLiteral("Main"),           QStringLiteral("Station"),
        QStringLiteral("Gestion_Erreur"), QStringLiteral("Recherche_Indicatif"),
        QStringLiteral("Aff_Contacte"),   QStringLiteral("Detail"),
        QStringLiteral("Diplome_TKVL"),   QStringLiteral("Liste_Dip_TKVL"),
        QStringLiteral("Eglises_Bande"),  QStringLiteral("Carte_Eglises"),
        QStringLiteral("Diplome"),        QStringLiteral("Diplome_IT"),
        QStringLiteral("Diplome_ES"),     QStringLiteral("Cluster"),
        QStringLiteral("Import_Adif"),    QStringLiteral("Import_Confirmations")};
    return fenetre->isWindow() && noms.contains(fenetre->objectName());
}

bool GeometrieFenetres::eventFilter(QObject* cible, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move &&
        type != QEvent::Resize)
        return false;
    auto* fenetre = qobject_cast<QWidget*>(cible);
    if (!fenetre || !gardee(fenetre))
        return false;

    // Done once per window object: a window hidden and shown again stays where it is. The mark is
    // set before the geometry changes, so that the events this causes find it already there.
    if (type == QEvent::Show && !fenetre->property(kRestauree).toBool()) {
        fenetre->setProperty(kRestauree, true);
        const QByteArray geometrie = m_reglages.geometrie(fenetre->objectName());
        if (!geometrie.isEmpty())
            fenetre->restoreGeometry(geometrie);
        // Also runs when nothing was kept, so a first opening is brought onto the screen too.
        Plateforme::ramene(fenetre);
    } else if (type == QEvent::Hide) {
        enregistre(fenetre);
    } else if ((type == QEvent::Move || type == QEvent::Resize) && fenetre->isVisible() &&
               fenetre->property(kRestauree).toBool()) {
        if (!m_enAttente.contains(fenetre))
            m_enAttente.append(fenetre);
        m_attente.start();
    }
    return false;
}

void GeometrieFenetres::enregistre(QWidget* fenetre)
{
    // A window never shown has no place of its own yet.
    if (!fenetre->property(kRestauree).toBool())
        return;
    // Written now, so the pending timer need not write it again.
    m_enAttente.removeAll(fenetre);
    const QByteArray geometrie = fenetre->saveGeometry();
    if (geometrie != m_reglages.geometrie(fenetre->objectName()))
        m_reglages.setGeometrie(fenetre->objectName(), geometrie);
}

void GeometrieFenetres::enregistreEnAttente()
{
    // A copy, because enregistre() removes entries from m_enAttente during the loop. Windows
    // destroyed meanwhile read as null and are skipped; the final clear() drops their entries.
    const QList<QPointer<QWidget>> fenetres = m_enAttente;
    for (const QPointer<QWidget>& fenetre : fenetres) {
        if (fenetre)
            enregistre(fenetre);
    }
    m_enAttente.clear();
}
