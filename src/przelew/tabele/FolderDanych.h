#pragma once

#include "przelew/tabele/Foldery.h"

namespace kw {

// Creates the data folder and every missing table from its blank file in the program folder
// (the batch from the history blank). A copy that fails leaves its table missing.
void PrzygotujFolderDanych(const Foldery& foldery);

} // namespace kw
