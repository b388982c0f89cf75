#pragma once

#include "platform/Postep.h"
#include "przelew/tabele/Foldery.h"

namespace kw {

class Pytania;

// Contractor tables of older layouts; each step does nothing for a newer table.
// A: fewer than 16 columns or BANK1 40 wide (the history is copied along by position, the
// batch by name).
void KonwersjaKontrahentowA(const Foldery& foldery, Pytania& pytania,
                            Postep& postep = BezPostepu());
// B: fewer than 21 columns or NIP 10 wide (then the history and the batch follow).
void KonwersjaKontrahentowB(const Foldery& foldery, Pytania& pytania,
                            Postep& postep = BezPostepu());
// C: fewer than 25 columns.
void KonwersjaKontrahentowC(const Foldery& foldery, Pytania& pytania,
                            Postep& postep = BezPostepu());

} // namespace kw
