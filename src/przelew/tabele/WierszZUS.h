#pragma once

#include "dbf/Table.h"
#include "przelew/tabele/KontaZUS.h"

namespace kw {

// Appends and posts a contractor row "ZUS" for one of its accounts at the bank "NBP".
void DopiszWierszZUS(dbf::Table& kontrahenci, std::int64_t kod, const KontoZUS& konto,
                     bool dluznik);

} // namespace kw
