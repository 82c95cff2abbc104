#include "core/reports/ExportAdif.h"

#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/Bandes.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Verifications.h"
#include "core/platform/TextFile.h"
#include "core/reports/TextesRapports.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>

namespace ExportAdif {

namespace {

// The log and the export are both Windows-1252: a record is built from the line's bytes, one
// byte per column, and goes to the file as it is. A record costs a few dozen copies of a few
// bytes each; everything here is written so that nothing else is paid per line.

// The blanks a trimmed text loses, as Windows-1252 bytes (0xA0 is the no-break space).
constexpr std::array<bool, 256> kBlancs = [] {
    std::array<bool, 256> blancs{};
    blancs[' '] = true;
    for (int c = 0x09; c <= 0x0D; ++c)
        blancs[std::size_t(c)] = true;
    blancs[0xA0] = true;
    return blancs;
}();

bool blanc(char c)
{
    return kBlancs[static_cast<unsigned char>(c)];
}

QByteArrayView rogne(QByteArrayView texte)
{
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    // A field's padding is plain blanks: passed over eight at a time from its end.
    constexpr quint64 kHuitBlancs = 0x2020202020202020;
    for (quint64 mot = 0; fin - debut >= 8; fin -= 8) {
        std::memcpy(&mot, fin - 8, 8);
        if (mot != kHuitBlancs)
            break;
    }
    while (fin > debut && blanc(fin[-1]))
        --fin;
    while (debut < fin && blanc(*debut))
        ++debut;
    return {debut, fin - debut};
}

// The columns of each field, read once: the line's own table is out of line.
const std::array<LigneQso::Colonnes, LigneQso::NombreChamps> kColonnes = [] {
    std::array<LigneQso::Colonnes, LigneQso::NombreChamps> colonnes{};
    for (int c = 0; c < LigneQso::NombreChamps; ++c)
        colonnes[std::size_t(c)] = LigneQso::colonnesFichier(LigneQso::Champ(c));
    return colonnes;
}();

QByteArrayView champ(QByteArrayView ligne, LigneQso::Champ c)
{
    const LigneQso::Colonnes colonnes = kColonnes[std::size_t(c)];
    if (colonnes.debut >= ligne.size())
        return {};
    return ligne.sliced(colonnes.debut,
                        std::min<qsizetype>(colonnes.largeur, ligne.size() - colonnes.debut));
}

// Where a record is written: a cursor into a buffer that the caller keeps large enough for
// one record. QByteArray's appends check far more than a dozen short fields can afford.
constexpr qsizetype kRecordMax = 512; // twelve tags and a 106-column line's fields fit well

class Curseur
{
public:
    explicit Curseur(char* debut) : m_position(debut) {}
    // A tag or a fixed text: its length is known where it is written.
    template <std::size_t N> void ecris(const char (&texte)[N])
    {
        std::memcpy(m_position, texte, N - 1);
        m_position += N - 1;
    }
    void ecris(QByteArrayView octets)
    {
        // A field's value is short: copied in two moves of a word, which may overlap, rather
        // than through a call.
        const char* source = octets.data();
        const qsizetype n = octets.size();
        if (n >= 8 && n <= 16) {
            std::memcpy(m_position, source, 8);
            std::memcpy(m_position + n - 8, source + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(m_position, source, 4);
            std::memcpy(m_position + n - 4, source + n - 4, 4);
        } else if (n > 0) {
            std::memcpy(m_position, source, std::size_t(n));
        }
        m_position += n;
    }
    void ecris(char c) { *m_position++ = c; }
    void ecrisNombre(qsizetype n)
    {
        if (n < 10) { // every field of a line is shorter than 100 bytes
            *m_position++ = char('0' + n);
            return;
        }
        if (n < 100) {
            *m_position++ = char('0' + n / 10);
            *m_position++ = char('0' + n % 10);
            return;
        }
        char chiffres[20];
        int k = 0;
        do {
            chiffres[k++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (k > 0)
            *m_position++ = chiffres[--k];
    }
    [[nodiscard]] char* position() const { return m_position; }

private:
    char* m_position;
};

// `nom` is the tag's start, "<NAME" or " <NAME" after the first.
template <std::size_t N>
void ajouteChamp(Curseur& sortie, const char (&nom)[N], QByteArrayView valeur)
{
    sortie.ecris(nom);
    sortie.ecris(':');
    sortie.ecrisNombre(valeur.size());
    sortie.ecris('>');
    sortie.ecris(valeur);
}

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

int nombre(const char* deuxChiffres)
{
    return (deuxChiffres[0] - '0') * 10 + (deuxChiffres[1] - '0');
}

// dd/mm/yy as the entry checks a date (Verifications::jourCalendrier), on the bytes: the day
// as YYYYMMDD, or no value when the text is no date of the calendar.
std::optional<int> jourCalendrier(QByteArrayView date)
{
    const char* t = date.data();
    if (date.size() != 8 || !chiffre(t[0]) || !chiffre(t[1]) || t[2] != '/' || !chiffre(t[3]) ||
        !chiffre(t[4]) || t[5] != '/' || !chiffre(t[6]) || !chiffre(t[7]))
        return std::nullopt;
    const int an = nombre(t + 6);
    return Verifications::jourCalendrier(an >= 50 ? 1900 + an : 2000 + an, nombre(t + 3),
                                         nombre(t));
}

void ajouteDate(Curseur& sortie, QByteArrayView date)
{
    const std::optional<int> jour = jourCalendrier(date);
    char chiffres[8];
    if (jour) {
        int reste = *jour;
        for (int i = 7; i >= 0; --i, reste /= 10)
            chiffres[i] = char('0' + reste % 10);
    }
    ajouteChamp(sortie, " <QSO_DATE", jour ? QByteArrayView(chiffres, 8) : QByteArrayView());
}

// hh:mm as the entry checks a time of day (Verifications::Verifie_Heure), written HHMM.
void ajouteHeure(Curseur& sortie, QByteArrayView heure)
{
    const char* t = heure.data();
    const bool valide = heure.size() == 5 && chiffre(t[0]) && chiffre(t[1]) && t[2] == ':' &&
                        chiffre(t[3]) && chiffre(t[4]) && nombre(t) <= 23 && nombre(t + 3) <= 59;
    const char chiffres[4] = {valide ? t[0] : '0', valide ? t[1] : '0', valide ? t[3] : '0',
                              valide ? t[4] : '0'};
    ajouteChamp(sortie, " <TIME_ON", valide ? QByteArrayView(chiffres, 4) : QByteArrayView());
}

QByteArrayView bandeAdif(QByteArrayView libelle)
{
    if (libelle.size() < 2)
        return {};
    for (const Bandes::Bande& b : Bandes::Toutes) {
        // Labels of one length differ in their first two bytes: the length and those bytes
        // settle all but the matching label without a call.
        if (libelle.size() == b.log.size() && libelle[0] == b.log.data()[0] &&
            libelle[1] == b.log.data()[1] &&
            std::memcmp(libelle.data(), b.log.data(), std::size_t(libelle.size())) == 0)
            return {b.adif.data(), b.adif.size()};
    }
    return {};
}

// Writes the record of a log line, CR LF included, at most kRecordMax bytes; false, with
// nothing written, for a blank line.
bool ajouteRecord(Curseur& sortie, QByteArrayView ligne)
{
    if (rogne(ligne).isEmpty())
        return false;
    using namespace LigneQso;
    const auto valeur = [ligne](Champ c) { return rogne(champ(ligne, c)); };
    ajouteChamp(sortie, "<CALL", valeur(LigneQso::Indicatif));
    ajouteChamp(sortie, " <STATE", valeur(Departement));
    ajouteChamp(sortie, " <NAME", valeur(Prenom));
    ajouteChamp(sortie, " <SIG", valeur(Reference));
    ajouteDate(sortie, valeur(Date));
    ajouteHeure(sortie, valeur(Heure));
    ajouteChamp(sortie, " <MODE", valeur(Mode));
    ajouteChamp(sortie, " <BAND", bandeAdif(valeur(Bande)));
    ajouteChamp(sortie, " <RST_RCVD", valeur(RstRecu));
    ajouteChamp(sortie, " <RST_SENT", valeur(RstEnvoye));
    ajouteChamp(sortie, " <SIG_INFO", valeur(NomEglise));
    const QByteArrayView qsl = champ(ligne, Qsl);
    ajouteChamp(sortie, " <QSL_RCVD", qsl.size() == 1 && qsl[0] == '*' ? "Y" : "N");
    sortie.ecris("<eor>\r\n");
    return true;
}

// A line of the log in memory as the file holds it: Windows-1252, a character it cannot hold
// as "?", in a reused buffer.
QByteArrayView octetsDe(QStringView ligne, QByteArray& tampon)
{
    tampon.resize(0); // keeps its room
    TextFile::appendEncoded(tampon, ligne);
    return tampon;
}

} // namespace

QString dateAdif(QStringView date)
{
    const std::optional<int> jour = Verifications::jourCalendrier(date);
    if (!jour)
        return {};
    return QString::number(*jour);
}

QString heureAdif(QStringView heure)
{
    if (Verifications::Verifie_Heure(heure) != 0)
        return {};
    return heure.left(2).toString() + heure.mid(3, 2).toString();
}

QString bande(QStringView libelle)
{
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (libelle == b.log)
            return QString(b.adif);
    }
    return {};
}

std::optional<QString> ADIF_SP(QStringView ligne)
{
    QByteArray tampon;
    char record[kRecordMax];
    Curseur curseur(record);
    if (!ajouteRecord(curseur, octetsDe(ligne, tampon)))
        return std::nullopt;
    return TextFile::decode(QByteArray(record, curseur.position() - record - 2));
}

QStringList entete(Langues::Langue langue, const QString& indicatif, const QString& version)
{
    // A language the program does not speak still gets a title, in French.
    const QString numero = version.trimmed();
    return {
        traduitOuFrancais(langue, TextesRapports::ExportAdifAvant) + indicatif +
            traduitOuFrancais(langue, TextesRapports::ExportAdifApres),
        QString(),
        QStringLiteral("ZEP_TKVL carnet de trafic du diplôme des Eglises San Ortelio"),
        QStringLiteral("<ADIF_VER:5>3.1.4 <PROGRAMID:8>ZEP_TKVL <PROGRAMVERSION:%1>%2")
            .arg(numero.size())
            .arg(numero),
        QString(),
        QStringLiteral("<eoh>"),
    };
}

QString nomFichier(const QString& indicatifStation)
{
    return indicatifStation + QStringLiteral("_TKVL.adi");
}

namespace {

// Writes the header and a record per QSO line, in blocks: lines() calls its argument with each
// line's bytes.
template <typename Lignes>
TextFile::WriteResult ecrit(const QString& chemin, const QStringList& lignesEntete, Lignes lignes)
{
    TextFile::AtomicRewrite fichier(chemin, chemin + QStringLiteral(".tmp"));
    if (fichier.open()) {
        for (const QString& ligne : lignesEntete)
            fichier.writeLine(ligne);
        // Records go to the file in blocks, written where a record ends.
        constexpr qsizetype kBloc = qsizetype(256) * 1024;
        QByteArray bloc(kBloc + kRecordMax, Qt::Uninitialized);
        char* const debut = bloc.data();
        Curseur curseur(debut);
        const auto vide = [&] {
            fichier.writeBytes(QByteArray::fromRawData(debut, curseur.position() - debut));
            curseur = Curseur(debut);
        };
        lignes([&](QByteArrayView ligne) {
            if (ajouteRecord(curseur, ligne) && curseur.position() - debut >= kBloc)
                vide();
        });
        vide();
    }
    return fichier.commit();
}

Resultat termine(Langues::Langue langue, const QString& nom, const TextFile::WriteResult& ecriture)
{
    if (!ecriture.ok())
        return {false, TextesFichiers::ecritureImpossible(
                           langue, TextesRapports::EcritureImpossible, nom, ecriture)};
    return {true, traduitSuivi(langue, TextesRapports::ExportAdifEnregistre, nom)};
}

} // namespace

Resultat exporte(const Journal& journal, const QString& repertoire, const QString& indicatifStation,
                 Langues::Langue langue, const QString& version)
{
    if (journal.erreur() != TextFile::FileError::None)
        return {false, TextesRapports::logIllisible(langue, QFileInfo(journal.chemin()).fileName(),
                                                    journal.erreur())};
    const QString nom = nomFichier(indicatifStation);
    return termine(langue, nom,
                   ecrit(repertoire + u'/' + nom, entete(langue, indicatifStation, version),
                         [&](const auto& ecritLigne) {
                             QByteArray tampon;
                             for (const QString& ligne : journal.lignes())
                                 ecritLigne(octetsDe(ligne, tampon));
                         }));
}

} // namespace ExportAdif
