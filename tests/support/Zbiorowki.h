#pragma once

#include "support/Przelewy.h"

#include <vector>

namespace kw::test {

// Writes a batch table (zbiorowk.dbf layout) with the rows given column by column; KWOTA as
// "1234.56", DATA as "yyyymmdd". Columns left out stay blank.
void ZapiszZbiorowke(const QString& folder, const QString& plik,
                     const std::vector<Wiersz>& wiersze);

} // namespace kw::test
