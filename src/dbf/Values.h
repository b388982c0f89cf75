#pragma once

#include "dbf/Schema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::dbf {

// Conversions between stored field bytes and values. Encoders return nullopt when the value
// does not fit the column (numbers) or is not a valid value of its type.

std::string DecodeText(const Field& field, std::string_view raw); // see Table::GetText
// Keys and filters: bytes that are not a number count as 0, not a date as the empty date.
double DecodeNumber(std::string_view raw);
Date DecodeDate(std::string_view raw);
// nullopt when the bytes are not a number; blank is 0.
std::optional<double> ReadNumber(std::string_view raw);
// nullopt when the bytes are not a number or the value times 10^scale leaves int64; blank is 0.
std::optional<std::int64_t> DecodeScaled(std::string_view raw, int scale);
// nullopt when the bytes are not a date; blank and 00000000 are the empty date.
std::optional<Date> ReadDate(std::string_view raw);
bool DecodeLogical(std::string_view raw);
bool IsBlankValue(std::string_view raw); // spaces or NULs only

// Why stored bytes are not a value of a column of `type`, completing "kolumna X zawiera "
// ("\"12a.4x\" zamiast liczby"); nullopt for a value and for types read as raw text.
std::optional<std::string> ValueProblem(char type, std::string_view raw);
// For a number DecodeScaled cannot hold: "zbyt dużą liczbę \"…\"".
std::string TooLargeProblem(std::string_view raw);

std::string BlankValue(const Field& field);
std::optional<std::string> EncodeScaled(const Field& field, std::int64_t value, int scale);
std::optional<std::string> EncodeNumber(const Field& field, double value);
std::optional<std::string> EncodeNumberText(const Field& field, std::string_view text);
std::optional<std::string> EncodeDate(const Date& date);
std::string EncodeLogical(bool value);
// Any column from text as SetText describes; nullopt when the text is not a value of the type.
std::optional<std::string> EncodeText(const Field& field, std::string_view text);

bool IsValidDate(const Date& date);

} // namespace kw::dbf
