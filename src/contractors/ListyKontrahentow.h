#pragma once

#include "dbf/Table.h"
#include "printing/InterpreterZestawienia.h"
#include "przelew/Kontrahent.h"
#include "przelew/Ustawienia.h"

namespace kw {

// The text a field code of the contractor lists and the register's envelope prints for one
// contractor; an unknown code prints nothing. LPO is the report's own.
QString WartoscPolaKontrahenta(const QString& kod, const Kontrahent& kontrahent,
                               const Ustawienia& ustawienia);

// The list template of a kind letter: P full, A addresses, I other; empty for any other letter.
QString WzorListyKontrahentow(QChar rodzaj);

// A contractor list over the current row of kontrah.dbf, with the lists' margins of 5 mm.
ParametryZestawienia ParametryListyKontrahentow(const dbf::Table& tabela,
                                                const Ustawienia& ustawienia);

} // namespace kw
