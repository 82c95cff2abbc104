#include "ui/awards/Diplome.h"

#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const Traduction kNom{"Diplome", "Diplome_IT", "Diplome_ES"};
const Traduction kImage{":/assets/diplome_fr.jpg", ":/assets/diplome_it.jpg",
                        ":/assets/diplome_es.jpg"};

// The picture drawn as large as its place allows, in its own proportions.
class ImageAjustee final : public QLabel
{
public:
    ImageAjustee(QPixmap image, QWidget* parent) : QLabel(parent), m_image(std::move(image))
    {
        setAlignment(Qt::AlignCenter);
        setPixmap(m_image);
    }

    // The size asked for when the window opens. The place comes from the window, not from the
    // picture drawn: the picture follows it, larger or smaller.
    void setTailleVoulue(QSize taille)
    {
        m_voulue = taille;
        setPixmap(m_image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        updateGeometry();
    }
    QSize sizeHint() const override { return m_voulue; }
    QSize minimumSizeHint() const override { return {1, 1}; }

protected:
    void resizeEvent(QResizeEvent* evenement) override
    {
        QLabel::resizeEvent(evenement);
        if (!m_image.isNull())
            setPixmap(m_image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

private:
    QPixmap m_image;
    QSize m_voulue{1, 1};
};

} // namespace

Diplome::Diplome(Langues::Langue langue, QWidget* parent) : QWidget(parent, Qt::Window)
{
    Q_INIT_RESOURCE(diplomes); // the pictures live in a static library
    setObjectName(nomFenetre(langue));
    const QString titre = traduit(langue, TextesDiplomes::TitreDiplome);
    setWindowTitle(titre);

    auto* Label2 = Plateforme::controle<QLabel>("Label2", this, titre);
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 4);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);

    auto* Frame1 = Plateforme::controle<QFrame>("Frame1", this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    const QPixmap image(traduit(langue, kImage));
    auto* Picture1 = Plateforme::controle<ImageAjustee>("Picture1", Frame1, image);
    (new QVBoxLayout(Frame1))->addWidget(Picture1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addWidget(Frame1, 1);

    // The picture whole in its own proportions, and the window whole on the screen: what the
    // window adds around the picture (caption, frames, margins and a title bar) is taken from
    // the available area first.
    adjustSize();
    if (const QScreen* ecran = screen(); ecran && !image.isNull()) {
        const QSize autour = sizeHint() - Picture1->sizeHint();
        // A title bar and borders are outside the window's own size.
        const QSize place = ecran->availableGeometry().size() - autour - QSize(16, 48);
        const QSize voulue =
            image.size().scaled(place, Qt::KeepAspectRatio).boundedTo(image.size());
        Picture1->setTailleVoulue(voulue);
        resize(autour + voulue);
    }
    Plateforme::centre(this);
}

QString Diplome::nomFenetre(Langues::Langue langue)
{
    return traduit(langue, kNom);
}

Diplome* Diplome::montre(Langues::Langue langue, QWidget* parent)
{
    const QString nom = nomFenetre(langue);
    if (nom.isNull())
        return nullptr;
    return Plateforme::montreUneFois<Diplome>(nom, [&] { return new Diplome(langue, parent); });
}
