#pragma once

#include <QString>

namespace kw {

// Replaces the data folder of the program folder with the one a backup holds. Nothing is
// replaced unless the whole archive reads back sound, every table in it opens and passes the
// engine's check, and no table of the current data is held by the main program (its tables stay
// held until the exchange is done). The current data stay aside until the new folder is in
// place. Returns the number of files restored; throws BladKopii.
int OdtworzDaneZZip(const QString& plikZip, const QString& folderProgramu);

} // namespace kw
