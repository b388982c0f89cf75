#pragma once

#include "platform/Postep.h"
#include "przelew/tabele/Foldery.h"

namespace kw {

class Pytania;

// History tables of older layouts; each step does nothing for a newer table.
// D: fewer than 29 columns; the batch and the package follow, the old ZUS templates go.
void KonwersjaHistoriiD(const Foldery& foldery, Pytania& pytania, Postep& postep = BezPostepu());
// E: fewer than 30 columns.
void KonwersjaHistoriiE(const Foldery& foldery, Pytania& pytania, Postep& postep = BezPostepu());

} // namespace kw
