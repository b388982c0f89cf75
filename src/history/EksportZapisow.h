#pragma once

#include "dbf/Table.h"
#include "history/ZakresHistorii.h"
#include "platform/Postep.h"

#include <QString>

namespace kw {

class Pytania;

// "Eksportuj" once its dialog is accepted: the chosen rows into a text file or, through the
// questions of a spreadsheet export, into a dBASE table opened in the desktop's spreadsheet.
// `ostatniPlik` is the export path remembered for the run. True when a file was written; a
// range stopped through `postep` leaves the file as it was.
bool EksportujZapisy(dbf::Table& historia, const WyborZapisow& wybor, bool doArkusza,
                     const QString& folderProgramu, QString& ostatniPlik, Pytania& pytania,
                     Postep& postep = BezPostepu());

} // namespace kw
