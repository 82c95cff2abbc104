#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

// Writes a bench's data file, or ends the run.
inline void ecritFichierBench(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        qFatal("cannot write the bench files");
}

// The log the benches share: 9,999 QSO lines with accented names, written once per run.
inline QString logBench()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("F6ABC_TKVL.log"));
        QFile fichier(c);
        if (!fichier.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench log");
        for (int i = 1; i <= 9999; ++i) {
            const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
            fichier.write(indicatif.leftJustified(12) +
                          " 75 J\xC9R\xD4ME          RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
                          "\xC9GLISE SAN ORTELIO             *\r\n");
        }
        return c;
    }();
    return chemin;
}

// A log of that many QSO lines, the lines of logBench(), for the benches that need other sizes.
inline QByteArray contenuLogBench(int lignes)
{
    QByteArray contenu;
    contenu.reserve(qsizetype(lignes) * 108);
    for (int i = 1; i <= lignes; ++i) {
        const QByteArray indicatif = "F" + QByteArray::number(i) + "ABC";
        contenu += indicatif.leftJustified(12) +
                   " 75 J\xC9R\xD4ME          RZ3274 25/12/22 14:05 SSB 14 Mhz  59  59  "
                   "\xC9GLISE SAN ORTELIO             *\r\n";
    }
    return contenu;
}

// The CPU time the whole process has spent so far, every thread's (those ended too), in ms.
inline double cpuDuProcessusMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The CPU of every thread of the process over the timed part of each iteration, reported as the
// counter "cpu_ms" (per iteration): Google Benchmark's own CPU time is the calling thread's only.
class CpuDuProcessus
{
public:
    void demarre() { m_debut = cpuDuProcessusMs(); }
    void arrete() { m_total += cpuDuProcessusMs() - m_debut; }
    void rapporte(benchmark::State& state) const
    {
        state.counters["cpu_ms"] = benchmark::Counter(m_total, benchmark::Counter::kAvgIterations);
    }

private:
    double m_debut = 0;
    double m_total = 0;
};
