#pragma once

#include "dbf/Table.h"
#include "przelew/zasady/Kwota.h"

#include <QString>
#include <vector>

namespace kw {

// One row of a batch table as the exports read it: texts without trailing blanks, the kind
// exactly as stored, dates as "yyyymmdd" (empty when blank).
struct RekordZbiorowki {
    QString RODZAJ, DATA, DATAP, TYP_WYDRUK;
    Kwota KWOTA;
    QString NAZWAD1, NAZWAD2, ADRESD, BANKD, KONTOD;
    QString NAZWAW1, NAZWAW2, ADRESW, BANKW, KONTOW;
    QString TYTULEM1, TYTULEM2;
    QString NAZWADSKR1, NAZWADSKR2, NIPD, TYP_IDENTD, IDENTYFIKD;
    QString TYP_WPLATY, DEKLARACJA, NRDEKLARA, NR_DECYZJI;
    QString OKRES, SYMB_FORM, IDENT_ZOBO;
};

RekordZbiorowki CzytajRekord(const dbf::Table& tabela);
// Appends the record to the table, posts and commits it; texts longer than their column are cut.
void DopiszRekord(dbf::Table& tabela, const RekordZbiorowki& r);
// Every record of the batch table at the path, in physical order. Throws dbf::Error, also for a
// table that is not a batch.
std::vector<RekordZbiorowki> CzytajZbiorowke(const QString& sciezka);

// True when the open table has every column a batch row needs, whatever else it holds.
bool CzyTabelaZbiorowki(const dbf::Table& tabela);

} // namespace kw
