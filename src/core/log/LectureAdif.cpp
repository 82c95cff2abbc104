#include "core/log/LectureAdif.h"

#include "core/platform/TextFile.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// The name of a field in capitals. The names most files use come from one table, so that a
// record does not build the same short texts again and again.
QString nomDuChamp(QByteArrayView nom)
{
    static const std::array<QString, 24> kConnus{
        QStringLiteral("CALL"),     QStringLiteral("QSO_DATE"),     QStringLiteral("TIME_ON"),
        QStringLiteral("BAND"),     QStringLiteral("MODE"),         QStringLiteral("FREQ"),
        QStringLiteral("RST_RCVD"), QStringLiteral("RST_SENT"),     QStringLiteral("NAME"),
        QStringLiteral("STATE"),    QStringLiteral("SIG"),          QStringLiteral("SIG_INFO"),
        QStringLiteral("QSL_RCVD"), QStringLiteral("QSL_SENT"),     QStringLiteral("SUBMODE"),
        QStringLiteral("TIME_OFF"), QStringLiteral("QSO_DATE_OFF"), QStringLiteral("GRIDSQUARE"),
        QStringLiteral("QTH"),      QStringLiteral("COMMENT"),      QStringLiteral("OPERATOR"),
        QStringLiteral("TX_PWR"),   QStringLiteral("COUNTRY"),      QStringLiteral("STATION_CALLSIGN"),
    };
    for (const QString& connu : kConnus) {
        if (connu.size() == nom.size() && QLatin1StringView(nom).compare(connu, Qt::CaseInsensitive) == 0)
            return connu;
    }
    return QString::fromLatin1(nom).toUpper();
}

} // namespace

Lecture lis(const QByteArray& octets, const std::function<bool(qsizetype lus)>& suite)
{
    Lecture lecture;
    constexpr qsizetype kPas = 1 << 20;
    qsizetype prochainPas = kPas;
    const auto interrompt = [&](qsizetype lus) {
        if (!suite || suite(lus))
            return false;
        lecture.enregistrements.clear();
        lecture.interrompue = true;
        return true;
    };
    lecture.utf8 = estUtf8(octets);
    const auto decode = [&](QByteArrayView valeur) {
        if (lecture.utf8)
            return QString::fromUtf8(valeur);
        // Windows-1252 is Latin-1 outside 0x80-0x9F: most values need no converter.
        const bool latin1 = std::none_of(valeur.begin(), valeur.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F;
        });
        return latin1 ? QString::fromLatin1(valeur) : TextFile::decode(valeur.toByteArray());
    };

    Enregistrement courant;
    bool champVu = false;
    const qsizetype taille = octets.size();
    qsizetype i = 0;
    while (i < taille) {
        if (i >= prochainPas) {
            if (interrompt(i))
                return lecture;
            prochainPas = (i / kPas + 1) * kPas;
        }
        // The next ">" closes the tag opened by the last "<" before it: a tag never holds a
        // "<", so every earlier one is text. Both are found by the C library's scans and each
        // byte is looked at once, however malformed the file.
        const char* donnees = octets.constData();
        const void* chevron = std::memchr(donnees + i, '>', size_t(taille - i));
        if (!chevron)
            break;
        const qsizetype ferme = static_cast<const char*>(chevron) - donnees;
        const void* debut = ::memrchr(donnees + i, '<', size_t(ferme - i));
        if (!debut) { // a ">" in the text between fields
            i = ferme + 1;
            continue;
        }
        const qsizetype ouvre = static_cast<const char*>(debut) - donnees;
        const QByteArrayView tag(octets.constData() + ouvre + 1, ferme - ouvre - 1);
        const qsizetype deuxPoints = tag.indexOf(':');
        if (deuxPoints < 0) {
            i = ferme + 1;
            if (memeNom(tag, "eor")) {
                if (champVu)
                    lecture.enregistrements.append(courant);
                courant = {};
                champVu = false;
            } else if (memeNom(tag, "eoh") && lecture.enregistrements.isEmpty()) {
                // Whatever came before was the header.
                courant = {};
                champVu = false;
            }
            continue;
        }
        const QByteArrayView nom = tag.first(deuxPoints).trimmed();
        QByteArrayView reste = tag.sliced(deuxPoints + 1);
        if (const qsizetype type = reste.indexOf(':'); type >= 0)
            reste = reste.first(type);
        const std::optional<qsizetype> n = longueur(reste.trimmed(), taille - ferme - 1);
        if (nom.isEmpty() || !n) {
            // Not a field tag: read on after it.
            i = ferme + 1;
            continue;
        }
        const QString cle = nomDuChamp(nom);
        if (!courant.champs.contains(cle))
            courant.champs.insert(cle, decode(QByteArrayView(octets.constData() + ferme + 1, *n)));
        champVu = true;
        i = ferme + 1 + *n;
    }
    if (champVu) {
        courant.complet = false;
        lecture.enregistrements.append(courant);
    }
    interrompt(taille);
    return lecture;
}

} // namespace LectureAdif
