#pragma once

#include "batch/EksportBankowy.h"

#include <optional>

namespace kw {

// "H-Banking": the file and its format from the save dialog, which opens on `typHomeBank`
// (1 VideoTEL, 2 Elixir-0) and stores the choice back into it; then the export of the batch of
// the data folder and its summary. Nothing when the user cancelled.
std::optional<WynikEksportu> HBanking(const QString& folderDanych, int& typHomeBank,
                                      Pytania& pytania);

} // namespace kw
