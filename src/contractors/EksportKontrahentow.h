#pragma once

#include "dbf/Table.h"
#include "przelew/tabele/KopiaWzoru.h"

#include <QString>

namespace kw {

// Writes the rows of the register, in its order and filter, into a copy of the blank
// expkont.dbf of the program folder and puts it in place of `plik` only when it is complete.
// The register's current row stays current. Returns the number of rows written.
int EksportujKontrahentow(dbf::Table& rejestr, const QString& folderProgramu, const QString& plik);

} // namespace kw
