#pragma once

#include "dbf/Table.h"
#include "printing/SeriaWydruku.h"

#include <QDate>

namespace kw {

// The current batch record over the transfer on screen, as it is printed: names, addresses,
// accounts, banks, titles, amount, NIP and kind; the batch date as the transfer's date; the ZUS
// columns only for kind "WZZ" and the tax columns only for "WZP", written exactly so, emptied
// otherwise (the declaration month stays as it was).
TTransfer PrzelewZeZbiorowki(const dbf::Table& zbiorowka, TTransfer naEkranie, QDate dataZbiorowki);

// "Drukuj wszystkie": every record in physical order, loaded on screen and printed as one series.
void DrukujWszystkie(dbf::Table& zbiorowka, QDate dataZbiorowki, const EkranPrzelewu& ekran,
                     SeriaWydruku& seria);

} // namespace kw
