/*
 * Offers the journal's writers to callers that have only the path of the log. Each function opens
 * a journal of its own, hands it to the matching method and returns that method's result; the
 * journal ends with the call, so nothing is kept between two writes.
 */
#include "core/log/EcrituresLog.h"

#include "core/log/Journal.h"
#include "core/platform/TextFile.h"

namespace EcrituresLog {

namespace {

// Runs a writer on the log read afresh: these free functions serve callers that hold no
// journal, and read the log each time.
Resultat surLeLog(const QString& cheminLog, const std::function<Resultat(Journal&)>& ecrit)
{
    Journal journal;
    // Any state but Ok ends here, an absent log included: the writer isn't run, and the caller
    // gets the failure Lecture with the path and the reason.
    if (journal.ouvre(cheminLog) != FichierLog::Lecture::Etat::Ok) {
        Resultat resultat;
        resultat.echec = Resultat::Echec::Lecture;
        resultat.fichier = cheminLog;
        resultat.raison = TextFile::describe(journal.erreur());
        return resultat;
    }
    return ecrit(journal);
}

} // namespace

Resultat reecrit(const QString& cheminLog, const QString& nomTemporaire,
                 const std::function<bool(QStringList&)>& transforme,
                 const Sauvegardes::Changement& changement)
{
    return surLeLog(cheminLog, [&](Journal& journal) {
        return journal.reecrit(nomTemporaire, transforme, changement);
    });
}

Resultat Ajoute_Ligne_Log(const QString& cheminLog, const QString& ligne)
{
    return surLeLog(cheminLog, [&](Journal& journal) { return journal.ajoute(ligne); });
}

Resultat Insere_Ligne_Chronologique(const QString& cheminLog, const QString& ligne)
{
    return surLeLog(cheminLog,
                    [&](Journal& journal) { return journal.insereChronologique(ligne); });
}

Resultat Remplace_Ligne_Log(const QString& cheminLog, int numero, const QString& itemAttendu,
                            const QString& nouvelle)
{
    // The log is read again at this call, so numero may no longer designate the line the caller
    // saw; itemAttendu goes with it to say which line was meant.
    return surLeLog(cheminLog, [&](Journal& journal) {
        return journal.remplace(numero, itemAttendu, nouvelle);
    });
}

Resultat Supprime_Ligne_Log(const QString& cheminLog, int numero, const QString& itemAttendu)
{
    return surLeLog(cheminLog,
                    [&](Journal& journal) { return journal.supprime(numero, itemAttendu); });
}

} // namespace EcrituresLog
