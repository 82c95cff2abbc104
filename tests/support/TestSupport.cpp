/*
 * Gives the tests dialogues that answer from a script, a working folder with the services built
 * around it, and ADIF import and export run on a log file. The services borrow the members of
 * Environnement, which must therefore outlive everything that uses them. What the code under test
 * shows, asks or ends with is recorded there for the test to read afterwards.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>

void DialoguesScriptes::montre(QWidget*, const QString& texte, Genre genre)
{
    textes.append(texte);
    genres.append(genre);
}

bool DialoguesScriptes::demande(QWidget*, const QString& texte, Reponse parDefaut)
{
    textes.append(texte);
    defauts.append(parDefaut);
    // Answers are used up in order; once none is left the answer is false, whatever parDefaut
    // says, which is only recorded.
    return reponses.isEmpty() ? false : reponses.takeFirst();
}

Environnement::Environnement()
    : store(m_config.path()), reglages(store),
      prenoms(std::make_unique<Prenoms::Fichier>(repertoire())),
      liste(std::make_unique<ListeReferences::Fichier>(repertoire()))
{
}

QString Environnement::cheminLog(const QString& indicatif) const
{
    return repertoire() + u'/' + indicatif + QStringLiteral("_TKVL.log");
}

Services Environnement::services()
{
    // The last argument stores the exit code in codeFin, so the test goes on and can check it.
    Services services{reglages,    dialogues,    horloge,
                      *imprimante, repertoire(), [this](int code) { codeFin = code; }};
    services.journal = &journal;
    services.eglises = &eglises;
    services.prenoms = prenoms.get();
    services.liste = liste.get();
    return services;
}

void Environnement::ecris(const QString& nom, const QByteArray& octets) const
{
    QFile fichier(repertoire() + u'/' + nom);
    // A short write counts as a failure too, so no test runs on a truncated file.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        qFatal("cannot write test file %s", qPrintable(nom));
}

QByteArray Environnement::lis(const QString& nom) const
{
    QFile fichier(repertoire() + u'/' + nom);
    // A file that cannot be opened reads as empty, so this alone does not tell a missing file from
    // an empty one.
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QString donnee(const QString& nom)
{
    return qEnvironmentVariable("TKVL_TEST_DATA") + u'/' + nom;
}

QByteArray lisDonnee(const QString& nom)
{
    QFile fichier(donnee(nom));
    // Unlike lis, ends the test program: a test without its data would prove nothing.
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(nom));
    return fichier.readAll();
}

ImportAdif::Import importeDansLeLog(const QString& repertoire, const QString& cheminLog,
                                    const QList<LectureAdif::Enregistrement>& enregistrements,
                                    const ListeReferences::Index& references)
{
    // The journal is opened afresh from the file and lives only for this call.
    Journal journal;
    journal.ouvre(cheminLog);
    return ImportAdif::importe(repertoire, journal, nullptr, enregistrements, references);
}

ExportAdif::Resultat exporteAdif(const QString& repertoire, const QString& indicatifStation,
                                 Langues::Langue langue, const QString& version)
{
    Journal journal;
    journal.ouvre(FichierLog::chemin(repertoire, indicatifStation));
    return ExportAdif::exporte(journal, repertoire, indicatifStation, langue, version);
}
