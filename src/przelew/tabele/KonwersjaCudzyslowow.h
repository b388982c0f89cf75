#pragma once

#include "przelew/tabele/Foldery.h"

namespace kw {

class Postep;
class Pytania;

// Once per program folder (marker QuoteHist): every double quotation mark in the history's
// name columns becomes two apostrophes, so the names can stand inside filter expressions.
// An engine error is shown and leaves the marker unwritten, so the next start tries again.
// Shows its progress; it cannot be stopped, since names with quotation marks break filters.
void KonwersjaCudzyslowow(const Foldery& foldery, Pytania& pytania, Postep& postep);

} // namespace kw
