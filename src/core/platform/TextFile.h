#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>

// Every data file of the program is single-byte Windows-1252 text. Lines end at CR LF, a lone CR
// or a lone LF when read, and with CR LF when written.
namespace TextFile {

enum class FileError
{
    None,
    NotFound,         // the file does not exist
    PermissionDenied, // it exists but may not be read or written
    AccessError,      // the path names something that is not a readable file
    IoError,          // the device failed while reading or writing
};

// The error numbers shown to the operator ("Erreur N° 53").
[[nodiscard]] int errorNumber(FileError error);
// The reason in words, as the system would give it.
[[nodiscard]] QString describe(FileError error);
// The system's cause of a failure (an errno value: "No space left on device"). Like Qt's own
// texts, it is said in the interface language when a translator for the context "TextFile" is
// installed, in English otherwise.
[[nodiscard]] QString cause(int erreur);

[[nodiscard]] QString decode(QByteArrayView bytes);
// The same into `text`, whose room is used again when it is the text's alone: a reader of many
// lines makes no text for each. The same characters as decode.
void decodeInto(QByteArrayView bytes, QString& text);
// A character Windows-1252 cannot hold becomes one "?" byte, so fixed columns keep their width.
[[nodiscard]] QByteArray encode(QStringView text);
// The same, added at the end of `bytes`; true when the text, written as a line and read again,
// comes back as itself.
bool appendEncoded(QByteArray& bytes, QStringView text);
// True when Windows-1252 holds the text as it is, one byte a character: Latin-1 outside the C1
// controls, as nearly every field and line is.
[[nodiscard]] bool heldAsIs(QStringView text);
// True when the line, written and read again, comes back as itself: held as it is, and no line
// end inside it.
[[nodiscard]] bool readBackAsIs(QStringView line);
// The bytes the text takes once encoded, which fixed columns count.
[[nodiscard]] qsizetype encodedSize(QStringView text);

// Calls f with each line of the text, as a view into it. Lines end at CR LF, at a lone CR or at
// a lone LF (a log edited on another system); a last line without a line end counts, an empty
// text has no line, and a text ending in a line end has no empty line after it.
template <typename F> void forEachLine(QStringView text, F&& f)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        f(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        f(text.mid(start));
}

// The same over bytes, each line a view into them; an f that returns a bool stops the walk by
// returning false. Each kind of line end is looked for again only once passed: a file with one
// kind of end is searched through once, not once a line.
template <typename F> void forEachLine(QByteArrayView bytes, F&& f)
{
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    const auto next = [data, size](char c, qsizetype from) {
        const void* found = std::memchr(data + from, c, size_t(size - from));
        return found ? static_cast<const char*>(found) - data : size;
    };
    qsizetype cr = -1;
    qsizetype lf = -1;
    qsizetype start = 0;
    while (start < size) {
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
        const qsizetype end = std::min(cr, lf);
        const QByteArrayView line(data + start, end - start);
        if constexpr (std::is_void_v<std::invoke_result_t<F&, QByteArrayView>>)
            f(line);
        else if (!f(line))
            return;
        start = end + 1;
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++start;
    }
}

[[nodiscard]] QStringList splitLines(QStringView text);
// The lines of Windows-1252 bytes, decoded: splitLines(decode(bytes)), each line decoded on its
// own from the bytes rather than the whole text first.
[[nodiscard]] QStringList decodeLines(QByteArrayView bytes);

struct ReadTextResult
{
    QString text;
    FileError error = FileError::None;
    [[nodiscard]] bool ok() const { return error == FileError::None; }
};

// The whole file, decoded.
[[nodiscard]] ReadTextResult readText(const QString& path);

struct ReadResult
{
    QStringList lines;
    FileError error = FileError::None;
    [[nodiscard]] bool ok() const { return error == FileError::None; }
};

[[nodiscard]] ReadResult readLines(const QString& path);

struct ReadBytesResult
{
    QByteArray bytes;
    FileError error = FileError::None;
    [[nodiscard]] bool ok() const { return error == FileError::None; }
};

// The whole file as it is, not decoded (a copy of it).
[[nodiscard]] ReadBytesResult readBytes(const QString& path);

// Tests watch how often a file is read or written through this helper: the observer, when set,
// hears of every whole read and of every rewrite that was committed, by absolute path.
enum class Access
{
    Read,
    Write,
};
using AccessObserver = std::function<void(Access access, const QString& absolutePath)>;
void setAccessObserver(AccessObserver observer);

struct WriteResult
{
    WriteResult() = default;
    WriteResult(bool succeeded, QString reason, int errorNumber = 0, QString failedFile = {})
        : message(std::move(reason)), error(errorNumber), file(std::move(failedFile)),
          m_ok(succeeded)
    {
    }

    [[nodiscard]] bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }

    QString message; // the system's reason, for the operator, when !ok()
    int error = 0;   // its errno value, when the system gave one
    QString file;    // the file that failed, when it is not the one being written

private:
    bool m_ok = true;
};

// Rewrites a file without ever leaving it half-written: every line goes into the named
// temporary file, which is flushed to disk and then renamed over the target in one step.
// At every instant the target holds either its old content or the whole new one. When
// anything fails the target is left untouched and the temporary file is removed.
//
// The temporary file is created exclusively: a file or a symbolic link already bearing its name
// (left by a crash, or planted) is removed, never written through. A target that is a symbolic
// link is written where it points, the temporary file beside it; the new file keeps the mode
// (and, where allowed, the owner) of the one it replaces.
class AtomicRewrite final
{
public:
    AtomicRewrite(QString targetPath, QString temporaryPath);
    ~AtomicRewrite();
    AtomicRewrite(const AtomicRewrite&) = delete;
    AtomicRewrite& operator=(const AtomicRewrite&) = delete;

    [[nodiscard]] bool open();
    void writeLine(QStringView line);
    // A line already encoded, its line end added.
    void writeLineBytes(QByteArrayView line);
    // Bytes as they are, no line end added (to put back a file read earlier).
    void writeBytes(const QByteArray& bytes);
    // True while every line written would be read back as itself (see readBackAsIs).
    [[nodiscard]] bool linesReadBack() const { return m_readsBack; }
    // Writes what is left and syncs the temporary file, so that commit() has only to put it in
    // place; nothing can be written after it. False when that failed: commit() then says why.
    bool sync();
    [[nodiscard]] WriteResult commit();

private:
    void abandon();
    void fail(int erreur);
    void writeAll(const char* data, qsizetype size);
    void flushBuffer();

    QString m_target;    // where the content goes: the file a symbolic link points to
    QString m_temporary; // beside m_target
    QByteArray m_buffer;
    int m_fd = -1;
    int m_erreur = 0; // the first failure
    bool m_created = false;
    bool m_committed = false;
    bool m_readsBack = true;
    bool m_synced = false;
};

// Convenience for writers that already hold every line. With `linesReadBack`, it tells whether
// every line would be read back as itself, found while writing.
[[nodiscard]] WriteResult rewrite(const QString& targetPath, const QString& temporaryPath,
                                  const QStringList& lines, bool* linesReadBack = nullptr);

// The same for bytes kept as they are (a file read earlier, a downloaded list).
[[nodiscard]] WriteResult rewriteBytes(const QString& targetPath, const QString& temporaryPath,
                                       const QByteArray& bytes);

// Adds bytes at the end of an existing file that is `expectedSize` bytes long, in one write
// followed by an fsync: the lines already there are never touched. A file of another size is
// left alone and the result carries ESTALE. When the write fails or falls short, or the sync
// fails, the file is cut back to its old length, so that it holds what it held; the result then
// names the system's cause as a failed rewrite does.
[[nodiscard]] WriteResult append(const QString& path, qint64 expectedSize, const QByteArray& bytes);

// Cuts a file that is `expectedSize` bytes long back to its first `length` bytes, and syncs it.
// A file of another size is left alone (ESTALE).
[[nodiscard]] WriteResult truncate(const QString& path, qint64 expectedSize, qint64 length);

// Up to `count` bytes that end a file `size` bytes long (fewer when it is shorter); empty when
// it cannot be read.
[[nodiscard]] QByteArray lastBytes(const QString& path, qint64 size, int count);

// Creates the file empty when it does not exist; an existing file is left as it is.
[[nodiscard]] bool createIfMissing(const QString& path);

} // namespace TextFile
