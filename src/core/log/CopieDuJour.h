#pragma once

#include "core/platform/TextFile.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <future>

// The day's copy of the log (Sauvegardes::copieDuJour), made on a thread of its own while the
// program goes on: at start the list is filled and the operator may log a QSO at once. The work
// only reads the log and writes the copy's own files; the journal's lines stay the interface
// thread's. Its end is looked at now and then on the calling thread, which hears `finie` there.
class CopieDuJour final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CopieDuJour)

public:
    explicit CopieDuJour(QObject* parent = nullptr);
    // Waits for a copy under way: it is never cut off half written.
    ~CopieDuJour() override;

    // Starts the copy of that day of that log, made of `octetsLus` when given (the bytes the
    // journal read the log from: Journal::prendsOctetsLus); a copy under way is waited for
    // first.
    void lance(const QString& cheminLog, const QDate& aujourdhui, QByteArray octetsLus = {});
    // Waits for the copy under way, if any, and tells its end.
    void attends();
    [[nodiscard]] bool enCours() const { return m_travail.valid(); }

signals:
    void finie(const TextFile::WriteResult& resultat);

private:
    void regarde();

    std::future<TextFile::WriteResult> m_travail;
    QTimer m_regard;
};
