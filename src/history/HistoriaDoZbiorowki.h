#pragma once

#include "batch/RekordZbiorowki.h"
#include "dbf/Table.h"

#include <QDate>

namespace kw {

class Pytania;

// The batch row of the current history record: every column as stored, except the names, which
// get back the double quotation marks the user typed; not monitored ("ZB"), added and dated
// `dzis`, so that it prints and exports with a date.
RekordZbiorowki RekordZHistorii(const dbf::Table& historia, const QDate& dzis);

// "Do zbiorówki": a record in PLN or without a currency, once the user agrees, goes to
// zbiorowk.dbf in the data folder. True when a row was added. Throws dbf::Error.
bool DodajDoZbiorowkiZHistorii(const dbf::Table& historia, const QString& folderDanych,
                               Pytania& pytania, const QDate& dzis);

} // namespace kw
