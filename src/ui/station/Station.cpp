#include "ui/station/Station.h"

#include "core/station/Indicatif.h"
#include "core/languages/Langue.h"
#include "core/log/FichierLog.h"
#include "ui/platform/Plateforme.h"
#include "core/platform/TextFile.h"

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

    m_etat.Indicatif_Station = m_services.reglages.indicatifStation();
    m_premiereInstallation = m_etat.Indicatif_Station == Reglages::IndicatifPremiereInstallation;
    New_Indicatif->clear();

    adjustSize();
    Plateforme::centre(this);
}

void Station::construit()
{
    setObjectName(QStringLiteral("Station"));
    setWindowTitle(QStringLiteral("Station"));

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* Label2 = new QLabel(QStringLiteral("INDICATIF  de  la STATION "), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame1))->addWidget(Label2);

    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* Label3 = new QLabel(QStringLiteral("Indicatif"), Frame2);
    Label3->setObjectName(QStringLiteral("Label3"));
    New_Indicatif = new QLineEdit(Frame2);
    New_Indicatif->setObjectName(QStringLiteral("New_Indicatif"));
    New_Indicatif->setFont(gras);
    auto* Label5 = new QLabel(
        QStringLiteral("!!! Pour le portable la \"/\" est remplacée par le \"_\" "), Frame2);
    Label5->setObjectName(QStringLiteral("Label5"));
    QPalette rouge = Label5->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(rouge);
    auto* champ = new QVBoxLayout(Frame2);
    champ->addWidget(Label3);
    champ->addWidget(New_Indicatif);
    champ->addWidget(Label5);

    Validation = new QPushButton(QStringLiteral("Validez"), this);
    Validation->setObjectName(QStringLiteral("Validation"));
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

void Station::appliqueTextes(const QString& langue)
{
    const std::pair<const char*, Traduction> textes[] = {
        {"Label2",
         {"Indicatif de la Station", "Indicativo della stazione", "Indicativo de la estación"}},
        {"Label3", {"Indicatif", "Indicativo", "Indicativo"}},
        {"Label5",
         {"!!! Pour la saisie la '/' est remplacée par le '_'",
          "!!! Per l'input, '/' è sostituito da '_'",
          "!!! Para la entrada, la '/' se reemplaza por la '_'"}},
        {"Validation", {"Validez", "Convalida", "Validar"}},
    };
    const QString titre =
        traduit(langue, {"Selection Indicatif", "Selezione indicativo", "Selección indicativa"});
    if (titre.isNull())
        return;
    setWindowTitle(titre);
    for (const auto& [nom, traduction] : textes)
        Plateforme::setTexte(findChild<QObject*>(QLatin1String(nom)), traduit(langue, traduction));
}

void Station::refuse(const char* francais, const char* italien, const char* espagnol)
{
    const QString texte = traduit(m_etat.Langue, {francais, italien, espagnol});
    if (!texte.isNull())
        m_services.dialogues.message(this, texte);
    // The operator corrects the callsign: the next keys go to the field, not to "Validez".
    New_Indicatif->setFocus();
}

void Station::Validation_Click()
{
    const QString candidat = New_Indicatif->text().toUpper();
    switch (Indicatif::verifie(candidat)) {
    case Indicatif::Verification::Vide:
        refuse("Entrez un indicatif", "Immettere un nominativo", "Ingrese un indicativo");
        return;
    case Indicatif::Verification::TropLong:
        refuse("12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
               "12 caracteres como máximo para el indicativo");
        return;
    case Indicatif::Verification::CaractereInterdit:
        refuse("L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' ",
               "Il nominativo ammette solo lettere, cifre, ed il signo '_'",
               "El indicativo debe contener solo letras de números o el signo '_'");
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
        services.reglages.setBandeUtilisee(candidat, 0);
        services.reglages.setModeUtilise(candidat, 0);
    } else {
        services.reglages.setIndicatifStation(candidat);
    }
    m_premiereInstallation = false;
    if (m_stationChangee)
        m_stationChangee();
    accept();
}
