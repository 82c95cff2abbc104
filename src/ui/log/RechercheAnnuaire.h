#pragma once

#include "core/annuaire/Annuaire.h"
#include "core/log/TextesAnnuaire.h"
#include "core/platform/Trousseau.h"
#include "core/station/EtatProgramme.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class Dialogues;
class QWidget;
class Reglages;

// The callbook look-up of the entry area, with the account of the settings and its password
// from the system's keyring: read there when the program starts (or at the first look-up),
// kept in memory after. Where the desktop has no keyring, the password is asked once in the
// run, when the program starts or the account is set, never while a QSO is typed; it is kept in
// memory and written nowhere. Every step of a look-up is told in one short line (`ligne`); a
// look-up never opens a box.
class RechercheAnnuaire final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RechercheAnnuaire)

public:
    // The cache of the answers is a file of the data folder, `repertoire`.
    RechercheAnnuaire(Reglages& reglages, Dialogues& dialogues, const EtatProgramme& etat,
                      const QString& repertoire, QWidget* fenetre,
                      Annuaire::Client::FabriqueAcces acces = {});
    ~RechercheAnnuaire() override;

    // The cache's file in a data folder.
    [[nodiscard]] static QString fichierCache(const QString& repertoire);
    // The key the password of an account is kept under in the keyring.
    [[nodiscard]] static QString cle(Annuaire::Service service, const QString& utilisateur);

    // Has the password of the account ready for the first look-up: read from the keyring, or
    // asked where there is none, once in the run. Nothing with no account set.
    void prepare();
    // Looks the callsign up, dropping the look-up under way. Nothing at all with no service
    // chosen.
    void cherche(const QString& indicatif);
    // Drops the look-up under way: nothing more is told of it.
    void abandonne();
    // The account of the settings changed, or a password was typed for it (`motDePasse` not
    // empty): that one is kept for the run and written to the keyring.
    void compteChange(const QString& motDePasse);

signals:
    // What the line shows now for that callsign (empty: the callsign of no look-up).
    void ligne(const QString& indicatif, const QString& texte);
    void trouve(const QString& indicatif, const Annuaire::Fiche& fiche);

private:
    [[nodiscard]] Annuaire::Compte compteDesReglages() const;
    void dit(const QString& indicatif, TextesAnnuaire::Ligne ligne,
             const Annuaire::Fiche& fiche = {});
    void lance(const QString& indicatif);
    void apresTrousseau(const QString& indicatif);
    // The state kept of the password belongs to this account from now on.
    void pourCompte(const QString& cle);
    // Reads the keyring for the account (once, however many ask); `ensuite` runs when it has
    // answered, unless the account changed meanwhile.
    void litTrousseau(std::function<void()> ensuite);

    Reglages& m_reglages;
    Dialogues& m_dialogues;
    const EtatProgramme& m_etat;
    QWidget* m_fenetre;
    Annuaire::Client m_client;
    QString m_cle;                       // the account the state below is for
    std::optional<QString> m_motDePasse; // known for that account in this run
    // What the keyring answered for it in this run, once read.
    std::optional<Trousseau::Etat> m_trousseau;
    bool m_demande = false; // the password box was shown in this run
    // What waits for the keyring's answer: not empty while it is being read.
    QList<std::function<void()>> m_apresLecture;
    quint64 m_generation = 0; // moves at each look-up and each drop
};
