/*
 * Reads and writes Windows-1252 text files. Reading goes from readText() through decode(), and
 * readLines() then splits the text. Rewriting goes through AtomicRewrite: open() a temporary file,
 * write, then commit(), which forces the bytes out and renames the file over the target, so the
 * target holds either the old content or the new. A failed step is remembered in the object and
 * reported by commit().
 */
#include "TextFile.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace TextFile {

namespace {

constexpr const char* kCodec = "windows-1252";

// Finds out, after an open has failed, which error to report. Existence is tested first, since a
// missing file is not readable either and would pass for a permission problem.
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

bool syncToDisk(QFile& file)
{
    // Empties QFile's own buffer into the system; fsync() would miss any bytes still held there.
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

void syncDirectoryOf(const QString& path)
{
#ifdef Q_OS_UNIX
    // Makes the rename itself durable, not only the bytes it points at.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is passed over: the rename has already succeeded by now, so
    // commit() still reports success.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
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
        return QStringLiteral("No such file");
    case FileError::PermissionDenied:
        return QStringLiteral("Permission denied");
    case FileError::IoError:
        return QStringLiteral("Input/output error");
    case FileError::AccessError:
        // Shares the final return with any value outside the enumeration.
        break;
    }
    return QStringLiteral("Not a readable file");
}

QString decode(const QByteArray& bytes)
{
    // Windows-1252 is Latin-1 outside 0x80-0x9F.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet >= 0x80 && octet <= 0x9F;
    });
    if (latin1)
        return QString::fromLatin1(bytes);
    // As for encode: opening a converter costs more than decoding a field.
    thread_local QStringDecoder decoder(kCodec);
    // The decoder outlives the call, so whatever state the previous bytes left in it must go
    // first.
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray encode(QStringView text)
{
    // Windows-1252 is Latin-1 outside 0x80-0x9F: most lines need no converter at all.
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // U+0080 to U+009F are left out although Latin-1 holds them: Windows-1252 uses most of
        // those bytes for other characters, such as 0x80 for the euro sign.
        return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
    });
    if (latin1)
        return text.toLatin1();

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
        // A surrogate pair is two UTF-16 units but one character, so it must give one "?". An "a",
        // an emoji and a "b" are four units and become the three bytes "a?b".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        // A fresh encoder for each character, so that hasError() speaks of this one alone.
        QStringEncoder single(kCodec);
        const QByteArray one = single.encode(text.mid(i, length));
        bytes += (single.hasError() || one.size() != 1) ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

ReadTextResult readText(const QString& path)
{
    ReadTextResult result;
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        result.error = FileError::AccessError;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = openError(path);
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() hands back what it got even if reading fails midway; only error() tells a partial
    // text from a full one.
    if (file.error() != QFileDevice::NoError) {
        result.error = FileError::IoError;
        return result;
    }
    result.text = decode(bytes);
    return result;
}

ReadResult readLines(const QString& path)
{
    ReadTextResult file = readText(path);
    return {file.ok() ? splitLines(file.text) : QStringList(), file.error};
}

AtomicRewrite::AtomicRewrite(QString targetPath, QString temporaryPath)
    : m_target(std::move(targetPath)), m_temporary(std::move(temporaryPath)), m_file(m_temporary)
{
}

AtomicRewrite::~AtomicRewrite()
{
    // Without a successful commit the temporary file is removed and the target stays as it was.
    // After a failed commit this is just a second, harmless abandon.
    if (!m_committed)
        abandon();
}

bool AtomicRewrite::open()
{
    // Truncate drops whatever an interrupted run may have left under the temporary name.
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return !m_failed;
}

void AtomicRewrite::writeLine(QStringView line)
{
    // Once a write has failed the later ones do nothing, so callers can write every line and look
    // only at the result of commit().
    if (m_failed)
        return;
    QByteArray bytes = encode(line);
    bytes.append("\r\n", 2);
    if (m_file.write(bytes) != bytes.size())
        m_failed = true;
}

void AtomicRewrite::writeBytes(const QByteArray& bytes)
{
    if (!m_failed && m_file.write(bytes) != bytes.size())
        m_failed = true;
}

WriteResult AtomicRewrite::commit()
{
    WriteResult result;
    // A failed open() ends here too, as the file is not open; that is why rewrite() can call
    // commit() in either case.
    if (!m_file.isOpen() || m_failed || !syncToDisk(m_file)) {
        result = {false, m_file.errorString()};
        abandon();
        return result;
    }
    // The sync above has to come before the rename: the other way round, a power cut could leave
    // the target's name on bytes that never reached the disk.
    m_file.close();
    // rename() replaces the target in one step; the target is never deleted first.
    const QByteArray from = QFile::encodeName(m_temporary);
    const QByteArray to = QFile::encodeName(m_target);
    // A rename works only within one file system, so the temporary path must be on the same one as
    // the target.
    if (std::rename(from.constData(), to.constData()) != 0) {
        result = {false, QString::fromLocal8Bit(std::strerror(errno))};
        abandon();
        return result;
    }
    syncDirectoryOf(m_target);
    m_committed = true;
    return result;
}

void AtomicRewrite::abandon()
{
    if (m_file.isOpen())
        m_file.close();
    QFile::remove(m_temporary);
}

WriteResult rewrite(const QString& targetPath, const QString& temporaryPath,
                    const QStringList& lines)
{
    AtomicRewrite writer(targetPath, temporaryPath);
    if (writer.open()) {
        for (const QString& line : lines)
            writer.writeLine(line);
    }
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

bool createIfMissing(const QString& path)
{
    // Tested first because opening with WriteOnly would empty a file that already has content.
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace TextFile
