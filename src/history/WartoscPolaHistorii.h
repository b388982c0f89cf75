#pragma once

#include "dbf/Table.h"
#include "history/StanHistorii.h"
#include "przelew/Ustawienia.h"

#include <QString>

namespace kw {

// The text a field code of the history statement and of the history's envelope prints for the
// current row of histoper.dbf; an unknown code prints nothing. Names are given as stored.
// LPO is the report's own counter.
QString WartoscPolaHistorii(const QString& kod, const dbf::Table& historia,
                            const StanHistorii& stan, const Ustawienia& ustawienia);

} // namespace kw
