#pragma once

#include "dbf/Table.h"
#include "przelew/TTransfer.h"

#include <QDate>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

// How one transfer becomes a row of the history or of the batch.
struct OpcjeWiersza {
    QString kod;           // RODZAJ
    QDate dataPrzelewu;    // DATAP
    bool apostrofy = true; // the history stores names with apostrophes for quotation marks
    bool zWaluta = true;   // the batch leaves WALUTA empty
    QDate dzis = QDate::currentDate();
};

// The text columns of the row; ZUS columns only for kind "WZZ", tax columns only for "WZP".
using KolumnyWiersza = std::vector<std::pair<std::string_view, QString>>;
KolumnyWiersza TekstyWiersza(const TTransfer& przelew, const OpcjeWiersza& opcje);

// Appends, posts and commits the row; texts longer than their column are cut to it.
void DopiszWiersz(dbf::Table& tabela, const TTransfer& przelew, const OpcjeWiersza& opcje);

// The transfer with the current row of the history loaded into it: names, addresses, accounts,
// banks, titles, NIP, kind and amount; the ZUS fields for "WZZ" and the tax fields for "WZP",
// emptied otherwise. Currency, date and split payment stay as they were.
TTransfer PrzelewZWiersza(const dbf::Table& tabela, TTransfer przelew);
// The same with the kind that decides which coded columns are taken, compared exactly.
TTransfer PrzelewZWiersza(const dbf::Table& tabela, TTransfer przelew, const QString& rodzaj);

} // namespace kw
