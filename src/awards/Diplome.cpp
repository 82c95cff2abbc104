/*
 * Shows a diploma picture in a window of its own, in the language asked for. montre() looks for a
 * window already open under that language's name, builds one only when it finds none, then brings
 * it to the front. The constructor gives the window the same name, which is how a later call finds
 * it.
 */
#include "Diplome.h"

#include "languages/Langue.h"
#include "platform/Plateforme.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const Traduction kNom{"Diplome", "Diplome_IT", "Diplome_ES"};
const Traduction kTitre{"Diplome TKVL", "Diploma TKVL", "Diploma TKVL"};
const Traduction kImage{":/assets/diplome_fr.jpg", ":/assets/diplome_it.jpg",
                        ":/assets/diplome_es.jpg"};

} // namespace

Diplome::Diplome(const QString& langue, QWidget* parent) : QWidget(parent, Qt::Window)
{
    Q_INIT_RESOURCE(diplomes); // the pictures live in a static library
    setObjectName(nomFenetre(langue));
    const QString titre = traduit(langue, kTitre);
    setWindowTitle(titre);

    auto* Label2 = new QLabel(titre, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 4);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    QPixmap image(traduit(langue, kImage));
    // The picture is shown whole, within most of the screen.
    if (const QScreen* ecran = screen(); ecran && !image.isNull()) {
        const QSize place = ecran->availableGeometry().size() * 0.8;
        // Only a picture too large is scaled, its proportions kept: with 2000 x 1000 available the
        // limit is 1600 x 800, and a 1600 x 1600 picture becomes 800 x 800.
        if (image.width() > place.width() || image.height() > place.height())
            image = image.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    Picture1->setPixmap(image);
    (new QVBoxLayout(Frame1))->addWidget(Picture1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addWidget(Frame1, 1);

    adjustSize();
    Plateforme::centre(this);
}

QString Diplome::nomFenetre(const QString& langue)
{
    return traduit(langue, kNom);
}

Diplome* Diplome::montre(const QString& langue, QWidget* parent)
{
    const QString nom = nomFenetre(langue);
    // A null name means no window is searched for or built: callers must expect nullptr.
    if (nom.isNull())
        return nullptr;
    auto* fenetre = qobject_cast<Diplome*>(Plateforme::fenetreOuverte(nom));
    if (!fenetre) {
        fenetre = new Diplome(langue, parent);
        // Closing the window deletes it, so the pointer returned must not be used after that.
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
    }
    Plateforme::amenerDevant(fenetre);
    return fenetre;
}
