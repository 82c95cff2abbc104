#include "core/log/LectureAdif.h"

#include "core/platform/EnParallele.h"
#include "core/platform/TextFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>

namespace LectureAdif {

namespace {

bool estAscii(QByteArrayView octets)
{
    // Eight bytes at a time: one high bit set anywhere is enough to look closer.
    const char* p = octets.data();
    const qsizetype n = octets.size();
    quint64 ou = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 mot;
        std::memcpy(&mot, p + i, 8);
        ou |= mot;
    }
    for (; i < n; ++i)
        ou |= quint8(p[i]);
    return (ou & 0x8080808080808080ULL) == 0;
}

bool estUtf8(const QByteArray& octets)
{
    return estAscii(octets) || QByteArrayView(octets).isValidUtf8();
}

bool memeNom(QByteArrayView nom, const char* attendu)
{
    return nom.compare(QByteArrayView(attendu), Qt::CaseInsensitive) == 0;
}

// A tag's length: decimal digits only, kept within the bytes that remain.
std::optional<qsizetype> longueur(QByteArrayView texte, qsizetype reste)
{
    if (texte.isEmpty() || texte.size() > 18)
        return std::nullopt;
    qsizetype n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return std::min(n, reste);
}

constexpr std::array<QLatin1StringView, NombreChamps> kNoms{
    QLatin1StringView("CALL"),     QLatin1StringView("QSO_DATE"), QLatin1StringView("TIME_ON"),
    QLatin1StringView("BAND"),     QLatin1StringView("FREQ"),     QLatin1StringView("MODE"),
    QLatin1StringView("NAME"),     QLatin1StringView("STATE"),    QLatin1StringView("SIG"),
    QLatin1StringView("SIG_INFO"), QLatin1StringView("RST_RCVD"), QLatin1StringView("RST_SENT"),
    QLatin1StringView("QSL_RCVD"),
};

// A name of up to eight bytes in capitals, packed in one word; none for a longer name, which is
// none the program reads.
constexpr std::optional<quint64> motDuNom(QByteArrayView nom)
{
    if (nom.size() > 8)
        return std::nullopt;
    quint64 mot = 0;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const char c = nom[i];
        mot = (mot << 8) | quint8(c >= 'a' && c <= 'z' ? char(c - 32) : c);
    }
    return mot;
}

constexpr std::array<quint64, NombreChamps> kMotsDesNoms = [] {
    std::array<quint64, NombreChamps> mots{};
    for (std::size_t c = 0; c < mots.size(); ++c)
        mots[c] = *motDuNom(QByteArrayView(kNoms[c].data(), kNoms[c].size()));
    return mots;
}();

// The field of a name packed as motDuNom packs it; none for a field the program does not read.
std::optional<Champ> champDuMot(quint64 mot)
{
    for (int c = 0; c < NombreChamps; ++c) {
        if (kMotsDesNoms[std::size_t(c)] == mot)
            return Champ(c);
    }
    return std::nullopt;
}

// The field kept under that name, in any case; none for a field the program does not read.
// The length is compared too, so that a leading NUL byte makes no other name.
std::optional<Champ> champ(QByteArrayView nom)
{
    const std::optional<quint64> mot = motDuNom(nom);
    if (!mot || nom.isEmpty())
        return std::nullopt;
    const std::optional<Champ> c = champDuMot(*mot);
    if (!c || kNoms[std::size_t(*c)].size() != nom.size())
        return std::nullopt;
    return c;
}

// A field tag as nearly every file writes it, NAME:length or NAME:length:type, with no blank,
// read in one pass: the field kept under that name (none for one the program does not read)
// and the length, kept within the bytes that remain. None for any other tag, which the
// general reading then looks at.
struct TagSimple
{
    std::optional<Champ> champ;
    qsizetype longueur = 0;
};
std::optional<TagSimple> tagSimple(QByteArrayView tag, qsizetype reste)
{
    // Each byte of a name in capitals; 0 for a blank, a control or a byte past ASCII, which the
    // general reading looks at.
    static constexpr std::array<quint8, 256> kCapitales = [] {
        std::array<quint8, 256> table{};
        for (int c = '!'; c < 0x80; ++c)
            table[std::size_t(c)] = quint8(c >= 'a' && c <= 'z' ? c - 32 : c);
        return table;
    }();
    const char* p = tag.data();
    const qsizetype n = tag.size();
    qsizetype i = 0;
    quint64 mot = 0;
    for (; i < n && p[i] != ':'; ++i) {
        const quint8 c = kCapitales[quint8(p[i])];
        if (c == 0)
            return std::nullopt;
        mot = (mot << 8) | c;
    }
    const qsizetype longueurNom = i;
    if (longueurNom == 0 || i == n)
        return std::nullopt;
    ++i;
    const qsizetype debutChiffres = i;
    qsizetype longueur = 0;
    // Eighteen digits at most are counted (a longer length is refused below): more would
    // overflow.
    for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
        if (i - debutChiffres < 18)
            longueur = longueur * 10 + (p[i] - '0');
    const qsizetype chiffres = i - debutChiffres;
    if (chiffres == 0 || chiffres > 18 || (i < n && p[i] != ':'))
        return std::nullopt;
    return TagSimple{longueurNom <= 8 ? champDuMot(mot) : std::nullopt, std::min(longueur, reste)};
}

// The first ":" of a tag, -1 when none; by the C library's scan, as every tag asks it.
qsizetype placeDeuxPoints(QByteArrayView tag)
{
    const void* trouve = std::memchr(tag.data(), ':', size_t(tag.size()));
    return trouve ? static_cast<const char*>(trouve) - tag.data() : -1;
}

} // namespace

QLatin1StringView nom(Champ champ)
{
    return kNoms[std::size_t(champ)];
}

QStringView Enregistrement::valeur(Champ champ) const
{
    const Tranche& t = m_tranches[std::size_t(champ)];
    if (t.longueur < 0)
        return {};
    return QStringView(m_valeurs).sliced(t.debut, t.longueur);
}

bool Enregistrement::contient(Champ champ) const
{
    return m_tranches[std::size_t(champ)].longueur >= 0;
}

void Enregistrement::donne(Champ champ, QStringView valeur)
{
    Tranche& t = m_tranches[std::size_t(champ)];
    if (t.longueur >= 0)
        return;
    t = {m_valeurs.size(), valeur.size()};
    m_valeurs.append(valeur);
}

// Fills records as the reading goes: their values decoded straight into one text, no text
// made for a field on its own.
struct Lecteur
{
    bool utf8 = false;
    // The values so far are its first `fin` characters; the rest is room, made ahead.
    QString valeurs;
    qsizetype fin = 0;
    // Each value on its own, as QString::fromUtf8 reads it: a character cut by the length
    // becomes U+FFFD, a byte-order mark at the start is dropped.
    QStringDecoder utf8Decodeur{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};

    // Room for n more characters after the values, the text grown only when it lacks it.
    char16_t* place(qsizetype n)
    {
        if (valeurs.size() - fin < n)
            valeurs.resize(std::max(fin + n, valeurs.size() * 2));
        return reinterpret_cast<char16_t*>(valeurs.data()) + fin;
    }

    // A UTF-8 value of ASCII and two-byte characters (the accented letters of Latin scripts)
    // decoded here, as the decoder would; none for any other, which the decoder reads.
    static std::optional<qsizetype> deuxOctets(QByteArrayView octets, char16_t* sortie)
    {
        qsizetype n = 0;
        for (qsizetype i = 0; i < octets.size(); ++i) {
            const quint8 b = quint8(octets[i]);
            if (b < 0x80) {
                sortie[n++] = b;
            } else if (b >= 0xC2 && b <= 0xDF && i + 1 < octets.size() &&
                       (quint8(octets[i + 1]) & 0xC0) == 0x80) {
                sortie[n++] = char16_t(((b & 0x1F) << 6) | (quint8(octets[++i]) & 0x3F));
            } else {
                return std::nullopt;
            }
        }
        return n;
    }

    void ajoute(Enregistrement& e, Champ champ, QByteArrayView octets)
    {
        Enregistrement::Tranche& t = e.m_tranches[std::size_t(champ)];
        if (t.longueur >= 0)
            return; // the first of a name wins
        // Nearly every value is ASCII: widened in place as it is looked at.
        char16_t* sortie = place(octets.size());
        quint8 ou = 0;
        for (qsizetype i = 0; i < octets.size(); ++i) {
            ou |= quint8(octets[i]);
            sortie[i] = quint8(octets[i]);
        }
        qsizetype longueur = octets.size();
        if (ou >= 0x80) {
            if (!utf8) {
                const QString texte = TextFile::decode(octets.toByteArray());
                std::copy_n(texte.utf16(), texte.size(), place(texte.size()));
                longueur = texte.size();
            } else if (const std::optional<qsizetype> n = deuxOctets(octets, sortie)) {
                longueur = *n;
            } else {
                QChar* debut =
                    reinterpret_cast<QChar*>(place(utf8Decodeur.requiredSpace(octets.size())));
                longueur = utf8Decodeur.appendToBuffer(debut, octets) - debut;
            }
        }
        t = {fin, longueur};
        fin += longueur;
    }

    static void vide(Enregistrement& e) { e.m_tranches.fill({}); }

    // Every record takes its share of the values once they are all read.
    void partage(QList<Enregistrement>& enregistrements)
    {
        valeurs.truncate(fin);
        for (Enregistrement& e : enregistrements)
            e.m_valeurs = valeurs;
    }
};

namespace {

// One reading of the file's bytes from a place on: the records found, their values in one text.
// A file is read in one reading, or a large one in two at once, each its half.
struct Parcours
{
    const QByteArray& octets;
    const qsizetype depart;
    const qsizetype finPrevue;       // where the reading is expected to end, for its room
    const bool enregistrementsAvant; // records come before `depart`: <eoh> is no header
    qsizetype i;                     // where the reading is
    QList<Enregistrement> enregistrements;
    Lecteur lecteur;
    Enregistrement courant;
    qsizetype debutCourant = 0; // where the values of the current record begin
    bool champVu = false;
    bool finDeRecord = false; // the last tag read was an <eor>

    Parcours(const QByteArray& o, qsizetype debut, qsizetype fin, bool utf8, bool avant)
        : octets(o), depart(debut), finPrevue(fin), enregistrementsAvant(avant), i(debut)
    {
        lecteur.utf8 = utf8;
        // The values take at most one character a byte (and a little more for a value cut
        // within a UTF-8 character): room made once, seldom grown.
        lecteur.valeurs.resize(fin - debut + 16);
    }

    void recommence()
    {
        Lecteur::vide(courant);
        debutCourant = lecteur.fin;
        champVu = false;
    }

    // Reads on until `limite` or the end of the file, a tag or a value at a time.
    void avance(qsizetype limite)
    {
        const qsizetype taille = octets.size();
        const char* const donnees = octets.constData();
        while (i < limite && i < taille) {
            finDeRecord = false;
            // The next ">" closes the tag opened by the last "<" before it: a tag never holds a
            // "<", so every earlier one is text. Both are found by the C library's scans and
            // each byte is looked at once, however malformed the file.
            const void* chevron = std::memchr(donnees + i, '>', size_t(taille - i));
            if (!chevron) {
                i = taille;
                break;
            }
            const qsizetype ferme = static_cast<const char*>(chevron) - donnees;
            const void* debut = ::memrchr(donnees + i, '<', size_t(ferme - i));
            if (!debut) { // a ">" in the text between fields
                i = ferme + 1;
                continue;
            }
            const qsizetype ouvre = static_cast<const char*>(debut) - donnees;
            const QByteArrayView tag(donnees + ouvre + 1, ferme - ouvre - 1);
            if (const std::optional<TagSimple> simple = tagSimple(tag, taille - ferme - 1)) {
                if (simple->champ)
                    lecteur.ajoute(courant, *simple->champ,
                                   QByteArrayView(donnees + ferme + 1, simple->longueur));
                champVu = true;
                i = ferme + 1 + simple->longueur;
                continue;
            }
            const qsizetype deuxPoints = placeDeuxPoints(tag);
            if (deuxPoints < 0) {
                i = ferme + 1;
                if (memeNom(tag, "eor")) {
                    finDeRecord = true;
                    if (champVu)
                        garde(ferme);
                    recommence();
                } else if (memeNom(tag, "eoh") && enregistrements.isEmpty() &&
                           !enregistrementsAvant) {
                    // Whatever came before was the header: its values are not kept.
                    lecteur.fin = debutCourant;
                    recommence();
                }
                continue;
            }
            const QByteArrayView nom = tag.first(deuxPoints).trimmed();
            QByteArrayView reste = tag.sliced(deuxPoints + 1);
            if (const qsizetype type = placeDeuxPoints(reste); type >= 0)
                reste = reste.first(type);
            const std::optional<qsizetype> n = longueur(reste.trimmed(), taille - ferme - 1);
            if (nom.isEmpty() || !n) {
                // Not a field tag: read on after it.
                i = ferme + 1;
                continue;
            }
            if (const std::optional<Champ> c = champ(nom))
                lecteur.ajoute(courant, *c, QByteArrayView(donnees + ferme + 1, *n));
            champVu = true;
            i = ferme + 1 + *n;
        }
    }

    // The record read, closed by the <eor> at `ferme`.
    void garde(qsizetype ferme)
    {
        // Once a few records are read, room for as many as the reading seems to hold, rather
        // than moving them all each time the list grows; never more than twice the bytes' size,
        // whatever its first records were like.
        constexpr qsizetype kEstimeApres = 64;
        if (enregistrements.size() == kEstimeApres && ferme > depart) {
            const qsizetype lus = ferme - depart;
            enregistrements.reserve(std::min<qsizetype>(
                kEstimeApres + kEstimeApres * std::max<qsizetype>(finPrevue - ferme, 0) / lus,
                2 * (finPrevue - depart) / qsizetype(sizeof(Enregistrement))));
        }
        enregistrements.append(courant);
    }

    // The fields left after the last <eor> make a record still, marked incomplete.
    void termine()
    {
        if (champVu) {
            courant.complet = false;
            enregistrements.append(courant);
        }
    }
};

// Where a reading may start in the middle of a file: just after the first <eor>, in any case,
// from `depuis` on; none when there is none before the end. Whether it truly ends a record, and
// not a value that holds the text, is known only once the reading before it gets there.
std::optional<qsizetype> apresUnEor(const QByteArray& octets, qsizetype depuis)
{
    const char* const donnees = octets.constData();
    const qsizetype taille = octets.size();
    for (qsizetype i = depuis; i + 5 < taille;) {
        const void* chevron = std::memchr(donnees + i, '<', size_t(taille - i));
        if (!chevron)
            return std::nullopt;
        const qsizetype ouvre = static_cast<const char*>(chevron) - donnees;
        if (ouvre + 5 < taille && memeNom(QByteArrayView(donnees + ouvre + 1, 3), "eor") &&
            donnees[ouvre + 4] == '>')
            return ouvre + 5;
        i = ouvre + 1;
    }
    return std::nullopt;
}

} // namespace

Lecture lis(const QByteArray& octets, const std::function<bool(qsizetype lus)>& suite)
{
    Lecture lecture;
    lecture.utf8 = estUtf8(octets);
    const qsizetype taille = octets.size();

    // A large file is read in two halves at once, the second from the first <eor> after the
    // middle. It is kept only when the first reading ends there on that very <eor>, after a
    // record: then both read what one reading would have. Else the first reading goes on to
    // the end alone.
    constexpr qsizetype kLectureEnDeux = qsizetype(512) * 1024;
    const std::optional<qsizetype> coupe =
        taille >= kLectureEnDeux ? apresUnEor(octets, taille / 2) : std::nullopt;
    Parcours premiere(octets, 0, coupe.value_or(taille), lecture.utf8, false);
    std::optional<Parcours> seconde;
    std::atomic<bool> arret{false};
    std::atomic<qsizetype> lusEnSeconde{0};
    std::future<void> enCours;
    constexpr qsizetype kPas = 1 << 20;
    if (coupe) {
        seconde.emplace(octets, *coupe, taille, lecture.utf8, true);
        enCours = enParallele([&] {
            // A megabyte at a time, to hear a stop.
            while (!arret && seconde->i < taille) {
                seconde->avance(seconde->i + kPas);
                lusEnSeconde = seconde->i - *coupe;
            }
        });
    }
    // How far the file is read, told every megabyte the first reading goes through and at the
    // end; false when told to stop.
    qsizetype ditLus = 0;
    const auto poursuit = [&](qsizetype lus) {
        ditLus = std::max(ditLus, lus);
        return !suite || suite(ditLus);
    };
    const auto arreteSeconde = [&] {
        arret = true;
        if (enCours.valid())
            enCours.wait();
    };
    const auto interrompue = [&] {
        arreteSeconde();
        lecture.interrompue = true;
        return lecture;
    };
    const auto litJusqua = [&](qsizetype limite) {
        while (premiere.i < limite) {
            premiere.avance(std::min(limite, (premiere.i / kPas + 1) * kPas));
            if (premiere.i < limite && premiere.i < taille && !poursuit(premiere.i + lusEnSeconde))
                return false;
        }
        return true;
    };
    if (!litJusqua(coupe.value_or(taille)))
        return interrompue();
    if (coupe) {
        if (premiere.i == *coupe && premiere.finDeRecord && !premiere.enregistrements.isEmpty()) {
            enCours.get();
        } else {
            arreteSeconde();
            seconde.reset();
            lusEnSeconde = 0;
            if (!litJusqua(taille))
                return interrompue();
        }
    }
    (seconde ? *seconde : premiere).termine();
    if (!poursuit(taille))
        return interrompue();
    premiere.lecteur.partage(premiere.enregistrements);
    lecture.enregistrements = std::move(premiere.enregistrements);
    if (seconde) {
        seconde->lecteur.partage(seconde->enregistrements);
        lecture.enregistrements.append(std::move(seconde->enregistrements));
    }
    return lecture;
}

} // namespace LectureAdif
