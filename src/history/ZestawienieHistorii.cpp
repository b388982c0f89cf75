/*
 * Prints the history statement. WydrukujZestawienieHistorii narrows the table to the window's date
 * range, wraps it as rows and hands the template printer parameters whose callbacks read the
 * table's current row, both for field codes and for the payer and payee word filters.
 */
#include "history/ZestawienieHistorii.h"

#include "history/WartoscPolaHistorii.h"
#include "history/ZakresHistorii.h"
#include "printing/DrukujZestawienie.h"
#include "printing/WierszeTabeli.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

QString Polaczone(const dbf::Table& h, std::string_view nazwa1, std::string_view nazwa2,
                  std::string_view adres) {
    // The three columns are joined with no separator, so a phrase can match across the end of one
    // and the start of the next.
    return CzytajTekst(h, nazwa1) + CzytajTekst(h, nazwa2) + CzytajTekst(h, adres);
}

} // namespace

bool ZawieraWyrazy(const QString& tekst, bool wszyscy, const QString& wyrazy) {
    // Both sides are upper-cased, so letter case never matters; with `wszyscy` false, empty words
    // reject every row.
    return wszyscy || (!wyrazy.isEmpty() && tekst.toUpper().contains(wyrazy.toUpper()));
}

ParametryZestawienia ParametryZestawieniaHistorii(const dbf::Table& historia,
                                                  const StanHistorii& stan,
                                                  const Ustawienia& ustawienia) {
    ParametryZestawienia p;
    p.marginesGorny = 5;
    p.marginesLewy = 5;
    // The lambdas hold references to the table, state and settings, so the parameters must not
    // outlive them; each call reads whatever row the table is on at that moment.
    p.wartosci = [&historia, &stan, &ustawienia](const QString& kod) {
        return WartoscPolaHistorii(kod, historia, stan, ustawienia);
    };
    p.filtr = [&historia, &stan] {
        return ZawieraWyrazy(Polaczone(historia, "NAZWAD1", "NAZWAD2", "ADRESD"),
                             stan.CzyWszyscyZlec, stan.strZleceniodawca) &&
               ZawieraWyrazy(Polaczone(historia, "NAZWAW1", "NAZWAW2", "ADRESW"),
                             stan.CzyWszyscyOdb, stan.strOdbiorca);
    };
    return p;
}

void WydrukujZestawienieHistorii(const QString& wzor, dbf::Table& historia,
                                 const StanHistorii& stan, const Ustawienia& ustawienia,
                                 Drukarka& drukarka) {
    // Declared before the rows so that it is destroyed after them: the user's filter and row come
    // back only once printing is over.
    ZakresHistorii zakres(historia, stan.DataUsuwaniaOD, stan.DataUsuwaniaDO);
    WierszeTabeli wiersze(historia);
    DrukujZestawienie(wzor, wiersze, ParametryZestawieniaHistorii(historia, stan, ustawienia),
                      ustawienia, drukarka);
}

} // namespace kw
