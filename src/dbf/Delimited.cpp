/*
 * Splits xBase DELIMITED text into numbered lines and a line into its values.
 * NumberedDelimitedLines does the line splitting and numbering, and DelimitedLines only drops the
 * numbers from its result.
 */
#include "dbf/Delimited.h"

namespace kw::dbf {

std::vector<std::string> SplitDelimitedLine(std::string_view line) {
    std::vector<std::string> values;
    size_t at = 0;
    // `<=` lets a trailing comma yield a final empty value: "a," gives "a" and "".
    while (at <= line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        size_t end;
        if (at < line.size() && line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            // An unclosed quote takes the rest of the line as the value.
            const size_t stop = close == std::string_view::npos ? line.size() : close;
            values.emplace_back(line.substr(at + 1, stop - at - 1));
            // Anything between the closing quote and the next comma is dropped: `"ab"x,c` gives
            // "ab" and "c".
            end = line.find(',', stop);
        } else {
            end = line.find(',', at);
            values.emplace_back(
                line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        }
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return values;
}

std::vector<DelimitedLine> NumberedDelimitedLines(std::string_view text) {
    std::vector<DelimitedLine> lines;
    DelimitedLine current{1, {}};
    const auto endLine = [&] {
        // The number advances even for a dropped empty line, so each kept line keeps its line
        // number in the file.
        const std::size_t next = current.number + 1;
        if (!current.text.empty())
            lines.push_back(std::move(current));
        current = {next, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF ends one line, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endLine();
        } else if (c != 0x1A) {
            current.text += c;
        }
    }
    // Flushes a last line that has no line end.
    endLine();
    return lines;
}

std::vector<std::string> DelimitedLines(std::string_view text) {
    std::vector<std::string> lines;
    for (DelimitedLine& line : NumberedDelimitedLines(text))
        lines.push_back(std::move(line.text));
    return lines;
}

} // namespace kw::dbf
