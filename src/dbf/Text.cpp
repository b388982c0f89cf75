/*
 * Turns Windows-1250 bytes into Unicode code points or UTF-8, changes their case through two
 * 256-entry byte tables, and trims spaces or upper-cases ASCII letters. Bytes below 0x80 stand for
 * themselves; higher bytes take their code point from kHighHalf. The case tables are built on the
 * first call to Lower or Upper. Both functions then map every byte through them, so the output
 * always has the input's length.
 */
#include "dbf/Text.h"

#include "dbf/Table.h"

#include <array>
#include <cstdint>

namespace kw::dbf {
namespace {

// Unicode code points of bytes 0x80..0xFF; 0 where the code page has a hole.
constexpr std::array<std::uint16_t, 128> kHighHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Writes one code point as one to three UTF-8 bytes, which is enough for values up to 0xFFFF.
// Every caller passes a byte below 0x80, '?' or a kHighHalf entry, and all of these fit. For
// example, 0xE9 takes the two-byte branch: 0xC0|(0xE9>>6) gives 0xC3 and 0x80|(0xE9&0x3F) gives
// 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Upper- and lower-case partners of the Windows-1250 letters outside ASCII.
struct CasePair {
    unsigned char upper, lower;
};
constexpr CasePair kPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
                               {0x8F, 0x9F}, {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA},
                               {0xAF, 0xBF}, {0xBC, 0xBE}};

struct CaseTables {
    std::array<unsigned char, 256> lower{}, upper{};
    // Starts from the identity, so every byte without a partner, such as a digit or punctuation,
    // maps to itself. The pair lambda then writes both directions at once.
    CaseTables() {
        for (int c = 0; c < 256; ++c)
            lower[c] = upper[c] = static_cast<unsigned char>(c);
        auto pair = [this](int up, int low) {
            lower[up] = static_cast<unsigned char>(low);
            upper[low] = static_cast<unsigned char>(up);
        };
        for (int c = 'A'; c <= 'Z'; ++c)
            pair(c, c + 32);
        // Pairs each byte from 0xC0 to 0xDE with the byte 32 above it, so 0xC0 pairs with 0xE0.
        // 0xD7 is left out, so 0xD7 and 0xF7 keep their own value in both tables. 0xDF also keeps
        // its own value, because it lies outside the loop.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7)
                pair(c, c + 32);
        for (const CasePair& p : kPairs)
            pair(p.upper, p.lower);
    }
};

// The static is built on the first call only, and C++ makes that first construction thread-safe.
const CaseTables& caseTables() {
    static const CaseTables tables;
    return tables;
}

// Copies the text and replaces each byte by its table entry. The cast to unsigned char keeps bytes
// of 0x80 and above from indexing with a negative value.
std::string mapBytes(std::string_view text, const std::array<unsigned char, 256>& table) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

} // namespace

char16_t Cp1250ToUnicode(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    const std::uint16_t cp = kHighHalf[byte - 0x80];
    return cp == 0 ? byte : cp;
}

// Reserves one output byte per input byte, which is the least the result can take, since bytes of
// 0x80 and above grow to two or three UTF-8 bytes. A table hole becomes '?' here, unlike
// Cp1250ToUnicode.
std::string Utf8(std::string_view cp1250) {
    std::string out;
    out.reserve(cp1250.size());
    for (char c : cp1250) {
        const auto byte = static_cast<unsigned char>(c);
        const std::uint32_t cp = byte < 0x80 ? byte : kHighHalf[byte - 0x80];
        appendUtf8(out, cp == 0 ? '?' : cp);
    }
    return out;
}

std::string Lower(std::string_view cp1250) {
    return mapBytes(cp1250, caseTables().lower);
}
std::string Upper(std::string_view cp1250) {
    return mapBytes(cp1250, caseTables().upper);
}

// Only spaces are trimmed; NUL, tab and other bytes stay. Text made only of spaces, or empty text,
// gives an empty string.
std::string TrimRight(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{}
                                                     : text.substr(0, end + 1));
}

// Removes leading spaces here and trailing ones through TrimRight, so "  ab  " gives "ab".
std::string Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    return TrimRight(text.substr(begin));
}

// Changes only the bytes 'a' to 'z', by subtracting 32. Windows-1250 letters at 0x80 and above
// stay as they are, unlike with Upper.
std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return out;
}

} // namespace kw::dbf
