#pragma once

#include "dbf/Table.h"
#include "platform/Postep.h"

#include <QString>

namespace kw {

class Pytania;

// "Eksportuj" of the register: asks, lets the user pick the file, writes the register's rows
// (its order and filter) and opens the file in the desktop's spreadsheet. `ostatniPlik` is the
// export path remembered for the run (empty at start); the dialog starts in its folder. True when
// written.
bool EksportujDoArkusza(dbf::Table& rejestr, const QString& folderProgramu, QString& ostatniPlik,
                        Pytania& pytania, Postep& postep = BezPostepu());

} // namespace kw
