#pragma once

#include "dbf/Table.h"

#include <QDate>
#include <QString>

namespace kw {

// The benchmarks' history of 1 000 000 rows: a thousand a day for a thousand days from
// `PoczatekHistoriiTestowej`, as the main window appends them, with the history's tags.
// Generated once into a folder of /tmp; later runs reuse it.
inline constexpr int WierszyDziennie = 1000;
inline constexpr int DniHistoriiTestowej = 1000;
inline const QDate PoczatekHistoriiTestowej(2022, 1, 1);

QString HistoriaTestowa();
// A folder beside it for copies that a benchmark may change.
QString KopiaHistoriiTestowej();
// Opened shared, by DATA, on the newest row.
void OtworzHistorieTestowa(dbf::Table& t, const QString& folder);

} // namespace kw
