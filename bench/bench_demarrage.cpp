// Start-up of zep_tkvl up to its list filled and idle, on an empty, a 9,999-line and a 99,999-line
// log, beside the same start of a minimal Qt Widgets program that reads and lists the same log
// and of one that also builds the main window's menus and captions (fenetre_memes_libelles),
// measured in the same run. Each start is a child process on an X display, as the operator
// meets it (an Xvfb the bench starts, where the GL stack a start loads shows; offscreen, and
// said so in the rows' label, when Xvfb cannot be started), with its own data and settings
// folders: wall time to "idle", CPU time and peak resident memory of the whole run, taken from
// wait4(). The program's rows also give their ratio to the minimal program's median.

#include "LogBench.h"
#include "core/platform/SettingsStore.h"
#include "core/station/Reglages.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Mesure
{
    double mur = 0;     // seconds to "idle"
    double cpu = 0;     // seconds, user + system, of the whole run
    double memoire = 0; // peak resident set, MiB
};

// The folders of one log size: the data folder with the log, and settings naming its station.
struct Dossiers
{
    QTemporaryDir donnees;
    QTemporaryDir config;
    QString log;
};

Dossiers& dossiersPour(int lignes)
{
    static std::map<int, std::unique_ptr<Dossiers>> tous;
    auto& d = tous[lignes];
    if (!d) {
        d = std::make_unique<Dossiers>();
        SettingsStore store(d->config.path());
        Reglages reglages(store);
        reglages.setIndicatifStation(QStringLiteral("F6ABC"));
        d->log = d->donnees.filePath(QStringLiteral("F6ABC_TKVL.log"));
        ecritFichierBench(d->log, contenuLogBench(lignes));
    }
    return *d;
}

// The X display the starts run on, started once for the whole run; empty when there is none.
std::string affichage()
{
    static const std::string nom = [] {
        int tube[2];
        if (pipe2(tube, O_CLOEXEC) != 0)
            return std::string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{"Xvfb", "-displayfd",   "1",         "-screen",
                                      "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int erreur = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        std::string lu;
        char c = 0;
        while (erreur == 0 && lu.size() < 16 && ::read(tube[0], &c, 1) == 1 && c != '\n')
            lu += c;
        ::close(tube[0]);
        if (erreur != 0 || c != '\n' || lu.empty())
            return std::string();
        // Ended with the bench: a display left behind would hold its number.
        static const pid_t serveur = pid;
        std::atexit([] {
            ::kill(serveur, SIGTERM);
            ::waitpid(serveur, nullptr, 0);
        });
        return ":" + lu;
    }();
    return nom;
}

double secondes(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Starts the program, waits for its "idle", closes its input and reaps it.
bool demarre(const std::vector<std::string>& arguments, const std::string& config, Mesure& m)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
            v.rfind("DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    if (const std::string ecran = affichage(); !ecran.empty()) {
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=" + ecran);
    } else {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    }
    env.push_back("XDG_CONFIG_HOME=" + config);
    std::vector<char*> envp;
    for (auto& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int sortie[2];
    int entree[2];
    if (pipe2(sortie, O_CLOEXEC) != 0 || pipe2(entree, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(entree[0]);
    ::close(sortie[1]);
    bool pret = false;
    if (erreur == 0) {
        std::string lu;
        char tampon[256];
        ssize_t n = 0;
        while (lu.find("idle\n") == std::string::npos &&
               (n = ::read(sortie[0], tampon, sizeof tampon)) > 0)
            lu.append(tampon, size_t(n));
        pret = lu.find("idle\n") != std::string::npos;
    }
    m.mur = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    ::close(entree[1]); // the program ends on it
    ::close(sortie[0]);
    if (erreur != 0)
        return false;
    int statut = 0;
    rusage usage{};
    if (::wait4(pid, &statut, 0, &usage) != pid)
        return false;
    m.cpu = secondes(usage.ru_utime) + secondes(usage.ru_stime);
    m.memoire = double(usage.ru_maxrss) / 1024.0;
    return pret && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// The baselines' starts per log size, for the ratios of the program's rows: the minimal
// program, and the one with the main window's captions.
std::map<int, std::vector<Mesure>> minimales;
std::map<int, std::vector<Mesure>> memesLibelles;

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void rapporte(benchmark::State& state, const std::vector<Mesure>& mesures)
{
    state.SetLabel(affichage().empty() ? "offscreen (no Xvfb)" : "X display");
    std::vector<double> mur, cpu, memoire;
    for (const Mesure& m : mesures) {
        mur.push_back(m.mur);
        cpu.push_back(m.cpu);
        memoire.push_back(m.memoire);
    }
    state.counters["wall_ms"] = mediane(mur) * 1000;
    state.counters["cpu_ms"] = mediane(cpu) * 1000;
    state.counters["peak_MiB"] = mediane(memoire);
}

// A baseline program's starts on that log, kept for the ratios of the program's rows.
void baseline(benchmark::State& state, const char* programme,
              std::map<int, std::vector<Mesure>>& gardees)
{
    const int lignes = int(state.range(0));
    Dossiers& d = dossiersPour(lignes);
    auto& mesures = gardees[lignes];
    mesures.clear();
    for (auto _ : state) {
        Mesure m;
        if (!demarre({programme, d.log.toStdString()}, d.config.path().toStdString(), m)) {
            state.SkipWithError("the baseline program did not start");
            break;
        }
        state.SetIterationTime(m.mur);
        mesures.push_back(m);
    }
    rapporte(state, mesures);
}

void DemarrageFenetreMinimale(benchmark::State& state)
{
    baseline(state, FENETRE_MINIMALE, minimales);
}

void DemarrageFenetreMemesLibelles(benchmark::State& state)
{
    baseline(state, FENETRE_MEMES_LIBELLES, memesLibelles);
}

// The program's medians against a baseline's, as counters named after it.
void ratios(benchmark::State& state, const std::vector<Mesure>& mesures,
            const std::vector<Mesure>& base, const std::string& nom)
{
    if (base.empty() || mesures.empty())
        return;
    const auto medianes = [](const std::vector<Mesure>& v) {
        std::vector<double> mur, cpu, mem;
        for (const Mesure& m : v) {
            mur.push_back(m.mur);
            cpu.push_back(m.cpu);
            mem.push_back(m.memoire);
        }
        return Mesure{mediane(mur), mediane(cpu), mediane(mem)};
    };
    const Mesure a = medianes(mesures);
    const Mesure b = medianes(base);
    state.counters["wall_x_" + nom] = a.mur / b.mur;
    state.counters["cpu_x_" + nom] = a.cpu / b.cpu;
    state.counters["peak_x_" + nom] = a.memoire / b.memoire;
}

void DemarrageZepTkvl(benchmark::State& state)
{
    const int lignes = int(state.range(0));
    Dossiers& d = dossiersPour(lignes);
    std::vector<Mesure> mesures;
    for (auto _ : state) {
        Mesure m;
        if (!demarre({ZEP_TKVL, "--data-dir", d.donnees.path().toStdString(), "--quit-when-idle"},
                     d.config.path().toStdString(), m)) {
            state.SkipWithError("zep_tkvl did not start");
            break;
        }
        state.SetIterationTime(m.mur);
        mesures.push_back(m);
    }
    rapporte(state, mesures);
    ratios(state, mesures, minimales[lignes], "minimal");
    ratios(state, mesures, memesLibelles[lignes], "captions");
}

// Each size: the baseline first, then the program, so that each ratio is of the same run.
void tailles(benchmark::internal::Benchmark* b)
{
    b->ArgName("lines")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
}

} // namespace

BENCHMARK(DemarrageFenetreMinimale)->Apply(tailles)->Arg(0);
BENCHMARK(DemarrageFenetreMemesLibelles)->Apply(tailles)->Arg(0);
BENCHMARK(DemarrageZepTkvl)->Apply(tailles)->Arg(0);
BENCHMARK(DemarrageFenetreMinimale)->Apply(tailles)->Arg(9999);
BENCHMARK(DemarrageFenetreMemesLibelles)->Apply(tailles)->Arg(9999);
BENCHMARK(DemarrageZepTkvl)->Apply(tailles)->Arg(9999);
BENCHMARK(DemarrageFenetreMinimale)->Apply(tailles)->Arg(99999);
BENCHMARK(DemarrageFenetreMemesLibelles)->Apply(tailles)->Arg(99999);
BENCHMARK(DemarrageZepTkvl)->Apply(tailles)->Arg(99999);

BENCHMARK_MAIN();
