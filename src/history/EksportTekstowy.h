#pragma once

#include "batch/RekordZbiorowki.h"
#include "dbf/Table.h"

#include <QDate>
#include <QStringList>

namespace kw {

// The title of a block: a range gives both title lines whatever the kind; a single record gives
// the title of its kind.
enum class RegulaTytulu { Zakres, Pojedynczy };

// The lines of one record in the text export: labels 19 characters wide, names with the double
// quotation marks the user typed. A range's block is followed by two lines of one space.
QStringList BlokZapisu(const RekordZbiorowki& zapis, RegulaTytulu regula);

// Writes the current row into `plik` (Windows-1250, CR LF). False when it cannot be written.
bool ZapiszZapisTekstowo(const dbf::Table& historia, const QString& plik);

// Writes the rows of the range into `plik` in the order of their DATA, whatever the user's
// order and filter; the user's filter and row come back, the order by DATA stays. Returns the
// number of rows, or nothing when the file cannot be written.
std::optional<std::uint32_t> ZapiszZakresTekstowo(dbf::Table& historia, const QDate& od,
                                                  const QDate& do_, const QString& plik);

} // namespace kw
