#pragma once

#include "dbf/Table.h"
#include "history/StanHistorii.h"

namespace kw {

// The window's state at opening: every payer and payee, and the range from the oldest record
// to a year before the newest (the oldest day alone when that comes first; empty dates for an
// empty history). The history, ordered by DATA, is left on its newest record.
StanHistorii StanPoOtwarciu(dbf::Table& historia);

} // namespace kw
