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

// The number of a reference written "RZ" and four digits, as nearly every church's is; -1 for
// any other text.
[[nodiscard]] inline int numeroReference(QStringView reference)
{
    if (reference.size() != 6 || reference[0] != u'R' || reference[1] != u'Z')
        return -1;
    int n = 0;
    for (qsizetype i = 2; i < 6; ++i) {
        const char16_t c = reference[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}
constexpr int NombreNumerosReference = 10000;

// The places of a key's lines, in order, once lines [debut, debut + retirees) were replaced by
// `ajoutees` others: those replaced go, those after them move. True when some went.
template <typename Places>
bool decalePlaces(Places& places, qsizetype debut, qsizetype retirees, qsizetype ajoutees)
{
    const auto premiere = std::lower_bound(places.begin(), places.end(), debut);
    const auto apres = std::lower_bound(premiere, places.end(), debut + retirees);
    const bool parties = premiere != apres;
    const qsizetype ecart = ajoutees - retirees;
    if (ecart != 0) {
        for (auto it = apres; it != places.end(); ++it)
            *it += ecart;
    }
    places.erase(premiere, apres);
    return parties;
}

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
    struct Cellule
    {
        int bande = 0; // its place in m_bandes
        EtatEglise etat = EtatEglise::Aucun;
        qsizetype premiere = -1;
    };
    struct Eglise
    {
        int numero = -1;         // that of a reference "RZ" and four digits, found by it
        QString reference;       // its reference; m_autres points into those of other forms
        qsizetype ligneNom = -1; // the first line that names it
        QString nom;             // the name it gives
        QVarLengthArray<Cellule, 4> bandes;
        QVarLengthArray<qsizetype, 2> lignes; // its lines, in order
    };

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

    // Every band label of the lines, each once, in no set order: pourChaqueEglise gives a
    // church's bands by their place here.
    [[nodiscard]] const QStringList& bandes() const { return m_bandes; }

    // A church as pourChaqueEglise gives it. Its texts are views into the table, which a caller
    // that keeps them past the table copies.
    class Vue
    {
    public:
        [[nodiscard]] QStringView reference() const;
        // The first church name its QSOs give.
        [[nodiscard]] QStringView nomLog() const;
        // f(place of the band in bandes(), state) for every band it is worked on, in no set
        // order.
        template <typename F> void pourChaqueBande(F&& f) const
        {
            for (const Cellule& c : m_eglise.bandes)
                f(c.bande, c.etat);
        }

    private:
        friend class TableEglises;
        Vue(const TableEglises& table, const Eglise& eglise) : m_table(table), m_eglise(eglise) {}
        const TableEglises& m_table;
        const Eglise& m_eglise;
    };
    // f(church) for every church, in no set order.
    template <typename F> void pourChaqueEglise(F&& f) const
    {
        for (const Eglise& e : m_eglises)
            f(Vue(*this, e));
    }
    // f(band, state) for every band the church is worked on, in no set order.
    template <typename F> void pourChaqueBande(QStringView reference, F&& f) const
    {
        if (const Eglise* e = trouve(reference)) {
            for (const Cellule& c : e->bandes)
                f(QStringView(m_bandes.at(c.bande)), c.etat);
        }
    }

private:
    [[nodiscard]] const Eglise* trouve(QStringView reference) const;
    // The church's place in m_eglises, -1 when there is none; `numero` is the reference's.
    [[nodiscard]] int place(QStringView reference, int numero) const;
    [[nodiscard]] const Cellule* cellule(QStringView reference, QStringView bande) const;
    void indexe(qsizetype debut);
    // Takes line i, read as `qso`, into its church; the church's place.
    int prends(qsizetype i, const QsoEglise& qso);
    // Its cells and name read again from its lines.
    void relis(Eglise& eglise);
    // The place of the band label in m_bandes, added when first met.
    [[nodiscard]] int bandeGardee(QStringView bande);
    // The church found at that place in m_eglises from now on (-1: no longer).
    void placeCle(const Eglise& eglise, int place);

    LignesLog m_lignes; // the lines indexed, kept alive
    std::vector<Eglise> m_eglises;
    // By a reference's number -> m_eglises (-1 for none): NombreNumerosReference entries once
    // such a church is met. Any other reference is in the hash, its key a view into the
    // church's own text, whose characters stay where they are when the church moves.
    std::vector<int> m_parNumero;
    QHash<QStringView, int> m_autres;
    QStringList m_bandes; // every band label met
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
