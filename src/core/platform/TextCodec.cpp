#include "core/platform/TextFile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The Windows-1252 codec of the program's text files, and its fast paths: most lines are
// Latin-1 and need no converter. Reading and writing the files is in TextFile.cpp.
namespace TextFile {

namespace {
constexpr const char* kCodec = "windows-1252";
} // namespace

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

QString decode(QByteArrayView bytes)
{
    // Windows-1252 is Latin-1 outside 0x80-0x9F.
    return anyC1(bytes) ? decodedWithC1(bytes) : QString::fromLatin1(bytes);
}

namespace {

// The converter's reading of each byte 0x80-0x9F, asked of it once: a line holding them is read
// as the converter reads it, without the converter. 0 where it gives other than one character:
// such a line goes through the converter itself.
const std::array<char16_t, 32>& lectureDesCodesC1()
{
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> t{};
        QStringDecoder decodeur(kCodec);
        for (std::size_t b = 0; b < t.size(); ++b) {
            const char octet = char(0x80 + b);
            const QString lu = decodeur.decode(QByteArrayView(&octet, 1));
            t[b] = lu.size() == 1 && !decodeur.hasError() ? lu.front().unicode() : 0;
            decodeur.resetState();
        }
        return t;
    }();
    return table;
}

} // namespace

void decodeInto(QByteArrayView bytes, QString& text)
{
    // Latin-1 widened where the text already has room, the bytes 0x80-0x9F looked for in the same
    // pass; a line holding one goes through the converter.
    const qsizetype n = bytes.size();
    text.resize(n);
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    auto* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype i = 0;
    bool c1 = false;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i masque = _mm_set1_epi8(char(0xE0));
    const __m128i codesC1 = _mm_set1_epi8(char(0x80));
    __m128i trouves = zero;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        trouves = _mm_or_si128(trouves, _mm_cmpeq_epi8(_mm_and_si128(v, masque), codesC1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
    }
    c1 = _mm_movemask_epi8(trouves) != 0;
#endif
    for (; i < n; ++i) {
        c1 = c1 || (p[i] & 0xE0) == 0x80;
        out[i] = p[i];
    }
    if (!c1)
        return;
    const std::array<char16_t, 32>& codes = lectureDesCodesC1();
    for (i = 0; i < n; ++i) {
        if ((p[i] & 0xE0) != 0x80)
            continue;
        const char16_t lu = codes[std::size_t(p[i] - 0x80)];
        if (lu == 0) {
            text = decodedWithC1(bytes);
            return;
        }
        out[i] = lu;
    }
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

bool appendEncoded(QByteArray& bytes, QStringView text)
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

} // namespace TextFile
