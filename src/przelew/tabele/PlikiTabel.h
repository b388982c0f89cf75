#pragma once

#include "przelew/tabele/PrzeniesienieWierszy.h"

#include <QString>
#include <vector>

namespace kw {

// File steps of the table maintenance. Names are found case-blind in their folder.

// Never replaces an existing target: a file left there by an earlier run is kept.
bool KopiujPlik(const QString& zrodlo, const QString& cel);
// Copies the table to `boczny` in the same folder and deletes it only when the copy succeeded.
bool PrzeniesNaBok(const QString& folder, const QString& plik, const QString& boczny);
void UsunPlik(const QString& folder, const QString& plik);
// The index file that belongs to a table ("kontrah.dbf" -> "kontrah.nsx").
void UsunIndeks(const QString& folder, const QString& plikTabeli);
// Puts the table moved aside back in place of the table and its index; false when it cannot.
bool PrzywrocZBoku(const QString& folder, const QString& plik, const QString& boczny);
// Appends every row of the table `zrodlo` (columns matched by name), after dropping the
// table's own rows when asked; returns the rows the table cannot hold (PrzeniesWiersze).
std::vector<OdrzuconyWiersz> DolaczWiersze(const QString& folder, const QString& plik,
                                           const QString& zrodlo, bool oproznij = false,
                                           Postep& postep = BezPostepu());

} // namespace kw
