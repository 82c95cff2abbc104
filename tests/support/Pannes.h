#pragma once

// Faults of the file system, made without any privilege or mount, for the tests of the writers.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// A disk that fills up: while it lives, no file of the process grows past `octets` bytes; a
// write beyond fails part way with EFBIG, as a full disk fails with ENOSPC.
class DisquePlein final
{
public:
    explicit DisquePlein(rlim_t octets)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // else the signal ends the process
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        struct rlimit limite = m_avant;
        limite.rlim_cur = octets;
        m_pose = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DisquePlein()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;
    [[nodiscard]] bool pose() const { return m_pose; }

private:
    struct rlimit m_avant
    {
    };
    void (*m_signal)(int) = SIG_DFL;
    bool m_pose = false;
};

// File modes obeyed even by root: while it lives, the calling thread sets aside the capabilities
// that pass over them, so that a folder without write permission refuses every write.
class ModesRespectes final
{
public:
    ModesRespectes()
    {
        if (::geteuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_entete, m_avant) != 0)
            return;
        __user_cap_data_struct sans[2];
        std::memcpy(sans, m_avant, sizeof sans);
        sans[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_retires = ::syscall(SYS_capset, &m_entete, sans) == 0;
    }
    ~ModesRespectes()
    {
        if (m_retires)
            ::syscall(SYS_capset, &m_entete, m_avant);
    }
    ModesRespectes(const ModesRespectes&) = delete;
    ModesRespectes& operator=(const ModesRespectes&) = delete;
    // True when writes are now refused by the modes (always true for an ordinary user).
    [[nodiscard]] bool actif() const { return ::geteuid() != 0 || m_retires; }

private:
    __user_cap_header_struct m_entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_avant[2]{};
    bool m_retires = false;
};

// Every file under a folder with its bytes, by path relative to the folder.
inline QMap<QString, QByteArray> instantane(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile fichier(chemin);
        fichier.open(QIODevice::ReadOnly);
        fichiers.insert(chemin.mid(dossier.size()), fichier.readAll());
    }
    return fichiers;
}
