#pragma once

#include "przelew/tabele/Foldery.h"

namespace kw {

class Pytania;

// Once per program folder (marker QuoteHist): every double quotation mark in the history's
// name columns becomes two apostrophes, so the names can stand inside filter expressions.
// An engine error is shown and leaves the marker unwritten, so the next start tries again.
void KonwersjaCudzyslowow(const Foldery& foldery, Pytania& pytania);

} // namespace kw
