#include "core/platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

constexpr const char* kCodec = "windows-1252";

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

AccessObserver& observer()
{
    static AccessObserver instance;
    return instance;
}

void observe(Access access, const QString& path)
{
    if (observer())
        observer()(access, QFileInfo(path).absoluteFilePath());
}

QString translated(const char* text)
{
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

namespace {

// A character Windows-1252 does not hold as it is: beyond Latin-1, or a C1 control.
constexpr bool notHeld(char16_t u)
{
    return u > 0xFF || (u >= 0x80 && u < 0xA0);
}

#ifdef __SSE2__
// Of eight characters, the lanes beyond Latin-1 (not zero once the low byte is masked off) or in
// the C1 controls: those Windows-1252 does not hold as they are.
inline __m128i notHeld8(__m128i v)
{
    const __m128i beyond =
        _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(qint16(0xFF00))), _mm_setzero_si128());
    return _mm_or_si128(
        _mm_andnot_si128(beyond, _mm_set1_epi16(-1)),
        _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(qint16(0xFFE0))), _mm_set1_epi16(0x0080)));
}

// Of eight characters, the lanes holding a CR or a LF.
inline __m128i lineEnds8(__m128i v)
{
    return _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(0x000D)),
                        _mm_cmpeq_epi16(v, _mm_set1_epi16(0x000A)));
}
#endif

// Whether any character is beyond Latin-1 or a C1 control; with `lineEnds`, a CR or LF too.
// Eight characters at a time where the processor has SSE2 (every x86-64 has it).
template <bool lineEnds> bool anyOutside(QStringView text)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i out = notHeld8(v);
        if constexpr (lineEnds)
            out = _mm_or_si128(out, lineEnds8(v));
        if (_mm_movemask_epi8(out) != 0)
            return true;
    }
#endif
    for (; i < n; ++i) {
        const char16_t u = p[i];
        if (notHeld(u) || (lineEnds && (u == u'\r' || u == u'\n')))
            return true;
    }
    return false;
}

// Bytes 0x80-0x9F, where Windows-1252 differs from Latin-1.
bool anyC1(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i mask = _mm_set1_epi8(char(0xE0));
    const __m128i c1 = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, mask), c1)) != 0)
            return true;
    }
#endif
    for (; i < n; ++i) {
        if ((quint8(p[i]) & 0xE0) == 0x80)
            return true;
    }
    return false;
}

// What narrowing a text found: every character held as it is, some of them line ends, or a
// character Windows-1252 does not hold as it is (the narrowing then stopped there).
enum class Narrowed
{
    AsIs,
    LineEnds,
    NotHeld,
};

// Text narrowed to one byte a character at `out`, checked in the same pass: a line is read once.
Narrowed narrowChecked(QStringView text, char* out)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool lineEnds = false;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i found = zero;
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8));
        if (_mm_movemask_epi8(_mm_or_si128(notHeld8(a), notHeld8(b))) != 0)
            return Narrowed::NotHeld;
        found = _mm_or_si128(found, _mm_or_si128(lineEnds8(a), lineEnds8(b)));
        // Every character is below 0x100: packing with saturation keeps each as it is.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
    if (i + 8 <= n) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(notHeld8(a)) != 0)
            return Narrowed::NotHeld;
        found = _mm_or_si128(found, lineEnds8(a));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, zero));
        i += 8;
    }
    lineEnds = _mm_movemask_epi8(found) != 0;
#endif
    for (; i < n; ++i) {
        const char16_t u = p[i];
        if (notHeld(u))
            return Narrowed::NotHeld;
        lineEnds = lineEnds || u == u'\r' || u == u'\n';
        out[i] = char(u);
    }
    return lineEnds ? Narrowed::LineEnds : Narrowed::AsIs;
}

} // namespace

bool heldAsIs(QStringView text)
{
    return !anyOutside<false>(text);
}

bool readBackAsIs(QStringView line)
{
    return !anyOutside<true>(line);
}

qsizetype encodedSize(QStringView text)
{
    return heldAsIs(text) ? text.size() : encode(text).size();
}

namespace {

// Bytes with a C1 code, through the converter. As for encode, opening one costs more than
// decoding a field: each thread opens its own the first time it needs one, and keeps it.
QString decodedWithC1(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder(kCodec);
    decoder.resetState();
    return decoder.decode(bytes);
}

} // namespace

QString decode(const QByteArray& bytes)
{
    // Windows-1252 is Latin-1 outside 0x80-0x9F.
    return anyC1(bytes) ? decodedWithC1(bytes) : QString::fromLatin1(bytes);
}

namespace {

// Text Windows-1252 does not hold as it is, through the converter.
QByteArray converted(QStringView text)
{
    // One converter per thread: opening one is far dearer than converting a line.
    thread_local QStringEncoder encoder(kCodec);
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;

    // The converter put its own substitute in; redo it character by character so that each
    // character it could not hold becomes exactly one "?".
    bytes.clear();
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        QStringEncoder single(kCodec);
        const QByteArray one = single.encode(text.mid(i, length));
        bytes += (single.hasError() || one.size() != 1) ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

} // namespace

namespace {

// The text's bytes added at the end of `bytes`; true when the text, written as a line and read
// again, comes back as itself.
bool appendChecked(QByteArray& bytes, QStringView text)
{
    // Windows-1252 is Latin-1 outside 0x80-0x9F: most lines need no converter at all, and are
    // narrowed straight into the bytes, none made apart.
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    const Narrowed narrowed = narrowChecked(text, bytes.data() + at);
    if (narrowed != Narrowed::NotHeld)
        return narrowed == Narrowed::AsIs;
    bytes.truncate(at);
    bytes += converted(text);
    return false;
}

} // namespace

void appendEncoded(QByteArray& bytes, QStringView text)
{
    appendChecked(bytes, text);
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    appendEncoded(bytes, text);
    return bytes;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QStringList decodeLines(QByteArrayView bytes)
{
    QStringList lines;
    const bool c1 = anyC1(bytes);
    forEachLine(bytes, [&](QByteArrayView line) {
        lines.append(c1 && anyC1(line) ? decodedWithC1(line) : QString::fromLatin1(line));
    });
    return lines;
}

void setAccessObserver(AccessObserver newObserver)
{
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
    observe(Access::Read, path);
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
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
    return {file.ok() ? decodeLines(file.bytes) : QStringList(), file.error};
}

namespace {

// The file a path names once its symbolic links are followed (it may not exist yet); empty when
// the links go round in circles.
QString finalTarget(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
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
        m_temporary = QFileInfo(target).absolutePath() + u'/' + QFileInfo(m_temporary).fileName();
    }
}

AtomicRewrite::~AtomicRewrite()
{
    if (!m_committed)
        abandon();
}

void AtomicRewrite::fail(int erreur)
{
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
        if (::unlink(temporary.constData()) != 0 && errno != ENOENT) {
            fail(errno);
            return false;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST);
        return false;
    }
    m_created = true;
    // The new file keeps the mode of the one it replaces (a private log stays private).
    struct stat old;
    if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Only a privileged process may give a file away; the mode is what matters.
        }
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
    while (m_erreur == 0 && size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        } else if (written == 0) {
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
    m_readsBack = appendChecked(m_buffer, line) && m_readsBack;
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kBuffer)
        flushBuffer();
}

void AtomicRewrite::writeBytes(const QByteArray& bytes)
{
    if (m_erreur != 0 || m_fd < 0)
        return;
    flushBuffer();
    writeAll(bytes.constData(), bytes.size());
}

bool AtomicRewrite::sync()
{
    if (m_synced)
        return m_erreur == 0;
    m_synced = true;
    if (m_fd < 0)
        fail(EBADF); // never opened: the failure of open() is kept first
    flushBuffer();
    if (m_erreur == 0 && ::fsync(m_fd) != 0)
        fail(errno);
    if (m_fd >= 0) {
        if (::close(m_fd) != 0)
            fail(errno);
        m_fd = -1;
    }
    return m_erreur == 0;
}

WriteResult AtomicRewrite::commit()
{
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
    if (writer.open()) {
        for (const QString& line : lines)
            writer.writeLine(line);
    }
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
    const qint64 debut = std::max<qint64>(0, size - count);
    QByteArray octets(qsizetype(size - debut), Qt::Uninitialized);
    if (octets.isEmpty())
        return octets;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t lus = ::pread(fd, octets.data(), size_t(octets.size()), off_t(debut));
    ::close(fd);
    if (lus != octets.size())
        return {};
    return octets;
}

bool createIfMissing(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace TextFile
