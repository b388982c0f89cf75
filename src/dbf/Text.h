#pragma once

#include <string>
#include <string_view>

namespace kw::dbf {

// The code point of a Windows-1250 byte. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, as Windows maps them, so every byte survives a round trip.
char16_t Cp1250ToUnicode(unsigned char byte);

// Windows-1250 bytes as UTF-8, for error messages that quote table contents.
std::string Utf8(std::string_view cp1250);

std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
// ASCII letters only.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i]))
            return false;
    return true;
}
std::string UpperAscii(std::string_view text);

} // namespace kw::dbf
