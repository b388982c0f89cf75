#pragma once

#include "dbf/Table.h"

#include <QString>

namespace kw {

// The payer and payee name prefixes of the history's filter, as the user typed them; they are
// remembered for the whole run of the program.
struct FiltrNazw {
    QString dluznik;
    QString wierzyciel;
};

// Leaves the records whose payer name begins with the one prefix and payee name with the other
// (case-sensitive; an empty prefix matches every name), then goes to the last of them. The
// prefixes reach the expression as literals, each double quotation mark as two apostrophes,
// as the names are stored.
void WlaczFiltrNazw(dbf::Table& historia, const FiltrNazw& filtr);
void WylaczFiltrNazw(dbf::Table& historia);

} // namespace kw
