#pragma once

#include "dbf/Table.h"

#include <QString>

namespace kw::test {

// paczka2.dbf in `folder` with five unmarked transfers from payers "A" to "E" to "Odbiorca",
// titled "Faktura A" … "Faktura E", each of 1234,50; left open exclusively in `paczka`.
void OtworzPaczkeTestowa(dbf::Table& paczka, const QString& folder);

} // namespace kw::test
