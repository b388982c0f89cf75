#pragma once

#include "batch/ZestawienieZbiorcze.h"

namespace kw {

class Drukarka;
class Pytania;

// Prints the collective statement of the records as one portrait job. Warns first when the
// records come from more than one payer account, as the header names only the one shown.
// Throws BladWzoru when the printer refuses to begin.
void DrukujZestawienie(Drukarka& drukarka, const NaglowekZestawienia& naglowek,
                       const std::vector<RekordZbiorowki>& rekordy, Pytania& pytania);

} // namespace kw
