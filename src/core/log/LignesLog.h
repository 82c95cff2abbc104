#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <iterator>
#include <utility>

// Where a line of a LignesLog lies: in which block, from where, how long.
struct PlaceLigneLog
{
    qsizetype debut = 0;
    qsizetype longueur = 0;
    qsizetype bloc = 0;
};
Q_DECLARE_TYPEINFO(PlaceLigneLog, Q_PRIMITIVE_TYPE);

// The lines of a log as the file holds them: single-byte Windows-1252, kept as their bytes, and
// decoded only where a line is read. A log read from its file keeps the file's very bytes, one
// block, and where each line lies in it; a line changed or added goes into a block of its own
// (or at the end of the last one, when no other list shares it). A line read is what
// TextFile::decodeLines gives for it, character for character.
//
// A value, shared and not copied: a copy costs two references, and a list changed after a copy
// was taken leaves the copy as it was, so that a copy may be read on another thread while the
// log moves on.
//
// A line changed here is held as it is written: a character Windows-1252 cannot hold is kept as
// "?", as the file will hold it. A line end inside a line stays in it until the lines are read
// back from what was written (commeRelues), which cuts it in two as a read of the file does.
class LignesLog
{
public:
    LignesLog() = default;
    // The lines of the bytes, cut at CR LF, a lone CR or a lone LF (TextFile::forEachLine);
    // the bytes are kept, not copied.
    explicit LignesLog(QByteArray octets);
    // Lines given as texts, each as it is written.
    static LignesLog deTextes(const QStringList& lignes);

    [[nodiscard]] qsizetype size() const { return m_lignes.size(); }
    [[nodiscard]] qsizetype count() const { return m_lignes.size(); }
    [[nodiscard]] bool isEmpty() const { return m_lignes.isEmpty(); }

    // The line, decoded.
    [[nodiscard]] QString at(qsizetype i) const;
    [[nodiscard]] QString operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] QString first() const { return at(0); }
    [[nodiscard]] QString last() const { return at(size() - 1); }
    // The line decoded into `dans`, whose room is used again: a reader that goes over many
    // lines makes no text for each.
    void lis(qsizetype i, QString& dans) const;
    // Its bytes, as written, without its line end.
    [[nodiscard]] QByteArrayView octets(qsizetype i) const
    {
        const Ligne& l = m_lignes.at(i);
        return {m_blocs.at(l.bloc).constData() + l.debut, l.longueur};
    }

    // Every line decoded, as texts.
    [[nodiscard]] QStringList enTextes() const;

    // f(i, line) for lines [debut, fin) in order, the line decoded into one text used again.
    template <typename F> void pourChaque(qsizetype debut, qsizetype fin, F&& f) const
    {
        QString ligne;
        for (qsizetype i = debut; i < fin; ++i) {
            lis(i, ligne);
            f(i, std::as_const(ligne));
        }
    }
    template <typename F> void pourChaque(F&& f) const
    {
        pourChaque(0, size(), std::forward<F>(f));
    }

    // The same lines, line for line.
    friend bool operator==(const LignesLog& a, const LignesLog& b);
    friend bool operator!=(const LignesLog& a, const LignesLog& b) { return !(a == b); }
    [[nodiscard]] bool memeLigne(qsizetype i, const LignesLog& autre, qsizetype j) const
    {
        return octets(i) == autre.octets(j);
    }
    // This very list or one of its copies, unchanged since (the same lines without comparing
    // them).
    [[nodiscard]] bool memesLignes(const LignesLog& autre) const
    {
        return m_lignes.constData() == autre.m_lignes.constData() &&
               m_lignes.size() == autre.m_lignes.size();
    }

    // Reading in a range-for: each line decoded into a text of its own.
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator() = default;
        const_iterator(const LignesLog* lignes, qsizetype i) : m_l(lignes), m_i(i) {}
        QString operator*() const { return m_l->at(m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator& operator--()
        {
            --m_i;
            return *this;
        }
        const_iterator& operator+=(qsizetype n)
        {
            m_i += n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, qsizetype n) { return it += n; }
        friend qsizetype operator-(const const_iterator& a, const const_iterator& b)
        {
            return a.m_i - b.m_i;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.m_i == b.m_i;
        }
        friend bool operator!=(const const_iterator& a, const const_iterator& b)
        {
            return a.m_i != b.m_i;
        }

    private:
        const LignesLog* m_l = nullptr;
        qsizetype m_i = 0;
    };
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }

    // The changes. Each new line is encoded as a write would encode it.
    void remplace(qsizetype i, QStringView ligne);
    void retire(qsizetype i);
    void insere(qsizetype i, QStringView ligne);
    void ajoute(QStringView ligne);
    // A line already encoded, without its line end.
    void ajouteOctets(QByteArrayView ligne);
    // Lines [debut, debut + n) of `autre` added at the end, their bytes shared, not copied.
    void ajoute(const LignesLog& autre, qsizetype debut, qsizetype n);
    // No line, the blocks kept: the lines of this list added to it share them at no cost.
    [[nodiscard]] LignesLog sansLignes() const;
    // Room for that many lines in all.
    void reserve(qsizetype lignes) { m_lignes.reserve(lignes); }
    // The lines as a read of what was written gives them back: a line given with a line end
    // inside it is cut there. Every other line is kept as it is.
    [[nodiscard]] LignesLog commeRelues() const;

private:
    using Ligne = PlaceLigneLog;
    // A new line's bytes put in a block, where it lies.
    Ligne place(QStringView ligne);
    Ligne placeOctets(QByteArrayView ligne);

    QList<QByteArray> m_blocs;
    QList<Ligne> m_lignes;
    bool m_finDansUneLigne = false;
};
