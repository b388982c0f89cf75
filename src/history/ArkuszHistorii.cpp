/*
 * Fills a copy of the export template with history rows. WypelnijKopieWzoru opens the copy and
 * calls back with its table, and each history row read by CzytajRekord is appended as one export
 * row. A single choice writes only the current row. A range walks the rows ZakresHistorii leaves
 * visible while that object lives.
 */
#include "history/ArkuszHistorii.h"

#include "history/ZapisHistorii.h"
#include "przelew/tabele/KopiaWzoru.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Teksty.h"

namespace kw {
namespace {

void DopiszZapis(const RekordZbiorowki& z, dbf::Table& eksport) {
    const std::pair<std::string_view, QString> kolumny[] = {
        {"DATA", z.DATA},
        {"DLUZNIK", ApostrofyNaCudzyslow(z.NAZWAD1.trimmed())},
        {"DLUZNIK_2", ApostrofyNaCudzyslow(z.NAZWAD2.trimmed())},
        {"ADRES_D", z.ADRESD.trimmed()},
        {"BANK_D", z.BANKD.trimmed()},
        {"KONTO_D", z.KONTOD},
        {"WIERZYCIEL", ApostrofyNaCudzyslow(z.NAZWAW1.trimmed())},
        {"WIERZYC_2", ApostrofyNaCudzyslow(z.NAZWAW2.trimmed())},
        {"ADRES_W", z.ADRESW.trimmed()},
        {"BANK_W", z.BANKW.trimmed()},
        {"KONTO_W", z.KONTOW},
        {"TYTULEM", TytulWgRodzaju(z, z.TYP_WYDRUK)},
    };
    // The row is appended, every column is written, and then Post commits the row.
    eksport.Append();
    for (const auto& [kolumna, wartosc] : kolumny)
        PiszTekst(eksport, kolumna, wartosc);
    // The amount is stored as ten-thousandths with scale 4; for example, 12.5 is passed as 125000.
    eksport.SetScaled("KWOTA", z.KWOTA.dziesieciotysieczne(), 4);
    eksport.Post();
}

int DopiszZakres(dbf::Table& historia, const WyborZapisow& wybor, dbf::Table& eksport) {
    ZakresHistorii zakres(historia, wybor.od, wybor.do_);
    int zapisow = 0;
    // The counter grows with each Next, so it ends at the number of rows written.
    for (historia.First(); !historia.Eof(); historia.Next(), ++zapisow)
        DopiszZapis(CzytajRekord(historia), eksport);
    return zapisow;
}

} // namespace

int EksportujHistorieDoArkusza(dbf::Table& historia, const WyborZapisow& wybor,
                               const QString& folderProgramu, const QString& plik) {
    return WypelnijKopieWzoru(folderProgramu, SchematEksportuHistorii().plikWzorcowy, plik,
                              [&](dbf::Table& eksport) {
                                  if (!wybor.pojedynczy)
                                      return DopiszZakres(historia, wybor, eksport);
                                  DopiszZapis(CzytajRekord(historia), eksport);
                                  return 1;
                              });
}

} // namespace kw
