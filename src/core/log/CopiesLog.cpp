/*
 * Finds the copies kept for a log, describes them for a choice and puts one back. A file belongs
 * to the log by its name alone; its date comes from that name or from the file system, and its
 * number of QSOs from counting lines. Restoring copies bytes, without reading them as text, so the
 * encoding and the line ends stay as they were.
 */
#include "core/log/CopiesLog.h"

#include "core/log/EcrituresLog.h"
#include "core/log/Sauvegardes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace CopiesLog {

namespace {

// Lines of the file: its line ends, and a last line without one.
qsizetype nombreLignes(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return 0;
    qsizetype lignes = 0;
    // Starting as if after a line end makes an empty file count 0 lines. The value is kept from
    // one block to the next, so a CR LF cut between two blocks still counts once.
    char precedent = '\n';
    while (!fichier.atEnd()) {
        const QByteArray bloc = fichier.read(1 << 20);
        if (bloc.isEmpty())
            break;
        for (qsizetype i = 0; i < bloc.size(); ++i) {
            const char c = bloc[i];
            // CR LF counts once, a lone CR or LF once.
            if (c == '\n' ? precedent != '\r' : c == '\r')
                ++lignes;
            precedent = c;
        }
    }
    // "A", CR, LF, "B" gives 1 for the CR, nothing for the LF, and 1 here for the unfinished line:
    // 2.
    if (precedent != '\n' && precedent != '\r')
        ++lignes;
    return lignes;
}

} // namespace

QList<Copie> liste(const QString& cheminLog)
{
    const QDir dossier(Sauvegardes::dossier(cheminLog));
    const QString base = QFileInfo(cheminLog).completeBaseName();
    // <log>_<yyyy-mm-dd>.log for a daily copy, <log>.annuler.<n>.log or <log>.retablir.<n>.log
    // for a version.
    const QRegularExpression forme(
        QStringLiteral("^%1(?:_(\\d{4}-\\d{2}-\\d{2})|\\.(?:annuler|retablir)\\.\\d+)\\.log$")
            .arg(QRegularExpression::escape(base)));
    QList<Copie> copies;
    // The wildcard also lets in logs whose names merely begin alike; the expression then decides.
    for (const QFileInfo& info :
         dossier.entryInfoList({base + QStringLiteral("*.log")}, QDir::Files | QDir::Readable)) {
        const QRegularExpressionMatch trouve = forme.match(info.fileName());
        if (!trouve.hasMatch())
            continue;
        Copie copie;
        copie.chemin = info.absoluteFilePath();
        // A version has no date in its name, so the capture is empty and the date invalid: its
        // last modification is taken instead.
        const QDate jour = QDate::fromString(trouve.captured(1), Qt::ISODate);
        copie.date = jour.isValid() ? jour.startOfDay() : info.lastModified();
        copie.nombreQso = nombreLignes(copie.chemin);
        copies.append(copie);
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copie& a, const Copie& b) { return a.date > b.date; });
    return copies;
}

QString description(const Copie& copie)
{
    // Midnight stands for a daily copy, which has a day but no hour to show.
    const bool jour = copie.date.time() == QTime(0, 0);
    return copie.date.toString(jour ? QStringLiteral("dd/MM/yyyy")
                                    : QStringLiteral("dd/MM/yyyy HH:mm")) +
           QStringLiteral("   %1 QSO   %2")
               .arg(copie.nombreQso)
               .arg(QFileInfo(copie.chemin).fileName());
}

TextFile::WriteResult restaure(const Copie& copie, const QString& cheminLog)
{
    QFile fichier(copie.chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {false, fichier.errorString()};
    // The copy is read whole and checked before the log is touched: a read error leaves the log as
    // it is.
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return {false, fichier.errorString()};
    return TextFile::rewriteBytes(
        cheminLog, QFileInfo(cheminLog).absolutePath() + u'/' + EcrituresLog::Temporaire, octets);
}

} // namespace CopiesLog
