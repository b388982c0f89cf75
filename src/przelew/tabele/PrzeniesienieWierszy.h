#pragma once

#include "dbf/Table.h"
#include "platform/Postep.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kw {

// A row of an old table that the new layout cannot hold.
struct OdrzuconyWiersz {
    std::uint32_t numer; // in the old table, from 1
    QString kolumna;     // of the new table
    QString wartosc;
};

// Which column of the new table takes which column of the old one: (new, old).
using ParyKolumn = std::vector<std::pair<std::string, std::string>>;
// Columns of the same name, case-blind.
ParyKolumn KolumnyWgNazw(const dbf::Schema& nowy, const dbf::Schema& stary);
// Old column i to new column i, from `odKolumny` on.
ParyKolumn KolumnyWgPozycji(const dbf::Schema& nowy, const dbf::Schema& stary, int odKolumny);

// Appends every row of `stary` to `nowy` as text, one row at a time: a row with a value the new
// column refuses is left out and returned, the others are kept. `uzupelnijWiersz` completes
// each row before it is written. A failure of a table as a whole throws dbf::Error. Tells
// `postep` how far it got; a half-copied table is no use, so it does not stop.
std::vector<OdrzuconyWiersz>
PrzeniesWiersze(dbf::Table& stary, dbf::Table& nowy, const ParyKolumn& kolumny,
                const std::function<void(dbf::Table&)>& uzupelnijWiersz = {},
                Postep& postep = BezPostepu());

} // namespace kw
