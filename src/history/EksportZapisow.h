#pragma once

#include "dbf/Table.h"
#include "history/ZakresHistorii.h"

#include <QString>

namespace kw {

class Pytania;

// "Eksportuj" once its dialog is accepted: the chosen rows into a text file or, through the
// questions of a spreadsheet export, into a dBASE table opened in the desktop's spreadsheet.
// `ostatniPlik` is the export path remembered for the run. True when a file was written.
bool EksportujZapisy(dbf::Table& historia, const WyborZapisow& wybor, bool doArkusza,
                     const QString& folderProgramu, QString& ostatniPlik, Pytania& pytania);

} // namespace kw
