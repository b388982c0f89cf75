/*
 * Converts between the fixed-width bytes stored in table fields and numbers, dates, logicals and
 * text. Number text goes through parseDecimal, which splits it into a sign, a digit string and a
 * count of fraction digits. ReadNumber turns that into a double, and scaledFrom turns it into an
 * int64 with a fixed number of fraction digits, rounding half to even where digits are dropped.
 * Encoders build right-aligned text of the field's width, or return nullopt when it would be
 * longer. Dates are stored as eight YYYYMMDD digits, and the problem texts quote raw bytes as
 * UTF-8.
 */
#include "dbf/Values.h"

#include "dbf/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kw::dbf {
namespace {

struct Decimal {
    bool negative = false;
    std::string digits; // integer and fraction digits, no sign
    int fractionDigits = 0;
};

// Accepts an optional sign, digits and one decimal point or comma; spaces around.
std::optional<Decimal> parseDecimal(std::string_view text) {
    // Trims spaces first and takes a sign only at the start. For example, "-12,50" gives negative,
    // digits "1250" and fractionDigits 2. A second point, a lone sign or empty text gives nullopt.
    const std::string t = Trim(text);
    Decimal d;
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        d.negative = t[i++] == '-';
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            d.digits += c;
            d.fractionDigits += point ? 1 : 0;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.empty())
        return std::nullopt;
    return d;
}

std::int64_t pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// value / 10^drop rounded half to even.
std::int64_t divideHalfEven(std::int64_t value, int drop) {
    if (drop <= 0)
        return value;
    const std::int64_t divisor = pow10(drop);
    std::int64_t q = value / divisor;
    const std::int64_t r = value % divisor;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && (q % 2 != 0)))
        q += value < 0 ? -1 : 1;
    return q;
}

std::optional<std::int64_t> scaledFrom(const Decimal& d, int scale) {
    // Zeros ahead of the number (some writers pad with them) do not make it large.
    const std::string_view digits = std::string_view(d.digits).substr(
        std::min(d.digits.find_first_not_of('0'), d.digits.size()));
    // Eighteen digits always fit in int64. An all-zero digit string becomes empty, so nothing is
    // parsed and v stays 0.
    if (digits.size() > 18)
        return std::nullopt;
    std::int64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (d.negative)
        v = -v;
    // Adds fraction digits by multiplying, after checking that the product stays inside int64, and
    // removes them by rounding. For example, "12.345" at scale 2 gives v 12345; one digit is
    // dropped, and the tie rounds to the even 1234.
    if (scale >= d.fractionDigits) {
        const int grow = scale - d.fractionDigits;
        if (grow > 18 || (v != 0 && std::llabs(v) > INT64_MAX / pow10(grow)))
            return std::nullopt;
        return v * pow10(grow);
    }
    return divideHalfEven(v, d.fractionDigits - scale);
}

std::optional<std::string> rightAligned(const Field& field, std::string text) {
    if (text.size() > static_cast<size_t>(field.width))
        return std::nullopt;
    return std::string(field.width - text.size(), ' ') + text;
}

// The month must be 1 to 12, because days is indexed by month - 1.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

std::string quoted(std::string_view raw) {
    return "\"" + Utf8(Trim(raw)) + "\"";
}

} // namespace

bool IsBlankValue(std::string_view raw) {
    // The view is built with length 2 so that it holds the NUL as well as the space. Empty text
    // counts as blank.
    return raw.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

std::string DecodeText(const Field& field, std::string_view raw) {
    switch (field.type) {
    case 'N':
    case 'F':
        return Trim(raw);
    case 'D': {
        // DecodeDate gives the empty date for invalid bytes as well as for blank ones, so both
        // give an empty string.
        const Date d = DecodeDate(raw);
        return d.empty() ? std::string() : std::string(raw.substr(0, 8));
    }
    case 'L':
        // The blank test also covers empty text, so raw[0] is read only when a byte exists. Any
        // first byte other than T, t, Y or y reads as F.
        if (IsBlankValue(raw) || raw[0] == '?')
            return {};
        return DecodeLogical(raw) ? "T" : "F";
    default:
        return TrimRight(raw);
    }
}

double DecodeNumber(std::string_view raw) {
    return ReadNumber(raw).value_or(0.0);
}

std::optional<double> ReadNumber(std::string_view raw) {
    if (IsBlankValue(raw))
        return 0.0;
    const std::optional<Decimal> d = parseDecimal(raw);
    if (!d)
        return std::nullopt;
    // Puts the point back fractionDigits places from the end, so digits "1250" with 2 give
    // "12.50". The sign is applied after parsing.
    std::string text = d->digits;
    text.insert(text.size() - static_cast<size_t>(d->fractionDigits), ".");
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d->negative ? -value : value;
}

std::optional<std::int64_t> DecodeScaled(std::string_view raw, int scale) {
    if (IsBlankValue(raw))
        return 0;
    const std::optional<Decimal> d = parseDecimal(raw);
    return d ? scaledFrom(*d, scale) : std::nullopt;
}

Date DecodeDate(std::string_view raw) {
    return ReadDate(raw).value_or(Date{});
}

std::optional<Date> ReadDate(std::string_view raw) {
    if (IsBlankValue(raw) || raw.substr(0, 8) == "00000000")
        return Date{};
    if (raw.size() < 8)
        return std::nullopt;
    int parts[3] = {};
    const int sizes[3] = {4, 2, 2};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // Year, month and day must each fill their whole width of 4, 2 and 2 digits. The sign test
        // is needed because from_chars accepts a leading '-' for integers. Bytes after the eighth
        // are ignored.
        const auto r = std::from_chars(raw.data() + at, raw.data() + at + sizes[i], parts[i]);
        if (r.ec != std::errc() || r.ptr != raw.data() + at + sizes[i] || raw[at] == '-' ||
            raw[at] == '+')
            return std::nullopt;
        at += sizes[i];
    }
    const Date d{parts[0], parts[1], parts[2]};
    return IsValidDate(d) ? std::optional(d) : std::nullopt;
}

bool DecodeLogical(std::string_view raw) {
    return !raw.empty() && (raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y');
}

std::optional<std::string> ValueProblem(char type, std::string_view raw) {
    switch (type) {
    case 'N':
    case 'F':
        return ReadNumber(raw) ? std::nullopt : std::optional(quoted(raw) + " zamiast liczby");
    case 'D':
        return ReadDate(raw) ? std::nullopt : std::optional(quoted(raw) + " zamiast daty");
    case 'L':
        // IsBlankValue also covers empty text, so raw[0] is read only when a byte exists.
        if (IsBlankValue(raw) ||
            std::string_view("TtYyFfNn?").find(raw[0]) != std::string_view::npos)
            return std::nullopt;
        return quoted(raw) + " zamiast wartości logicznej";
    default:
        return std::nullopt;
    }
}

std::string TooLargeProblem(std::string_view raw) {
    return "zbyt dużą liczbę " + quoted(raw);
}

bool IsValidDate(const Date& d) {
    // Tests the month range before calling daysInMonth, which needs it; && stops at the first
    // failed test.
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.year, d.month);
}

std::string BlankValue(const Field& field) {
    return std::string(field.width, ' ');
}

std::optional<std::string> EncodeScaled(const Field& field, std::int64_t value, int scale) {
    const int grow = field.decimals - scale;
    if (grow > 0 && (grow > 18 || std::llabs(value) > INT64_MAX / pow10(grow)))
        return std::nullopt;
    const std::int64_t units = grow <= 0 ? divideHalfEven(value, -grow) : value * pow10(grow);
    // Takes the magnitude in unsigned arithmetic so that the most negative int64 can be negated as
    // well.
    const std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : units;
    std::string digits = std::to_string(magnitude);
    if (field.decimals > 0) {
        // Adds zeros in front until a digit stands before the point. With 2 decimals, units 5
        // becomes "005" and then "0.05", and units -1234 becomes "-12.34".
        if (digits.size() <= static_cast<size_t>(field.decimals))
            digits.insert(0, field.decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - field.decimals, ".");
    }
    return rightAligned(field, (units < 0 ? "-" : "") + digits);
}

std::optional<std::string> EncodeNumber(const Field& field, double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", field.decimals, value);
    if (n <= 0 || n >= static_cast<int>(sizeof buffer))
        return std::nullopt;
    std::string text(buffer, static_cast<size_t>(n));
    // Text made only of '-', '0' and '.' is a zero. For example, -0.001 with 2 decimals prints
    // "-0.00" and is stored as "0.00".
    if (text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, text[0] == '-' ? 1 : 0); // no negative zero
    return rightAligned(field, text);
}

std::optional<std::string> EncodeNumberText(const Field& field, std::string_view text) {
    if (IsBlankValue(text))
        return BlankValue(field);
    const std::optional<Decimal> d = parseDecimal(text);
    if (!d)
        return std::nullopt;
    // Because the value is already scaled to field.decimals, EncodeScaled works with grow 0 and
    // the value is rounded only once.
    const std::optional<std::int64_t> scaled = scaledFrom(*d, field.decimals);
    return scaled ? EncodeScaled(field, *scaled, field.decimals) : std::nullopt;
}

std::optional<std::string> EncodeDate(const Date& date) {
    if (date.empty())
        return std::string(8, ' ');
    if (!IsValidDate(date))
        return std::nullopt;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
    return std::string(buffer, 8);
}

std::string EncodeLogical(bool value) {
    return value ? "T" : "F";
}

std::optional<std::string> EncodeText(const Field& field, std::string_view text) {
    switch (field.type) {
    case 'N':
    case 'F':
        return EncodeNumberText(field, text);
    case 'D': {
        if (IsBlankValue(text))
            return std::string(8, ' ');
        const Date d = DecodeDate(Trim(text));
        // The trimmed text must be exactly eight characters. "00000000" decodes to the empty date
        // and is refused like an invalid one.
        return d.empty() || Trim(text).size() != 8 ? std::nullopt : EncodeDate(d);
    }
    case 'L':
        // Blank text stores a single space. Any other text stores T when DecodeLogical reads it as
        // true, and F otherwise.
        return IsBlankValue(text) ? std::string(" ") : EncodeLogical(DecodeLogical(Trim(text)));
    default: {
        // Longer text is cut to the field width, and shorter text is padded with spaces.
        std::string out(text.substr(0, static_cast<size_t>(field.width)));
        out.resize(static_cast<size_t>(field.width), ' ');
        return out;
    }
    }
}

} // namespace kw::dbf
