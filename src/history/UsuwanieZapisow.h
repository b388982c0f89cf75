#pragma once

#include "dbf/Table.h"
#include "history/ZakresHistorii.h"

namespace kw {

class Pytania;

// The rows written in the range, whatever the user's name filter, which stays.
std::uint32_t PoliczZakres(dbf::Table& historia, const QDate& od, const QDate& do_);

// Deletes every row written in the range, whatever the user's name filter, which comes back
// afterwards with the user's order; the last row is current. Returns the number deleted.
std::uint32_t UsunZakres(dbf::Table& historia, const QDate& od, const QDate& do_);

// "Usuń" once its dialog is accepted: asks (a range with the number of its rows), deletes the
// current row or the range and reports the number. True when a row was deleted.
bool UsunZapisy(dbf::Table& historia, const WyborZapisow& wybor, Pytania& pytania);

} // namespace kw
