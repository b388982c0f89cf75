#pragma once

#include "dbf/Table.h"
#include "przelew/Ustawienia.h"

namespace kw {

// The envelope of the current history record: the payer sends it, the payee receives it; names
// with the double quotation marks the user typed, the address on the third line, the fourth
// line empty.
void UstawLinieKoperty(const dbf::Table& historia, Ustawienia& ustawienia);

} // namespace kw
