#pragma once

#include "dbf/Table.h"
#include "przelew/Kontrahent.h"

#include <optional>

namespace kw {

// The current row of kontrah.dbf with its code.
Kontrahent CzytajKontrahenta(const dbf::Table& tabela);

// Appends a contractor whose code is the highest of the whole table plus one, taken while the
// table is locked for appending, and commits it. Returns the code; the new row is current.
int DodajKontrahenta(dbf::Table& tabela, const Kontrahent& kontrahent);

// Writes the values of the contractor (its code aside) into the current row and commits them.
void PoprawKontrahenta(dbf::Table& tabela, const Kontrahent& kontrahent);

// The contractor with this code, sought in the tag KOD, which must be active.
std::optional<Kontrahent> ZnajdzKontrahenta(dbf::Table& tabela, int kod);

} // namespace kw
