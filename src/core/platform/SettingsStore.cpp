#include "core/platform/SettingsStore.h"

#include "core/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/resource.h>

namespace {

// QSettings says that a write failed, not why: the likely cause, from the file it was writing.
int causeEchecQSettings(const QString& fichier)
{
    struct rlimit limite;
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
        return EFBIG;
    const QStorageInfo disque(QFileInfo(fichier).absolutePath());
    if (disque.isValid() && disque.bytesAvailable() == 0)
        return ENOSPC;
    if (disque.isValid() && disque.isReadOnly())
        return EROFS;
    return EIO;
}

} // namespace

SettingsStore::SettingsStore(QString root) : m_root(std::move(root))
{
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName(const QString& application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

namespace {

QHash<QString, QVariant> toutes(const QSettings& settings)
{
    QHash<QString, QVariant> valeurs;
    for (const QString& cle : settings.allKeys())
        valeurs.insert(cle, settings.value(cle));
    return valeurs;
}

} // namespace

const SettingsStore::Valeurs& SettingsStore::valeurs(const QString& application) const
{
    auto it = m_valeurs.find(application);
    if (it == m_valeurs.end()) {
        const QSettings fichier(fileName(application), QSettings::IniFormat);
        it = m_valeurs.emplace(application, toutes(fichier)).first;
    }
    return it->second;
}

QString SettingsStore::value(const QString& application, const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    return valeurs(application).value(section + u'/' + key, defaultValue).toString();
}

namespace {

// The spelling QSettings gives a section or key name in an INI file, for the names whose
// spelling is plain to predict; null for the others (a '/' nests groups, "General" is renamed).
QByteArray nomEcrit(const QString& nom)
{
    if (nom.isEmpty() || nom.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray ecrit;
    for (const QChar c : nom) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.') {
            ecrit += char(u);
        } else if (u == '/' || u > 0xFF) {
            return {};
        } else {
            ecrit += '%';
            ecrit += kHex[u / 16];
            ecrit += kHex[u % 16];
        }
    }
    return ecrit;
}

// The spelling QSettings gives a value, for values of plain characters (no escapes, comment
// or type marks); null for the others. A blank at either end, or an '=', puts the value in
// quotes.
QByteArray valeurEcrite(const QString& valeur)
{
    if (valeur.trimmed().isEmpty())
        return {};
    for (const QChar c : valeur) {
        const char16_t u = c.unicode();
        const bool sure = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                          (u >= '0' && u <= '9') || QStringView(u" _.:/+-()=").contains(c);
        if (!sure)
            return {};
    }
    const QByteArray latin1 = valeur.toLatin1();
    const bool guillemets =
        valeur.front() == u' ' || valeur.back() == u' ' || valeur.contains(u'=');
    return guillemets ? '"' + latin1 + '"' : latin1;
}

// Whether the settings file's bytes hold exactly this value for this section and key. Only a
// plain, unambiguous spelling counts (one line for the key, the value as QSettings would write
// it); anything else answers no, and the value is then written as usual.
bool contientDeja(const QByteArray& octets, const QString& section, const QString& key,
                  const QString& value)
{
    const QByteArray entete = nomEcrit(section);
    const QByteArray cle = nomEcrit(key);
    const QByteArray attendue = valeurEcrite(value);
    if (entete.isNull() || cle.isNull() || attendue.isNull())
        return false;
    bool dansLaSection = false;
    int trouvees = 0;
    bool egale = false;
    for (const QByteArray& brute : octets.split('\n')) {
        const QByteArray ligne = brute.trimmed();
        if (ligne.startsWith('[')) {
            dansLaSection = ligne == '[' + entete + ']';
            continue;
        }
        if (!dansLaSection)
            continue;
        const qsizetype egal = ligne.indexOf('=');
        if (egal < 0 || ligne.left(egal).trimmed() != cle)
            continue;
        ++trouvees;
        egale = ligne.mid(egal + 1).trimmed() == attendue;
    }
    return trouvees == 1 && egale;
}

} // namespace

void SettingsStore::setValue(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    // Every write is a full durable rewrite, so a value the file already holds is not written
    // again. The file is read now rather than trusting the values kept in memory: another copy
    // of the program, or the operator, may have changed it since.
    QFile surDisque(fileName(application));
    if (surDisque.open(QIODevice::ReadOnly)) {
        const QByteArray octets = surDisque.readAll();
        if (surDisque.error() == QFileDevice::NoError &&
            contientDeja(octets, section, key, value)) {
            const auto connues = m_valeurs.find(application);
            if (connues != m_valeurs.end())
                connues->second.insert(section + u'/' + key, value);
            return;
        }
    }

    Valeurs nouvelles;
    const QString raison = ecrit(application, section, key, value, nouvelles);
    if (!raison.isNull()) {
        if (m_surEchec)
            m_surEchec(fileName(application), raison);
        return;
    }
    m_valeurs[application] = std::move(nouvelles);
}

QString SettingsStore::ecrit(const QString& application, const QString& section, const QString& key,
                             const QString& value, Valeurs& nouvelles)
{
    // QSettings replaces its file with whatever it managed to write and reports no error when the
    // disk is full: it only builds the new content, on a copy away from the real file, which then
    // takes the file's place through the atomic rewrite of the data files.
    const QString fichier = fileName(application);
    QByteArray octets;
    if (QFileInfo::exists(fichier)) {
        QFile ancien(fichier);
        if (!ancien.open(QIODevice::ReadOnly))
            return TextFile::cause(EACCES);
        octets = ancien.readAll();
    }

    QTemporaryDir brouillon;
    if (!brouillon.isValid())
        return brouillon.errorString();
    const QString copie = brouillon.filePath(QStringLiteral("reglages.conf"));
    if (!octets.isEmpty()) {
        const TextFile::WriteResult ecrit =
            TextFile::rewriteBytes(copie, copie + QStringLiteral(".tmp"), octets);
        if (!ecrit.ok())
            return ecrit.message;
    }
    {
        QSettings nouveau(copie, QSettings::IniFormat);
        nouveau.beginGroup(section);
        nouveau.setValue(key, value);
        nouveau.endGroup();
        nouveau.sync();
        if (nouveau.status() != QSettings::NoError)
            return TextFile::cause(causeEchecQSettings(copie));
        nouvelles = toutes(nouveau);
    }
    QFile lu(copie);
    if (!lu.open(QIODevice::ReadOnly))
        return TextFile::cause(EIO);
    const QByteArray contenu = lu.readAll();
    if (contenu.isEmpty()) // it holds at least the key just written
        return TextFile::cause(EIO);

    if (!QDir().mkpath(QFileInfo(fichier).absolutePath()))
        return TextFile::cause(QFileInfo(QFileInfo(fichier).absolutePath()).exists() ? ENOTDIR
                                                                                     : EACCES);
    const TextFile::WriteResult remplace =
        TextFile::rewriteBytes(fichier, fichier + QStringLiteral(".tmp"), contenu);
    return remplace.ok() ? QString() : remplace.message;
}
