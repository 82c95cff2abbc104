#pragma once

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

// The churches a set of log lines holds, band by band: worked, or confirmed (a "*" in the QSL
// column: one QSL confirms the band for good). A line is matched on its reference and its band
// without their outer blanks, exactly; a line without a reference counts for no church. Every
// question "is this church worked, or confirmed, on this band?" is answered here.
//
// A value: it keeps the lines it was built from (shared, not copied), into which its texts
// point, so that a copy may be read on another thread while the log moves on.
class TableEglises
{
public:
    using Etat = EtatEglise;

    TableEglises() = default;
    explicit TableEglises(QStringList lignes);

    // The lines, which begin with those held, given in their place: the lines past them are
    // added.
    void ajoute(QStringList lignes);

    [[nodiscard]] const QStringList& lignes() const { return m_lignes; }

    // The church's state on that band (Aucun when not worked there, or never).
    [[nodiscard]] Etat etat(QStringView reference, QStringView bande) const;
    // Its best state over every band.
    [[nodiscard]] Etat etat(QStringView reference) const;
    // The place in the lines of its first QSO on that band; -1 when there is none.
    [[nodiscard]] qsizetype premiereLigne(QStringView reference, QStringView bande) const;
    // The first church name its QSOs give, without outer blanks; empty when none gives one.
    [[nodiscard]] QStringView nomLog(QStringView reference) const;

    // The churches worked, and among them those confirmed on some band.
    struct Compte
    {
        qsizetype contactees = 0;
        qsizetype confirmees = 0;
    };
    [[nodiscard]] Compte compte() const;

    // f(reference, name from the log) for every church, in the order of their first QSO.
    template <typename F> void pourChaqueEglise(F&& f) const
    {
        for (const Eglise& e : m_eglises)
            f(e.reference, e.ligneNom < 0 ? QStringView() : nomDeLigne(e.ligneNom));
    }
    // f(band, state) for every band the church is worked on, in the order of their first QSO.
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
        QStringView bande;
        Etat etat = Etat::Aucun;
        qsizetype premiere = -1;
    };
    struct Eglise
    {
        QStringView reference;
        qsizetype ligneNom = -1; // the first line that names it
        QVarLengthArray<Cellule, 4> bandes;
    };
    [[nodiscard]] const Eglise* trouve(QStringView reference) const;
    [[nodiscard]] const Cellule* cellule(QStringView reference, QStringView bande) const;
    [[nodiscard]] QStringView nomDeLigne(qsizetype ligne) const;
    void indexe(qsizetype debut);

    QStringList m_lignes; // the views below point into its strings, which it keeps alive
    QHash<QStringView, int> m_parReference; // -> m_eglises
    std::vector<Eglise> m_eglises;
};

// The table of the journal's lines, kept current from its signal: an append adds its lines, any
// other change has the table built again at the next question. Lines the journal takes without
// a signal (another station's log) are seen at the next question. The file is never read.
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
    // Built at the first question; shared with the work that asked for it, copied before an
    // append while it is.
    mutable std::shared_ptr<TableEglises> m_table;
};
