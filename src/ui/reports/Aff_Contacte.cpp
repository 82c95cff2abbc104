/*
 * Lists the contacts read from the station's log in a non-modal dialog, with two counts and
 * buttons to save or print the list. The constructor does all the work: it builds the controls,
 * sets their texts, sizes and centres the window, then reads the log. The lines read are kept in
 * m_lignes, so saving and printing use the lines on display without reading the log again. Both
 * buttons stay disabled until a read has succeeded.
 */
#include "ui/reports/Aff_Contacte.h"

#include "core/languages/Langue.h"
#include "core/reports/ListeContactes.h"
#include "core/reports/TextesRapports.h"
#include "ui/log/EnteteListe.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

Aff_Contacte::Aff_Contacte(EtatProgramme& etat, Services& services, QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services)
{
    // The order counts: the texts are set on controls found by name, the size depends on those
    // texts, and centring needs the final size.
    construit();
    appliqueTextes(m_etat.Langue);
    // The resize that follows adds what the list's size hint lacks of 380 pixels: a hint of 192
    // makes the window 188 pixels taller, and one of 380 or more adds nothing.
    adjustSize();
    // The list's own height where the screen allows it.
    resize(width(), height() + std::max(0, 380 - Liste_TKVL_Contacte->sizeHint().height()));
    Plateforme::centre(this);
    remplit();
}

void Aff_Contacte::construit()
{
    setObjectName(QStringLiteral("Aff_Contacte"));
    setModal(false);
    const QFont police =
        Plateforme::policeFixe({QStringLiteral("Terminal"), QStringLiteral("Courier New")}, 9);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", this);
    Liste_TKVL_Contacte = Plateforme::controle<QListWidget>("Liste_TKVL_Contacte", Frame1);
    Liste_TKVL_Contacte->setFont(police);
    auto* Label2 = Plateforme::controle<EnteteListe>("Label2", Frame1);
    // The header is handed the list it goes with, so the list must be created first.
    Label2->suit(Liste_TKVL_Contacte, &ListeContactes::enteteAligne);
    // Lets the view measure one item and reuse its size for the others, which speeds up a long
    // list. It holds only while the items share the same height.
    Liste_TKVL_Contacte->setUniformItemSizes(true);
    // Wide enough for a whole line; lower than it likes on a small screen.
    const QFontMetrics mesure(police);
    Liste_TKVL_Contacte->setMinimumSize(mesure.horizontalAdvance(QString(70, u'W')) + 30,
                                        mesure.height() * 6);
    auto* colonne = new QVBoxLayout(Frame1);
    colonne->addWidget(Label2);
    colonne->addWidget(Liste_TKVL_Contacte);

    auto* Frame2 = Plateforme::controle<QGroupBox>("Frame2", this);
    auto* Label3 = Plateforme::controle<QLabel>("Label3", Frame2);
    auto* Label4 = Plateforme::controle<QLabel>("Label4", Frame2);
    Compt_C = Plateforme::controle<QLabel>("Compt_C", Frame2);
    Compt_V = Plateforme::controle<QLabel>("Compt_V", Frame2);
    Enregistrer = Plateforme::controle<QPushButton>("Enregistrer", Frame2);
    Imprimer = Plateforme::controle<QPushButton>("Imprimer", Frame2);
    Quitter = Plateforme::controle<QPushButton>("Quitter", Frame2);
    auto* bas = new QGridLayout(Frame2);
    bas->addWidget(Label3, 0, 0);
    bas->addWidget(Compt_C, 0, 1);
    bas->addWidget(Label4, 1, 0);
    bas->addWidget(Compt_V, 1, 1);
    // Column 2 holds no control; it takes the spare width and so pushes the buttons to the right,
    // away from the counts.
    bas->setColumnStretch(2, 1);
    bas->addWidget(Enregistrer, 0, 3);
    bas->addWidget(Imprimer, 0, 4);
    bas->addWidget(Quitter, 1, 4);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(Frame2);

    // There are no lines to save or print yet; remplit enables both buttons once it has them.
    Enregistrer->setEnabled(false);
    Imprimer->setEnabled(false);
    connect(Enregistrer, &QPushButton::clicked, this, &Aff_Contacte::Enregistrer_Click);
    connect(Imprimer, &QPushButton::clicked, this, &Aff_Contacte::Imprimer_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::close);
}

void Aff_Contacte::appliqueTextes(Langues::Langue langue)
{
    // Without a title in this language nothing else is translated either.
    const QString titre = ListeContactes::titreFenetre(langue);
    if (titre.isNull())
        return;
    setWindowTitle(titre);
    // The search is on QObject because the captions belong to controls of several classes. The
    // names must match those given in construit.
    for (const auto& [nom, traduction] : TextesRapports::legendesContactes())
        Plateforme::setTexte(findChild<QObject*>(QLatin1String(nom)), traduit(langue, traduction));
    // The column header is set apart from the captions, as its text comes from ListeContactes.
    Plateforme::setTexte(findChild<QLabel*>(QStringLiteral("Label2")),
                         ListeContactes::enteteFenetre(langue));
}

void Aff_Contacte::remplit()
{
    // Cleared before the read, so that a failure leaves an empty list and two zeros.
    Liste_TKVL_Contacte->clear();
    Compt_C->setText(QStringLiteral("0"));
    Compt_V->setText(QStringLiteral("0"));
    const ListeContactes::Contenu contenu =
        ListeContactes::lis(journalDe(m_services, m_etat), m_etat.Langue);
    if (!contenu.ok) {
        // Nothing to save or print from a log that could not be read.
        signale(contenu.message, true);
        return;
    }
    // A log that reads well but holds no contact also gets this far, so the buttons are then
    // enabled on an empty list.
    m_lignes = contenu.lignes;
    Liste_TKVL_Contacte->addItems(m_lignes);
    Enregistrer->setEnabled(true);
    Imprimer->setEnabled(true);
    Compt_C->setText(QString::number(contenu.qsos));
    Compt_V->setText(QString::number(contenu.confirmes));
}

void Aff_Contacte::signale(const QString& texte, bool echec)
{
    // The flag is inverted because rapporte expects true for a success, while echec is true for a
    // failure.
    m_services.dialogues.rapporte(this, texte, !echec);
}

void Aff_Contacte::Enregistrer_Click()
{
    const ListeContactes::Enregistrement enregistrement =
        ListeContactes::enregistre(m_services.repertoire, m_etat.Indicatif_Station, m_etat.Langue,
                                   m_services.horloge.nowLocal(), m_lignes);
    // The outcome is reported either way, success or failure, with the message enregistre
    // returned.
    signale(enregistrement.message, !enregistrement.ok);
}

void Aff_Contacte::Imprimer_Click()
{
    const LinePrinter::Resultat resultat = m_services.imprimante.imprime(
        this, QStringLiteral("Liste_Eglises"),
        ListeContactes::lignesImpression(m_etat.Indicatif_Station, m_etat.Langue,
                                         m_services.horloge.nowLocal(), m_lignes));
    // Only a print that could not be done is reported; after any other outcome the method ends
    // without a message.
    if (resultat.issue != LinePrinter::Issue::Impossible)
        return;
    // The printer's own message is passed along with the translated sentence; when the result is
    // null, nothing is shown.
    const QString texte =
        traduitSuivi(m_etat.Langue, TextesRapports::ImpressionImpossible, resultat.message);
    if (!texte.isNull())
        signale(texte, true);
}
