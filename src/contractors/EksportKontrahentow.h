#pragma once

#include "dbf/Table.h"
#include "platform/Postep.h"
#include "przelew/tabele/KopiaWzoru.h"

#include <QString>

namespace kw {

// Writes the rows of the register, in its order and filter, into a copy of the blank
// expkont.dbf of the program folder and puts it in place of `plik` only when it is complete.
// The register's current row stays current. Returns the number of rows written.
// Stopped through `postep`, it throws PracaPrzerwana and the file stays as it was.
int EksportujKontrahentow(dbf::Table& rejestr, const QString& folderProgramu, const QString& plik,
                          Postep& postep = BezPostepu());

} // namespace kw
