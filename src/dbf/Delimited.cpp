#include "dbf/Delimited.h"

namespace kw::dbf {

std::vector<std::string> SplitDelimitedLine(std::string_view line) {
    std::vector<std::string> values;
    size_t at = 0;
    while (at <= line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        size_t end;
        if (at < line.size() && line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            const size_t stop = close == std::string_view::npos ? line.size() : close;
            values.emplace_back(line.substr(at + 1, stop - at - 1));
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

std::vector<std::string> DelimitedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty())
                lines.push_back(std::move(current));
            current.clear();
        } else if (c != 0x1A) {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

} // namespace kw::dbf
