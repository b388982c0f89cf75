#pragma once

#include "dbf/Table.h"
#include "history/ZakresHistorii.h"

#include <QString>

namespace kw {

// Writes the chosen rows, a range in the user's order, into a copy of the blank "eksport" of
// the program folder and puts it in place of `plik` only when it is complete; names with the
// double quotation marks the user typed. The user's filter and row come back. Returns the
// number of rows written; throws BladEksportu.
int EksportujHistorieDoArkusza(dbf::Table& historia, const WyborZapisow& wybor,
                               const QString& folderProgramu, const QString& plik);

} // namespace kw
