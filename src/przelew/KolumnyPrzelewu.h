#pragma once

#include "dbf/Schema.h"
#include "przelew/TTransfer.h"

#include <variant>
#include <vector>

namespace kw {

// Which transfers store a column: every one, ZUS transfers only, or tax transfers only.
enum class DlaRodzaju { Kazdego, ZUS, Podatku };

using CzlonekPrzelewu = std::variant<QString TTransfer::*, Kwota TTransfer::*, QDate TTransfer::*>;

// One column of the transfer row that the history, the batch and the package share, with the
// member of TTransfer behind it. TYP_IDENTD and IDENTYFIKD come twice: a ZUS transfer and a tax
// transfer keep them in different members.
struct KolumnaPrzelewu {
    dbf::Field pole;
    DlaRodzaju dla;
    CzlonekPrzelewu czlonek;
    bool nazwa = false; // a name, stored with apostrophes for quotation marks in the history
};

// The transfer's columns in table order, from NAZWAD1 to DEKLARACJA.
const std::vector<KolumnaPrzelewu>& KolumnyPrzelewu();

// Whether a transfer of this kind ("WZO", "WZZ", "WZP") stores the column.
bool KolumnaRodzaju(const KolumnaPrzelewu& kolumna, const QString& rodzaj);

// The text member of a column, or nothing for the amount and the dates.
QString TTransfer::*CzlonekTekstu(const KolumnaPrzelewu& kolumna);

} // namespace kw
