#include "core/annuaire/ReponsesXml.h"

#include "core/platform/TextFile.h"

#include <QHash>
#include <QXmlStreamReader>

namespace Annuaire::Xml {

namespace {

// The log's first-name field, in the bytes written.
constexpr int kLargeurPrenom = 15;
// The DXCC entity of France, as both services number it (the ADIF numbering).
const QString kDxccFrance = QStringLiteral("227");

// The parts of an answer: for each element under the root, the text of each of its children,
// names in small letters (the services differ in case and namespace, not in structure).
using Parties = QHash<QString, QHash<QString, QString>>;

std::optional<Parties> parties(const QByteArray& xml, const QString& racine)
{
    QXmlStreamReader lecteur(xml);
    Parties lues;
    int profondeur = 0;
    QString partie;
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++profondeur;
            const QString nom = lecteur.name().toString().toLower();
            if (profondeur == 1 && nom != racine)
                return std::nullopt;
            if (profondeur == 2) {
                partie = nom;
                lues[partie];
            } else if (profondeur == 3) {
                // A field's text; an element nested further in a field is not read.
                lues[partie][nom] =
                    lecteur.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                --profondeur;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --profondeur;
            break;
        default:
            break;
        }
    }
    if (lecteur.hasError())
        return std::nullopt;
    return lues;
}

Erreur erreur(const QString& texte)
{
    if (texte.isEmpty())
        return Erreur::Aucune;
    // "Callsign not found" (HamQTH), "Not found: F4ABC" (QRZ).
    if (texte.contains(u"not found", Qt::CaseInsensitive))
        return Erreur::Inconnu;
    // "Session does not exist or expired" (HamQTH), "Session Timeout", "Invalid session key"
    // (QRZ).
    if (texte.contains(u"session", Qt::CaseInsensitive) &&
        (texte.contains(u"expired", Qt::CaseInsensitive) ||
         texte.contains(u"timeout", Qt::CaseInsensitive) ||
         texte.contains(u"invalid", Qt::CaseInsensitive) ||
         texte.contains(u"does not exist", Qt::CaseInsensitive)))
        return Erreur::SessionExpiree;
    // "Wrong user name or password" (HamQTH), "Username/password incorrect" (QRZ).
    if (texte.contains(u"password", Qt::CaseInsensitive))
        return Erreur::CompteRefuse;
    return Erreur::Autre;
}

struct Champs
{
    const char* racine;
    const char* fiche;
    const char* prenom;
    const char* ville;
    const char* codePostal;
    const char* dxcc;
};

Champs champs(Service service)
{
    if (service == Service::Qrz)
        return {"qrzdatabase", "callsign", "fname", "addr2", "zip", "dxcc"};
    return {"hamqth", "search", "nick", "qth", "adr_zip", "adif"};
}

} // namespace

Reponse lit(Service service, const QByteArray& xml)
{
    const Champs c = champs(service);
    const std::optional<Parties> lues = parties(xml, QString::fromLatin1(c.racine));
    Reponse reponse;
    if (!lues)
        return reponse;
    reponse.duService = true;
    const QHash<QString, QString> session = lues->value(QStringLiteral("session"));
    reponse.cle = session.value(service == Service::Qrz ? QStringLiteral("key")
                                                        : QStringLiteral("session_id"));
    reponse.erreur = erreur(session.value(QStringLiteral("error")));
    const auto partie = lues->constFind(QString::fromLatin1(c.fiche));
    if (partie != lues->cend()) {
        const QHash<QString, QString>& f = *partie;
        Fiche fiche;
        fiche.prenom = prenomDuLog(f.value(QString::fromLatin1(c.prenom)));
        fiche.ville = f.value(QString::fromLatin1(c.ville));
        fiche.locator = f.value(QStringLiteral("grid"));
        if (f.value(QString::fromLatin1(c.dxcc)) == kDxccFrance)
            fiche.departement = departement(f.value(QString::fromLatin1(c.codePostal)));
        reponse.fiche = fiche;
    }
    return reponse;
}

QString prenomDuLog(const QString& prenom)
{
    // toUpper is the log's own capitals; encoded and decoded again, every character takes the
    // one byte it will take in the file, so the cut counts the field's columns.
    const QString ecrit = TextFile::decode(TextFile::encode(prenom.trimmed().toUpper()));
    return ecrit.left(kLargeurPrenom).trimmed();
}

QString departement(const QString& codePostal)
{
    const QString code = codePostal.trimmed();
    if (code.size() != 5)
        return {};
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return {};
    }
    const int numero = code.left(2).toInt();
    if (numero == 20) {
        // Corse-du-Sud from 20000 to 20199, Haute-Corse from 20200 to 20699.
        const int suite = code.mid(2, 1).toInt();
        if (suite <= 1)
            return QStringLiteral("2A");
        if (suite <= 6)
            return QStringLiteral("2B");
        return {};
    }
    // 01 to 95: mainland France; 97 and 98 are the overseas codes, of three digits.
    if (numero < 1 || numero > 95)
        return {};
    return code.left(2);
}

} // namespace Annuaire::Xml
