#include "core/platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Works out after the fact why an open failed, by looking at the path again. The order matters: a
// missing file is also unreadable, so existence is tested before permission.
FileError openError(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::NotFound;
    if (info.isDir())
        return FileError::AccessError;
    if (!info.isReadable())
        return FileError::PermissionDenied;
    return FileError::AccessError;
}

void syncDirectoryOf(const QString& path)
{
    // Makes the rename itself durable, not only the bytes it points at.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Files are read and written on other threads too (the day's copy): the observer is set and
// heard under a lock.
std::mutex& verrouObservateur()
{
    static std::mutex verrou;
    return verrou;
}

AccessObserver& observer()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static AccessObserver instance;
    return instance;
}

void observe(Access access, const QString& path)
{
    const std::lock_guard garde(verrouObservateur());
    if (observer())
        observer()(access, QFileInfo(path).absoluteFilePath());
}

QString translated(const char* text)
{
    // The context must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation.
    return QCoreApplication::translate("TextFile", text);
}

} // namespace

int errorNumber(FileError error)
{
    switch (error) {
    case FileError::None:
        return 0;
    case FileError::NotFound:
        return 53;
    case FileError::PermissionDenied:
        return 70;
    case FileError::AccessError:
        return 75;
    case FileError::IoError:
        return 57;
    }
    // Reached only by a value outside the enumeration, which is numbered like AccessError.
    return 75;
}

QString describe(FileError error)
{
    switch (error) {
    case FileError::None:
        return {};
    case FileError::NotFound:
        return translated(QT_TRANSLATE_NOOP("TextFile", "No such file"));
    case FileError::PermissionDenied:
        return translated(QT_TRANSLATE_NOOP("TextFile", "Permission denied"));
    case FileError::IoError:
        return translated(QT_TRANSLATE_NOOP("TextFile", "Input/output error"));
    case FileError::AccessError:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("TextFile", "Not a readable file"));
}

QString cause(int erreur)
{
    // The cases only mark their text for extraction; the lookup happens once, after the switch.
    // The default case returns directly, since strerror's text is no source string of ours and
    // comes in the locale's 8-bit encoding.
    const char* text = nullptr;
    switch (erreur) {
    case ENOSPC:
        text = QT_TRANSLATE_NOOP("TextFile", "No space left on device");
        break;
    case EDQUOT:
        text = QT_TRANSLATE_NOOP("TextFile", "Disk quota exceeded");
        break;
    case EFBIG:
        text = QT_TRANSLATE_NOOP("TextFile", "File too large");
        break;
    case EROFS:
        text = QT_TRANSLATE_NOOP("TextFile", "Read-only file system");
        break;
    case EACCES:
    case EPERM:
        text = QT_TRANSLATE_NOOP("TextFile", "Permission denied");
        break;
    case ENOENT:
        text = QT_TRANSLATE_NOOP("TextFile", "No such file or directory");
        break;
    case ENOTDIR:
        text = QT_TRANSLATE_NOOP("TextFile", "Not a directory");
        break;
    case EISDIR:
        text = QT_TRANSLATE_NOOP("TextFile", "Is a directory");
        break;
    case EEXIST:
        text = QT_TRANSLATE_NOOP("TextFile", "File exists");
        break;
    case EIO:
        text = QT_TRANSLATE_NOOP("TextFile", "Input/output error");
        break;
    case ELOOP:
        text = QT_TRANSLATE_NOOP("TextFile", "Too many levels of symbolic links");
        break;
    case ESTALE: // this program's own use: the file is no longer as the caller last saw it
        text = QT_TRANSLATE_NOOP("TextFile", "The file was changed meanwhile");
        break;
    case ENAMETOOLONG:
        text = QT_TRANSLATE_NOOP("TextFile", "File name too long");
        break;
    case EMFILE:
    case ENFILE:
        text = QT_TRANSLATE_NOOP("TextFile", "Too many open files");
        break;
    default:
        return QString::fromLocal8Bit(std::strerror(erreur));
    }
    return translated(text);
}

void setAccessObserver(AccessObserver newObserver)
{
    const std::lock_guard garde(verrouObservateur());
    observer() = std::move(newObserver);
}

ReadBytesResult readBytes(const QString& path)
{
    ReadBytesResult result;
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        result.error = FileError::AccessError;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = openError(path);
        return result;
    }
    // Reported once the file is open and before its content is read, so a read that then ends in
    // IoError has been reported too.
    observe(Access::Read, path);
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        // Drops what was read before the failure, so that a partial file is never taken for a
        // whole one.
        result.bytes.clear();
        result.error = FileError::IoError;
    }
    return result;
}

ReadTextResult readText(const QString& path)
{
    ReadTextResult result;
    const ReadBytesResult file = readBytes(path);
    result.error = file.error;
    if (file.ok())
        result.text = decode(file.bytes);
    return result;
}

ReadResult readLines(const QString& path)
{
    const ReadBytesResult file = readBytes(path);
    // On failure the list is empty, as it is for an empty file; only the error tells the two
    // apart.
    return {file.ok() ? decodeLines(file.bytes) : QStringList(), file.error};
}

namespace {

// The file a path names once its symbolic links are followed (it may not exist yet); empty when
// the links go round in circles.
QString finalTarget(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    // The bound is what ends a circle. A path behind 39 links is still resolved, on the last pass;
    // a chain of 40 gives the empty result, which the constructor turns into ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return {};
}

// Writes are gathered up to this size before they go to the system.
constexpr qsizetype kBuffer = qsizetype(64) * 1024;

} // namespace

AtomicRewrite::AtomicRewrite(QString targetPath, QString temporaryPath)
    : m_target(std::move(targetPath)), m_temporary(std::move(temporaryPath))
{
    const QString target = finalTarget(m_target);
    if (target.isEmpty()) {
        m_erreur = ELOOP;
    } else if (target != QFileInfo(m_target).absoluteFilePath()) {
        // A link: the new file must be renamed in the folder of the file it points to.
        m_target = target;
        // Only the folder changes, the temporary name is kept: with a target a/log linked to
        // b/log, a/log.tmp becomes b/log.tmp. rename() cannot cross file systems, so both must sit
        // together.
        m_temporary = QFileInfo(target).absolutePath() + u'/' + QFileInfo(m_temporary).fileName();
    }
}

AtomicRewrite::~AtomicRewrite()
{
    // A writer dropped without a successful commit() leaves no temporary file behind. After a
    // failed commit() this runs a second time and finds nothing left to do.
    if (!m_committed)
        abandon();
}

void AtomicRewrite::fail(int erreur)
{
    // Later failures are often consequences of the first, so they don't replace it. Zero becomes
    // EIO because m_erreur == 0 means that all is well.
    if (m_erreur == 0)
        m_erreur = erreur != 0 ? erreur : EIO;
}

bool AtomicRewrite::open()
{
    if (m_erreur != 0)
        return false;
    const QByteArray temporary = QFile::encodeName(m_temporary);
    // Exclusive creation never follows a link. A name already taken (a crash's leftover, or a
    // link planted there) is removed, not written through; a third refusal means someone keeps
    // putting it back.
    for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
        m_fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (m_fd >= 0)
            break;
        if (errno != EEXIST) {
            fail(errno);
            return false;
        }
        // ENOENT is accepted: the name went away by itself between the two calls, and the next
        // attempt can create it.
        if (::unlink(temporary.constData()) != 0 && errno != ENOENT) {
            fail(errno);
            return false;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST);
        return false;
    }
    // From here on abandon() may unlink the temporary name; before, the file bearing it was not
    // ours.
    m_created = true;
    // The new file keeps the mode of the one it replaces (a private log stays private).
    struct stat old;
    if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Only a privileged process may give a file away; the mode is what matters.
        }
        // Comes after fchown, which may clear the set-user-ID and set-group-ID bits. With no
        // regular file to replace, the mode stays 0666 less the umask.
        if (::fchmod(m_fd, old.st_mode & 07777) != 0) {
            fail(errno);
            return false;
        }
    }
    m_buffer.reserve(kBuffer);
    return true;
}

void AtomicRewrite::writeAll(const char* data, qsizetype size)
{
    // write() may take fewer bytes than asked: if 4096 of 65536 go through, the loop goes on with
    // the remaining 61440. An interrupted call is repeated with nothing advanced.
    while (m_erreur == 0 && size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        } else if (written == 0) {
            // No progress and no errno value: without a failure here the loop could turn forever.
            fail(EIO);
        } else {
            data += written;
            size -= written;
        }
    }
}

void AtomicRewrite::flushBuffer()
{
    if (m_fd >= 0)
        writeAll(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
}

void AtomicRewrite::writeLine(QStringView line)
{
    if (m_erreur != 0 || m_fd < 0)
        return;
    // appendEncoded must stay the left operand: once m_readsBack is false, the other order would
    // skip the call and lose the line's text.
    m_readsBack = appendEncoded(m_buffer, line) && m_readsBack;
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kBuffer)
        flushBuffer();
}

void AtomicRewrite::writeLineBytes(QByteArrayView line)
{
    if (m_erreur != 0 || m_fd < 0)
        return;
    m_buffer.append(line.data(), line.size());
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kBuffer)
        flushBuffer();
}

void AtomicRewrite::writeBytes(const QByteArray& bytes)
{
    if (m_erreur != 0 || m_fd < 0)
        return;
    // Buffered lines go out first, because the bytes bypass the buffer and would otherwise land
    // ahead of them.
    flushBuffer();
    writeAll(bytes.constData(), bytes.size());
}

bool AtomicRewrite::sync()
{
    // commit() calls sync() again, so a second call only repeats the outcome of the first.
    if (m_synced)
        return m_erreur == 0;
    m_synced = true;
    if (m_fd < 0)
        fail(EBADF); // never opened: the failure of open() is kept first
    flushBuffer();
    if (m_erreur == 0 && ::fsync(m_fd) != 0)
        fail(errno);
    if (m_fd >= 0) {
        // close() can report a write error that came late, so its result counts before the rename.
        if (::close(m_fd) != 0)
            fail(errno);
        // Makes later writeLine and writeBytes calls do nothing, and keeps abandon() from closing
        // the descriptor twice.
        m_fd = -1;
    }
    return m_erreur == 0;
}

WriteResult AtomicRewrite::commit()
{
    // The content must be on disk before the rename; otherwise a crash could leave the new name on
    // missing data.
    sync();
    // rename() replaces the target in one step; the target is never deleted first.
    if (m_erreur == 0 && std::rename(QFile::encodeName(m_temporary).constData(),
                                     QFile::encodeName(m_target).constData()) != 0)
        fail(errno);
    if (m_erreur != 0) {
        WriteResult result{false, cause(m_erreur), m_erreur, {}};
        abandon();
        return result;
    }
    // Its failure is not reported: the target already holds the new content by then.
    syncDirectoryOf(m_target);
    m_committed = true;
    observe(Access::Write, m_target);
    return {};
}

void AtomicRewrite::abandon()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Only a file this writer created goes: never something that was there before.
    if (m_created)
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_created = false;
}

WriteResult rewrite(const QString& targetPath, const QString& temporaryPath,
                    const QStringList& lines, bool* linesReadBack)
{
    AtomicRewrite writer(targetPath, temporaryPath);
    // When open() fails the lines are skipped, and commit() still returns open()'s reason.
    if (writer.open()) {
        for (const QString& line : lines)
            writer.writeLine(line);
    }
    // Starts out true, so an empty list gives true; lines after a write failure are not examined.
    if (linesReadBack)
        *linesReadBack = writer.linesReadBack();
    return writer.commit();
}

WriteResult rewriteBytes(const QString& targetPath, const QString& temporaryPath,
                         const QByteArray& bytes)
{
    AtomicRewrite writer(targetPath, temporaryPath);
    if (writer.open())
        writer.writeBytes(bytes);
    return writer.commit();
}

namespace {

// Opens an existing regular file for writing, checking that it has the size the caller knows.
// Returns the descriptor, or -1 with `erreur` set.
int openKnown(const QString& path, qint64 expectedSize, int flags, int& erreur)
{
    // The checks below use this descriptor rather than the path, so they concern the very file
    // that will be written, even if the path is renamed meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | flags);
    if (fd < 0) {
        erreur = errno;
        return -1;
    }
    struct stat etat;
    if (::fstat(fd, &etat) != 0) {
        erreur = errno;
    } else if (!S_ISREG(etat.st_mode)) {
        erreur = EISDIR;
    } else if (qint64(etat.st_size) != expectedSize) {
        erreur = ESTALE; // changed since the caller last saw it: not ours to extend or cut
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Returns 0 or an errno value. The fsync makes the new length durable as well.
int cutBack(int fd, qint64 length)
{
    while (::ftruncate(fd, off_t(length)) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

WriteResult append(const QString& path, qint64 expectedSize, const QByteArray& bytes)
{
    int erreur = 0;
    const int fd = openKnown(path, expectedSize, O_APPEND, erreur);
    if (fd < 0)
        return {false, cause(erreur), erreur, {}};
    const char* data = bytes.constData();
    qsizetype reste = bytes.size();
    // If 30 of 50 bytes reach a file of 100 before an error, it is 130 long and is cut back to 100
    // below. Empty input writes nothing but is still synced and reported.
    while (erreur == 0 && reste > 0) {
        const ssize_t written = ::write(fd, data, size_t(reste));
        if (written < 0) {
            if (errno != EINTR)
                erreur = errno;
        } else if (written == 0) {
            erreur = EIO;
        } else {
            data += written;
            reste -= written;
        }
    }
    if (erreur == 0 && ::fsync(fd) != 0)
        erreur = errno;
    if (erreur != 0) {
        // Whatever part of the line reached the file goes: the file is as it was.
        cutBack(fd, expectedSize);
        ::close(fd);
        return {false, cause(erreur), erreur, {}};
    }
    if (::close(fd) != 0)
        return {false, cause(errno), errno, {}};
    observe(Access::Write, path);
    return {};
}

WriteResult truncate(const QString& path, qint64 expectedSize, qint64 length)
{
    int erreur = 0;
    const int fd = openKnown(path, expectedSize, 0, erreur);
    if (fd < 0)
        return {false, cause(erreur), erreur, {}};
    // length must lie between 0 and expectedSize: ftruncate given a greater length extends the
    // file with zero bytes.
    erreur = cutBack(fd, length);
    if (::close(fd) != 0 && erreur == 0)
        erreur = errno;
    if (erreur != 0)
        return {false, cause(erreur), erreur, {}};
    observe(Access::Write, path);
    return {};
}

QByteArray lastBytes(const QString& path, qint64 size, int count)
{
    // With size 10 and count 4, reading starts at 6; with size 3 it starts at 0 and gives 3 bytes.
    // A size of 0 returns without opening the file.
    const qint64 debut = std::max<qint64>(0, size - count);
    QByteArray octets(qsizetype(size - debut), Qt::Uninitialized);
    if (octets.isEmpty())
        return octets;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t lus = ::pread(fd, octets.data(), size_t(octets.size()), off_t(debut));
    ::close(fd);
    // A short read means the file no longer has the given size; the uninitialised rest of the
    // array must not get out.
    if (lus != octets.size())
        return {};
    return octets;
}

bool createIfMissing(const QString& path)
{
    // Needed because opening with WriteOnly alone empties an existing file. A directory at this
    // path counts as existing too.
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace TextFile
