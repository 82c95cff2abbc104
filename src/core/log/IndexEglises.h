#pragma once

#include "core/log/LignesLog.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>
#include <vector>

class Journal;

// A church on a band: not worked, worked, or confirmed (a QSL received).
enum class EtatEglise : quint8
{
    Aucun,
    Contactee,
    Confirmee,
};

// A cell takes the best state its QSOs give: one QSL confirms the band for good.
inline void marque(EtatEglise& cellule, EtatEglise etat)
{
    cellule = std::max(cellule, etat);
}

// What one log line tells of its church: its reference and band without outer blanks, its
// church name likewise, and worked or confirmed ("*" in the QSL column). Views into the line.
struct QsoEglise
{
    QStringView reference;
    QStringView bande;
    QStringView nom;
    EtatEglise etat = EtatEglise::Contactee;
};
[[nodiscard]] QsoEglise lisQsoEglise(QStringView ligneLog);

// The places of a key's lines, in order, once lines [debut, debut + retirees) were replaced by
// `ajoutees` others: those replaced go, those after them move. True when some went.
bool decalePlaces(std::vector<qsizetype>& places, qsizetype debut, qsizetype retirees,
                  qsizetype ajoutees);

// The churches a set of log lines holds, band by band: worked, or confirmed (a "*" in the QSL
// column: one QSL confirms the band for good). A line is matched on its reference and its band
// without their outer blanks, exactly; a line without a reference counts for no church. Every
// question "is this church worked, or confirmed, on this band?" is answered here.
//
// A value: it keeps the lines it was built from (shared, not copied), so that a copy may be read
// on another thread while the log moves on. Its keys and names are texts of its own, not views
// into the lines, which are decoded only as it reads them: a change of some lines moves it on
// from the lines it names, the others left alone.
class TableEglises
{
public:
    using Etat = EtatEglise;

    TableEglises() = default;
    explicit TableEglises(LignesLog lignes);
    // Of lines given as texts, each as it is written.
    explicit TableEglises(const QStringList& lignes) : TableEglises(LignesLog::deTextes(lignes)) {}

    // The lines, which begin with those held, given in their place: the lines past them are
    // added.
    void ajoute(LignesLog lignes);
    // Lines [debut, debut + retirees) of those held were replaced by `ajoutees` lines, giving
    // `lignes`: only the churches of those lines are looked at again, the places of the others
    // moved.
    void remplace(LignesLog lignes, qsizetype debut, qsizetype retirees, qsizetype ajoutees);

    [[nodiscard]] const LignesLog& lignes() const { return m_lignes; }

    // The church's state on that band (Aucun when not worked there, or never).
    [[nodiscard]] Etat etat(QStringView reference, QStringView bande) const;
    // Its best state over every band.
    [[nodiscard]] Etat etat(QStringView reference) const;
    // The place in the lines of its first QSO on that band; -1 when there is none.
    [[nodiscard]] qsizetype premiereLigne(QStringView reference, QStringView bande) const;
    // The first church name its QSOs give, without outer blanks; empty when none gives one. A
    // view into the table.
    [[nodiscard]] QStringView nomLog(QStringView reference) const;

    // The churches worked, and among them those confirmed on some band.
    struct Compte
    {
        qsizetype contactees = 0;
        qsizetype confirmees = 0;
    };
    [[nodiscard]] Compte compte() const;

    // f(reference, name from the log) for every church, in no set order: views into the table,
    // which a caller that keeps them past the table copies.
    template <typename F> void pourChaqueEglise(F&& f) const
    {
        for (const Eglise& e : m_eglises)
            f(QStringView(e.reference), e.ligneNom < 0 ? QStringView() : QStringView(e.nom));
    }
    // f(band, state) for every band the church is worked on, in no set order.
    template <typename F> void pourChaqueBande(QStringView reference, F&& f) const
    {
        if (const Eglise* e = trouve(reference)) {
            for (const Cellule& c : e->bandes)
                f(c.bande, c.etat);
        }
    }

private:
    struct Cellule
    {
        QStringView bande; // into m_bandes
        Etat etat = Etat::Aucun;
        qsizetype premiere = -1;
    };
    struct Eglise
    {
        QString reference;
        qsizetype ligneNom = -1; // the first line that names it
        QString nom;             // the name it gives
        QVarLengthArray<Cellule, 4> bandes;
        std::vector<qsizetype> lignes; // its lines, in order
    };
    [[nodiscard]] const Eglise* trouve(QStringView reference) const;
    [[nodiscard]] const Cellule* cellule(QStringView reference, QStringView bande) const;
    void indexe(qsizetype debut);
    // Takes line i, read as `qso`, into its church; the church's place.
    int prends(qsizetype i, const QsoEglise& qso);
    // Its cells and name read again from its lines.
    void relis(Eglise& eglise);
    [[nodiscard]] QStringView bandeGardee(QStringView bande);

    LignesLog m_lignes;                     // the lines indexed, kept alive
    QHash<QStringView, int> m_parReference; // into each church's reference -> m_eglises
    std::vector<Eglise> m_eglises;
    QStringList m_bandes; // every band label met, which the cells point into
};

// The table of the journal's lines, kept current from its signal, which names the lines that
// changed: the table follows them there and then, so that the next question finds it current.
// A change of most of the log builds it again at once. Lines the journal takes without a signal
// (another station's log) are seen at the next question, which builds it again. The file is
// never read.
class IndexEglises final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndexEglises)

public:
    explicit IndexEglises(const Journal& journal, QObject* parent = nullptr);

    // The table of the lines the journal holds now.
    [[nodiscard]] const TableEglises& table() const;
    // The same, for work on another thread: it stays as it is, whatever the log does meanwhile.
    [[nodiscard]] std::shared_ptr<const TableEglises> instantane() const;

signals:
    // The log changed: states may differ.
    void change();

private:
    void suit(int debut, int retirees, int ajoutees);

    const Journal& m_journal;
    mutable quint64 m_version = 0; // the journal's version of the lines m_table holds
    // Built at the first question; shared with the work that asked for it, copied before an
    // append while it is.
    mutable std::shared_ptr<TableEglises> m_table;
};
