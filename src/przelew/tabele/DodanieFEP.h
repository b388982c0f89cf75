#pragma once

#include "przelew/tabele/Foldery.h"

namespace kw {

// Once per contractor folder (marker dodanoFEP.txt): adds the ZUS FEP row after the highest
// code, unless a row with that account is there already.
void DodajKontoFEP(const Foldery& foldery);

} // namespace kw
