#pragma once

#include "batch/RekordZbiorowki.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace kw {

// The text of monit.txt: the monitored transfers ("zb") whose required date is `dzis` or earlier.
QStringList LiniePrzypomnienia(const std::vector<RekordZbiorowki>& rekordy, QDate dzis);

// Writes monit.txt in the program folder anew from the batch of the data folder. Returns how many
// transfers are overdue; 0 too when the file could not be written, as there is nothing to show.
// Throws dbf::Error when the batch cannot be read.
int ZapiszPrzypomnienie(const QString& folderDanych, const QString& folderProgramu, QDate dzis);

} // namespace kw
