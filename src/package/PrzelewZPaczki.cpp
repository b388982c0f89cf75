/*
 * Fills a transfer from the current package row, on top of the transfer given, column by column
 * through the transfer column list.
 */
#include "package/PrzelewZPaczki.h"

#include "przelew/KolumnyPrzelewu.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

// Day numbers up to 1000 (26 September 1902) stand for no date in rows of other programs.
const QDate NajpozniejszyBrakDaty(1902, 9, 26);

QDate dataWiersza(const dbf::Table& paczka, std::string_view pole) {
    const dbf::Date d = paczka.GetDate(pole);
    const QDate data(d.year, d.month, d.day);
    // An invalid date, such as one with month 0, and a date up to the cut-off both give a null
    // QDate, which callers treat as no date.
    return data.isValid() && data > NajpozniejszyBrakDaty ? data : QDate();
}

// TYP_IDENTD and IDENTYFIKD feed either the ZUS or the tax fields.
bool kolumnaIdentyfikatora(const KolumnaPrzelewu& kolumna) {
    return kolumna.pole.name == "TYP_IDENTD" || kolumna.pole.name == "IDENTYFIKD";
}

} // namespace

TTransfer PrzelewZPaczki(const dbf::Table& paczka, TTransfer t) {
    // Only the exact text of the tax kind selects the tax identifier columns; any other or empty
    // kind selects the ZUS ones.
    const QString rodzajIdentyfikatora =
        CzytajTekst(paczka, "TYP_WYDRUK") == RodzajPrzelewu::Podatek ? RodzajPrzelewu::Podatek
                                                                     : RodzajPrzelewu::ZUS;
    for (const KolumnaPrzelewu& kolumna : KolumnyPrzelewu()) {
        QString TTransfer::*czlonek = CzlonekTekstu(kolumna);
        // Skipped are columns with no text member, the currency (which keeps the value of the
        // transfer given) and identifier columns of the other kind, so each identifier member is
        // written from one kind only.
        if (czlonek == nullptr || czlonek == &TTransfer::WALUTA ||
            (kolumnaIdentyfikatora(kolumna) && !KolumnaRodzaju(kolumna, rodzajIdentyfikatora)))
            continue;
        t.*czlonek = CzytajTekst(paczka, kolumna.pole.name);
    }
    t.KWOTA = Kwota::zDziesieciotysiecznych(paczka.GetScaled("KWOTA", 4));
    const QDate data = dataWiersza(paczka, "DATAP");
    // DATA is used only when DATAP gives no date; if neither gives one, DATAP ends up null.
    t.DATAP = data.isValid() ? data : dataWiersza(paczka, "DATA");
    return t;
}

} // namespace kw
