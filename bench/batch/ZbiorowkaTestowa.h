#pragma once

#include <QTemporaryDir>

namespace kw {

// One data folder for the whole run with a zbiorowk.dbf of 10 000 general and ZUS transfers.
const QTemporaryDir& FolderZbiorowkiTestowej();

} // namespace kw
