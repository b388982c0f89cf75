/*
 * Builds the transfer to print from the batch row the cursor is on, laid over the transfer shown
 * on screen, and prints every row as one series. The screen's declaration is kept for kinds other
 * than ZUS.
 */
#include "batch/WydrukZbiorowki.h"

#include "przelew/WierszPrzelewu.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {

TTransfer PrzelewZeZbiorowki(const dbf::Table& zbiorowka, TTransfer naEkranie,
                             QDate dataZbiorowki) {
    // Copied before naEkranie is moved into PrzelewZWiersza, whose result may replace it.
    const QString deklaracja = naEkranie.DEKLARACJA;
    const QString rodzaj = CzytajTekst(zbiorowka, "TYP_WYDRUK");
    TTransfer przelew = PrzelewZWiersza(zbiorowka, std::move(naEkranie), rodzaj);
    if (rodzaj != RodzajPrzelewu::ZUS)
        przelew.DEKLARACJA = deklaracja;
    przelew.DATAP = dataZbiorowki;
    return przelew;
}

void DrukujWszystkie(dbf::Table& zbiorowka, QDate dataZbiorowki, const EkranPrzelewu& ekran,
                     SeriaWydruku& seria) {
    // The loop also stops as soon as the series reports it has ended, so the rows after that are
    // not printed.
    for (zbiorowka.First(); !zbiorowka.Eof() && !seria.Zakonczona(); zbiorowka.Next())
        seria.Drukuj(ekran, PrzelewZeZbiorowki(zbiorowka, ekran.przelew(), dataZbiorowki));
}

} // namespace kw
