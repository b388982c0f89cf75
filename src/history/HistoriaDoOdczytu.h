#pragma once

#include "dbf/Table.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kw {

// histoper.dbf of the program folder's data folder opened for reading, ordered by DATA as the
// history window opens it. Throws dbf::Error.
void OtworzHistorieDoOdczytu(dbf::Table& historia, const QString& folderProgramu);

// A date of a script, "yyyy-MM-dd"; nothing for any other text.
std::optional<QDate> DataSkryptu(const QString& tekst);

} // namespace kw
