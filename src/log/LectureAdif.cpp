/*
 * Cuts the bytes of an ADIF file into records of named values in a single forward pass. A field
 * tag gives a name and a length, and the value is that many bytes after the tag; an "eor" tag
 * closes the record, an "eoh" tag ends the header. Malformed tags are stepped over rather than
 * failing the file.
 */
#include "LectureAdif.h"

#include "platform/TextFile.h"

namespace LectureAdif {

namespace {

bool estUtf8(const QByteArray& octets)
{
    return QByteArrayView(octets).isValidUtf8();
}

// The first "<" or ">" at or after `debut`; -1 when there is none. A tag never holds a "<": a
// "<" met before the ">" begins the next tag, so that every byte is looked at once, however
// malformed the file.
qsizetype prochainChevron(const char* octets, qsizetype debut, qsizetype taille)
{
    for (qsizetype j = debut; j < taille; ++j) {
        if (octets[j] == '<' || octets[j] == '>')
            return j;
    }
    return -1;
}

bool memeNom(QByteArrayView nom, const char* attendu)
{
    return nom.compare(QByteArrayView(attendu), Qt::CaseInsensitive) == 0;
}

// A tag's length: decimal digits only, kept within the bytes that remain.
std::optional<qsizetype> longueur(QByteArrayView texte, qsizetype reste)
{
    // Eighteen digits stay below the limit of a 64-bit integer, about 9.2 followed by 18 digits,
    // so the sum below cannot overflow there.
    if (texte.isEmpty() || texte.size() > 18)
        return std::nullopt;
    qsizetype n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // A length of 50 with 20 bytes left gives 20, so a value never runs past the end of the data.
    return std::min(n, reste);
}

} // namespace

// When given, suite is called with the position reached, about once per mebibyte and once at the
// end; returning false stops the reading.
Lecture lis(const QByteArray& octets, const std::function<bool(qsizetype lus)>& suite)
{
    Lecture lecture;
    constexpr qsizetype kPas = 1 << 20;
    qsizetype prochainPas = kPas;
    const auto interrompt = [&](qsizetype lus) {
        if (!suite || suite(lus))
            return false;
        // An interrupted reading returns no records, so a part cannot pass for the whole.
        lecture.enregistrements.clear();
        lecture.interrompue = true;
        return true;
    };
    // The encoding is settled once for the whole file: a single invalid sequence sends every value
    // through TextFile::decode().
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
            // Moves to the next multiple of the step: from 2.5 MiB, 2 + 1 gives 3 MiB. A long
            // value that jumps several steps thus causes one call, not several.
            prochainPas = (i / kPas + 1) * kPas;
        }
        const qsizetype ouvre = octets.indexOf('<', i);
        if (ouvre < 0)
            break;
        const qsizetype ferme = prochainChevron(octets.constData(), ouvre + 1, taille);
        if (ferme < 0)
            break;
        if (octets[ferme] == '<') {
            i = ferme;
            continue;
        }
        const QByteArrayView tag(octets.constData() + ouvre + 1, ferme - ouvre - 1);
        const qsizetype deuxPoints = tag.indexOf(':');
        if (deuxPoints < 0) {
            i = ferme + 1;
            if (memeNom(tag, "eor")) {
                // An "eor" with no field before it adds no empty record.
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
        // An optional type after the length is dropped: "QSO_DATE:8:D" leaves "8".
        if (const qsizetype type = reste.indexOf(':'); type >= 0)
            reste = reste.first(type);
        const std::optional<qsizetype> n = longueur(reste.trimmed(), taille - ferme - 1);
        if (nom.isEmpty() || !n) {
            // Not a field tag: read on from the character after its "<".
            i = ouvre + 1;
            continue;
        }
        const QString cle = QString::fromLatin1(nom).toUpper();
        // The first value of a repeated field wins. Keys are stored in capitals, so lookups must
        // use capitals too.
        if (!courant.champs.contains(cle))
            courant.champs.insert(cle, decode(QByteArrayView(octets.constData() + ferme + 1, *n)));
        champVu = true;
        // Jumping over the value keeps a "<" inside it from being read as a tag.
        i = ferme + 1 + *n;
    }
    if (champVu) {
        // The file ended without a last "eor": the record is kept but marked incomplete for the
        // caller to judge.
        courant.complet = false;
        lecture.enregistrements.append(courant);
    }
    interrompt(taille);
    return lecture;
}

} // namespace LectureAdif
