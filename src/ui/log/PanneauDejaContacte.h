#pragma once

#include "core/awards/EglisesParBande.h"
#include "core/station/EtatProgramme.h"

#include <QGroupBox>
#include <QList>

class IndexContacts;
class IndexEglises;
namespace ListeReferences {
class Fichier;
}
class Journal;
class QLabel;
class QLineEdit;

// The panel beside the entry area: what the log already holds for the callsign and the church
// being typed, following each key. It only shows: it never takes the keyboard, so the entry
// chain and Tab go on as without it.
class PanneauDejaContacte final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanneauDejaContacte)

public:
    // Follows the journal's lines in memory, and the two fields as they are typed; church names
    // come from the reference list of the data folder, as the entry area finds them.
    PanneauDejaContacte(const Journal& journal, const IndexEglises& eglises,
                        const EtatProgramme& etat, const ListeReferences::Fichier& liste,
                        QLineEdit* Ind_A, QLineEdit* Ref_A, QWidget* parent = nullptr);

    // The interface language changed.
    void retraduit();

    // While held, the panel follows nothing and shows what it showed; let go, it shows what
    // the fields then hold. For the fields filled and cleared again in one go (the last QSO
    // shown, then the entry made ready, at start): a lookup for what nobody sees would build
    // the index for nothing.
    void retiens();
    void relache();

    // The line of the callbook look-up, under the callsign's: there only while a callbook is
    // chosen, so that the panel keeps its height as the look-up tells its steps.
    void montreLigneAnnuaire(bool montree);
    // What that line tells for a callsign: shown while the field holds it (an empty one: the
    // callsign typed now), emptied when it changes.
    void annuaire(const QString& indicatif, const QString& texte);

private:
    void actualise();

    const EtatProgramme& m_etat;
    const ListeReferences::Fichier& m_liste;
    QLineEdit* m_indicatif;
    QLineEdit* m_reference;
    IndexContacts* m_index;
    QLabel* m_texteIndicatif;
    QLabel* m_details;
    QLabel* m_autres;
    QLabel* m_annuaire;
    QString m_indicatifAnnuaire; // the callsign the callbook's line is for
    QLabel* m_eglise;
    QLabel* m_etatEglise;
    QList<QLabel*> m_cellules;            // one per band, as a row of the band table
    QList<EglisesParBande::Etat> m_etats; // what each cell shows
    int m_retenu = 0;
    bool m_enRetard = false; // something changed while held
};
