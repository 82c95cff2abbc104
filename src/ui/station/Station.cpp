/*
 * Asks for the station's callsign and makes it the current one, along with its log file. Keys are
 * filtered as they are typed, then Validation_Click() checks the whole callsign in capitals, and a
 * refusal leaves the dialog open. A valid one goes into the shared state and the settings, with an
 * attempt to create its log if that could not be opened. The stationChangee callback runs after
 * this, so it finds both up to date, and the dialog then closes.
 */
#include "ui/station/Station.h"

#include "core/languages/Langue.h"
#include "core/log/FichierLog.h"
#include "core/platform/TextFile.h"
#include "core/station/Indicatif.h"
#include "core/station/TextesStation.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Touches.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Station::Station(EtatProgramme& etat, Services& services, std::function<void()> stationChangee,
                 QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services),
      m_stationChangee(std::move(stationChangee))
{
    construit();
    appliqueTextes(m_etat.Langue);

    // The shared state takes the stored callsign as soon as the dialog is built, even if the
    // operator then cancels.
    m_etat.Indicatif_Station = m_services.reglages.indicatifStation();
    // The callsign reserved for a first installation makes Validation_Click() reset the band and
    // mode even when the log already exists.
    m_premiereInstallation = m_etat.Indicatif_Station == Reglages::IndicatifPremiereInstallation;
    New_Indicatif->clear();

    adjustSize();
    Plateforme::centre(this);
}

void Station::construit()
{
    setObjectName(QStringLiteral("Station"));
    setWindowTitle(QStringLiteral("Station"));

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", this);
    auto* Label2 = Plateforme::controle<QLabel>("Label2", Frame1,
                                                QStringLiteral("INDICATIF  de  la STATION "));
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame1))->addWidget(Label2);

    auto* Frame2 = Plateforme::controle<QGroupBox>("Frame2", this);
    auto* Label3 = Plateforme::controle<QLabel>("Label3", Frame2, QStringLiteral("Indicatif"));
    New_Indicatif = Plateforme::controle<QLineEdit>("New_Indicatif", Frame2);
    New_Indicatif->setFont(gras);
    // The callsign is used to build the log's path, in which a "/" would act as a directory
    // separator.
    auto* Label5 = Plateforme::controle<QLabel>(
        "Label5", Frame2,
        QStringLiteral("!!! Pour le portable la \"/\" est remplacée par le \"_\" "));
    QPalette rouge = Label5->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(rouge);
    auto* champ = new QVBoxLayout(Frame2);
    champ->addWidget(Label3);
    champ->addWidget(New_Indicatif);
    champ->addWidget(Label5);

    Validation = Plateforme::controle<QPushButton>("Validation", this, QStringLiteral("Validez"));
    // Enter in the field moves here; Enter again validates.
    Validation->setAutoDefault(true);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    page->addWidget(Validation);

    Plateforme::regleTouches(New_Indicatif, [this](int code) {
        if (code == 13) {
            Validation->setFocus();
            return 0;
        }
        return Indicatif::toucheSaisie(code);
    });
    connect(Validation, &QPushButton::clicked, this, &Station::Validation_Click);
}

// Without a title for the language, the French captions given by construit() stay in place.
void Station::appliqueTextes(Langues::Langue langue)
{
    const QString titre = traduit(langue, TextesStation::Titre);
    if (titre.isNull())
        return;
    setWindowTitle(titre);
    for (const auto& [nom, traduction] : TextesStation::legendes())
        Plateforme::setTexte(findChild<QObject*>(QLatin1String(nom)), traduit(langue, traduction));
}

void Station::refuse(Indicatif::Verification raison)
{
    const QString texte = traduit(m_etat.Langue, TextesStation::refus(raison));
    if (!texte.isNull())
        m_services.dialogues.message(this, texte);
    // The operator corrects the callsign: the next keys go to the field, not to "Validez".
    New_Indicatif->setFocus();
}

void Station::Validation_Click()
{
    // Put in capitals before the check, so that the state, the settings and the log's path share
    // one spelling: "fxxxx" is handled as "FXXXX".
    const QString candidat = New_Indicatif->text().toUpper();
    switch (const Indicatif::Verification verification = Indicatif::verifie(candidat)) {
    case Indicatif::Verification::Vide:
    case Indicatif::Verification::TropLong:
        refuse(verification);
        return;
    // A forbidden character empties the field, whereas a callsign that is too long stays there to
    // be shortened.
    case Indicatif::Verification::CaractereInterdit:
        refuse(verification);
        New_Indicatif->clear();
        return;
    case Indicatif::Verification::Valide:
        break;
    }

    Services& services = m_services;
    m_etat.Indicatif_Station = candidat;
    const QString chemin = FichierLog::chemin(services.repertoire, candidat);
    // A log that cannot even be opened counts as missing.
    const bool absent = !QFile(chemin).open(QIODevice::ReadOnly);
    if (absent || m_premiereInstallation) {
        // A failure here shows up when the log is listed, which opens the recovery window.
        (void)TextFile::createIfMissing(chemin);
        services.reglages.setIndicatifStation(candidat);
        // The band and mode go back to index 0 for this callsign. When the log exists and this is
        // no first installation, the values stored for it are kept.
        services.reglages.setBandeUtilisee(candidat, 0);
        services.reglages.setModeUtilise(candidat, 0);
    } else {
        services.reglages.setIndicatifStation(candidat);
    }
    // Cleared so that a later validation in the same dialog is treated as an ordinary change of
    // callsign.
    m_premiereInstallation = false;
    // Calling an empty std::function would throw, so the callback is tested first.
    if (m_stationChangee)
        m_stationChangee();
    accept();
}
