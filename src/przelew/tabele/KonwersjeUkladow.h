#pragma once

#include "platform/Postep.h"
#include "przelew/tabele/Foldery.h"

namespace kw {

class Pytania;

// Deletes the index files of the database kit used before (kontrah.cdx, histoper.cdx).
void UsunPrzestarzalePliki(const Foldery& foldery);

// Brings tables of older layouts up to date at start, in the fixed order A, B, C, D, FEP, E.
// An engine error of one step is shown and the next step runs. Each table copied tells
// `postep` how far it got.
void KonwertujStareUklady(const Foldery& foldery, Pytania& pytania, Postep& postep);

} // namespace kw
