#pragma once

#include "dbf/Table.h"
#include "przelew/TTransfer.h"

namespace kw {

// The current package row over the transfer on screen: every transfer column, the ZUS and tax
// data whatever the kind; the identifier and its type go to the tax fields for kind "WZP"
// written exactly so, to the ZUS fields otherwise. The transfer's date is DATAP, or DATA when
// DATAP is no date (on or before 26 September 1902 counts as none). The currency stays.
TTransfer PrzelewZPaczki(const dbf::Table& paczka, TTransfer naEkranie);

} // namespace kw
