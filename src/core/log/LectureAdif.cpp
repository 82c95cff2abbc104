#include "core/log/LectureAdif.h"

#include "core/platform/TextFile.h"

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
        return lecture.utf8 ? QString::fromUtf8(valeur) : TextFile::decode(valeur.toByteArray());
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
        const QString cle = QString::fromLatin1(nom).toUpper();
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
