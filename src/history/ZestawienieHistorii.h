#pragma once

#include "dbf/Table.h"
#include "history/StanHistorii.h"
#include "printing/InterpreterZestawienia.h"

namespace kw {

class Drukarka;

inline const QString WzorZestawieniaHistorii = QStringLiteral("Historia.zsh");

// Whether a row passes one of the statement's word filters: every row with "wszystkich",
// else the words, upper-cased with the Polish letters, must stand in `tekst` as one piece; no
// words match nothing.
bool ZawieraWyrazy(const QString& tekst, bool wszyscy, const QString& wyrazy);

// The statement over the current row of the history: the history's field codes, the payer and
// payee filters and the lists' margins of 5 mm.
ParametryZestawienia ParametryZestawieniaHistorii(const dbf::Table& historia,
                                                  const StanHistorii& stan,
                                                  const Ustawienia& ustawienia);

// Prints the statement template `wzor` over the rows of the selection's range, in the user's
// order; the user's filter and row come back. Throws BladWzoru for a faulty template.
void WydrukujZestawienieHistorii(const QString& wzor, dbf::Table& historia,
                                 const StanHistorii& stan, const Ustawienia& ustawienia,
                                 Drukarka& drukarka);

} // namespace kw
