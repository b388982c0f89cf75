#pragma once

#include "dbf/Table.h"
#include "przelew/TTransfer.h"

namespace kw {

// The transfer of the main window taken over from the current history record: names with the
// double quotation marks the user typed, addresses, accounts, banks, titles, amount, currency,
// kind and NIP; the ZUS fields only for kind "WZZ" and the tax fields only for "WZP" (exactly
// so), emptied otherwise. The date and the split payment stay as they were.
TTransfer PrzelewDoPonownegoUzycia(const dbf::Table& historia, TTransfer przelew);

} // namespace kw
