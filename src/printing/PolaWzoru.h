#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kw {

// A template line split at every comma; there is no quoting.
QStringList PodzielNaPola(const QString& linia);

// Field n, or an empty text past the last comma.
QString Pole(const QStringList& pola, int n);

// The command code of a line: field 0 in upper case, otherwise untouched.
QString KodKomendy(const QString& linia);

// An integer as the templates write it: leading spaces, a sign and a "$" hexadecimal form are
// allowed; anything else, trailing spaces included, and values beyond 32 bits are not numbers.
std::optional<int> LiczbaWzoru(const QString& pole);

} // namespace kw
