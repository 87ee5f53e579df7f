/*
 * Converts between byte strings and text through one table of 32 code units: decoding indexes it,
 * encoding searches it backwards, and other values up to 0xFF stand for themselves.
 */
#include "base/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; everything else is the same as Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The position found gives the byte: 0x201C at index 19 becomes 0x93. A control such as
    // 0x0080, absent from the table, ends in -1.
    for (int i = 0; i < int(kHigh.size()); ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString fromCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = QChar((b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b));
    }
    return text;
}

bool toCp1252(const QString& text, QByteArray* out)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = byteFor(c.unicode());
        if (b < 0)
            return false;
        bytes.append(static_cast<char>(b));
    }
    // With a null out the call only tells whether the text can be encoded.
    if (out)
        *out = std::move(bytes);
    return true;
}
