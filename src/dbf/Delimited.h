#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::dbf {

// The values of one line of xBase DELIMITED text: separated by commas; a value whose first
// character (after leading spaces) is " ends at the next " (no escaping).
std::vector<std::string> SplitDelimitedLine(std::string_view line);

// The lines of a DELIMITED file: CR, LF or CR LF end a line; 0x1A is skipped; empty lines
// are dropped.
std::vector<std::string> DelimitedLines(std::string_view text);

// The same lines with their 1-based line numbers in the file, for reporting a faulty one.
struct DelimitedLine {
    std::size_t number;
    std::string text;
};
std::vector<DelimitedLine> NumberedDelimitedLines(std::string_view text);

} // namespace kw::dbf
