/*
 * Edits the rig's address and the connection at start, and lets the operator connect or disconnect
 * without closing the window. The constructor builds the controls, fills them from the rig in use
 * or from the settings, then follows the signals of the link and of the rig. verifie decides which
 * buttons can be pressed, after each change of the host or of the rig's state. The settings are
 * written in accept alone; the rig itself is reached only through m_liaison.
 */
#include "ui/radio/FenetrePoste.h"

#include "core/radio/Poste.h"
#include "core/radio/TextesRadio.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/radio/LiaisonPoste.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// construit comes first, since the fields must exist to be filled. The state text and the buttons
// are then set once by hand, because the signals tell only of later changes; an empty host, for
// one, changes nothing in an empty field and so sends no textChanged.
FenetrePoste::FenetrePoste(EtatProgramme& etat, Services& services, LiaisonPoste& liaison,
                           QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services), m_liaison(liaison)
{
    construit();
    const QString& indicatif = m_etat.Indicatif_Station;
    const Poste& poste = m_liaison.poste();
    // A rig in use shows the address it was reached on, else the station's settings.
    const bool enService = poste.etat() != Poste::Etat::Deconnecte;
    Hote_Poste->setText(enService ? poste.hote() : m_services.reglages.hotePoste(indicatif));
    Port_Poste->setValue(enService ? poste.port() : m_services.reglages.portPoste(indicatif));
    Connexion_Demarrage->setChecked(m_services.reglages.posteAuDemarrage(indicatif));
    montreEtat(m_liaison.texteEtat());
    connect(&m_liaison, &LiaisonPoste::texteEtatChange, this, &FenetrePoste::montreEtat);
    connect(&m_liaison.poste(), &Poste::etatChange, this, &FenetrePoste::verifie);
    verifie();
    Plateforme::centre(this);
}

void FenetrePoste::construit()
{
    setObjectName(QStringLiteral("Poste_Radio"));
    setWindowTitle(TextesRadio::titre(m_etat.Langue));

    auto* formulaire = new QFormLayout;
    Hote_Poste = Plateforme::controle<QLineEdit>("Hote_Poste", this);
    Hote_Poste->setPlaceholderText(Reglages::HotePosteParDefaut);
    Port_Poste = Plateforme::controle<QSpinBox>("Port_Poste", this);
    // Every value allowed here fits a quint16, so the casts further down lose nothing.
    Port_Poste->setRange(1, 65535);
    auto* labelHote = Plateforme::controle<QLabel>("Label_Hote_Poste", this);
    auto* labelPort = Plateforme::controle<QLabel>("Label_Port_Poste", this);
    labelHote->setBuddy(Hote_Poste);
    labelPort->setBuddy(Port_Poste);
    formulaire->addRow(labelHote, Hote_Poste);
    formulaire->addRow(labelPort, Port_Poste);
    Connexion_Demarrage = Plateforme::controle<QCheckBox>("Connexion_Demarrage", this);

    Etat_Poste = Plateforme::controle<QLabel>("Etat_Poste", this);
    Etat_Poste->setWordWrap(true);
    Etat_Poste->setFrameShape(QFrame::StyledPanel);
    Etat_Poste->setMinimumHeight(Etat_Poste->fontMetrics().height() * 2 + 8);

    Connecte_Poste = Plateforme::controle<QPushButton>("Connecte_Poste", this);
    Deconnecte_Poste = Plateforme::controle<QPushButton>("Deconnecte_Poste", this);
    // A button in a dialog is by default a candidate for the Enter key; without this, Enter in the
    // host field could connect or disconnect instead of pressing OK.
    for (QPushButton* bouton : {Connecte_Poste, Deconnecte_Poste})
        bouton->setAutoDefault(false);
    auto* actions = new QHBoxLayout;
    actions->addWidget(Connecte_Poste);
    actions->addWidget(Deconnecte_Poste);
    actions->addStretch();

    Boutons = Plateforme::controle<QDialogButtonBox>(
        "Boutons", this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* page = new QVBoxLayout(this);
    page->addLayout(formulaire);
    page->addWidget(Connexion_Demarrage);
    page->addWidget(Etat_Poste);
    page->addLayout(actions);
    page->addStretch();
    page->addWidget(Boutons);

    // Finds each control by its object name, so this must come after all of them are made, and a
    // renamed control must be renamed in the legends too.
    for (const auto& [nom, traduction] : TextesRadio::legendes())
        Plateforme::setTexte(findChild<QObject*>(QLatin1String(nom)),
                             traduitOuFrancais(m_etat.Langue, traduction));

    connect(Hote_Poste, &QLineEdit::textChanged, this, &FenetrePoste::verifie);
    connect(Connecte_Poste, &QPushButton::clicked, this, [this] {
        m_liaison.poste().connecte(Hote_Poste->text().trimmed(), quint16(Port_Poste->value()));
    });
    connect(Deconnecte_Poste, &QPushButton::clicked, this,
            [this] { m_liaison.poste().deconnecte(); });
    connect(Boutons, &QDialogButtonBox::accepted, this, &FenetrePoste::accept);
    connect(Boutons, &QDialogButtonBox::rejected, this, &FenetrePoste::reject);
    resize(qMax(sizeHint().width(), 460), sizeHint().height());
}

// A host made only of spaces counts as none and blocks both Connect and OK. Disconnect stays open
// in every state but Deconnecte, so an attempt still under way can be stopped as well.
void FenetrePoste::verifie()
{
    const bool hote = !Hote_Poste->text().trimmed().isEmpty();
    Connecte_Poste->setEnabled(hote);
    Deconnecte_Poste->setEnabled(m_liaison.poste().etat() != Poste::Etat::Deconnecte);
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(hote);
}

void FenetrePoste::montreEtat(const QString& texte)
{
    Etat_Poste->setText(texte);
}

// Checks the host again, since a dialog can be accepted without its OK button, and stays open when
// it is blank. Only values that differ from what the settings give are written, and the window
// closes last. Nothing here connects the rig or changes its connection.
void FenetrePoste::accept()
{
    const QString hote = Hote_Poste->text().trimmed();
    if (hote.isEmpty())
        return;
    const QString& indicatif = m_etat.Indicatif_Station;
    Reglages& reglages = m_services.reglages;
    if (hote != reglages.hotePoste(indicatif))
        reglages.setHotePoste(indicatif, hote);
    if (Port_Poste->value() != reglages.portPoste(indicatif))
        reglages.setPortPoste(indicatif, quint16(Port_Poste->value()));
    if (Connexion_Demarrage->isChecked() != reglages.posteAuDemarrage(indicatif))
        reglages.setPosteAuDemarrage(indicatif, Connexion_Demarrage->isChecked());
    QDialog::accept();
}
