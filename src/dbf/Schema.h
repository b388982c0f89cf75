#pragma once

#include <string>
#include <vector>

namespace kw::dbf {

// One column of a table. Names are upper case, at most 10 characters. Widths: C 1..254,
// N 1..20 (decimals below width - 1), L always 1, D always 8. Columns of other types found
// in foreign files keep their type letter and are read as raw text.
struct Field {
    std::string name;
    char type = 'C';
    int width = 0;
    int decimals = 0;

    bool operator==(const Field&) const = default;
};

using Schema = std::vector<Field>;

inline Field Character(std::string name, int width) {
    return {std::move(name), 'C', width, 0};
}
inline Field Numeric(std::string name, int width, int decimals = 0) {
    return {std::move(name), 'N', width, decimals};
}
inline Field Logical(std::string name) {
    return {std::move(name), 'L', 1, 0};
}
inline Field DateField(std::string name) {
    return {std::move(name), 'D', 8, 0};
}

// A calendar date; all zero is the empty date.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool empty() const { return year == 0 && month == 0 && day == 0; }
    bool operator==(const Date&) const = default;
};

} // namespace kw::dbf
