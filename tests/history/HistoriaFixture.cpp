#include "history/HistoriaFixture.h"

#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {

Wiersz ZapisHistorii(const char* data, const char* dluznik, Wiersz inne) {
    Wiersz w{{"RODZAJ", "P1"},
             {"DATA", QString::fromUtf8(data)},
             {"DATAP", QString::fromUtf8(data)},
             {"NAZWAD1", QString::fromUtf8(dluznik)},
             {"NAZWAW1", QStringLiteral("Odbiorca")},
             {"KWOTA", QStringLiteral("100.00")},
             {"WALUTA", QStringLiteral("PLN")},
             {"TYP_WYDRUK", QStringLiteral("WZO")},
             {"TYTULEM1", QStringLiteral("Faktura")}};
    for (auto& [kolumna, wartosc] : inne)
        w[kolumna] = wartosc;
    return w;
}

void HistoriaTest::zapisz(const std::vector<Wiersz>& wiersze) {
    historia.Close();
    ZapiszZbiorowke(dir.path(), PlikTabeli::Historia, wiersze);
    OtworzTabele(historia, dir.path(), PlikTabeli::Historia);
    for (const TagIndeksu& t : TagiHistorii())
        historia.IndexTag("", t.nazwa, t.wyrazenie);
    historia.IndexName("DATA");
}

QStringList HistoriaTest::kolumna(const char* nazwa) {
    QStringList wartosci;
    for (historia.First(); !historia.Eof(); historia.Next())
        wartosci << CzytajTekst(historia, nazwa);
    return wartosci;
}

} // namespace kw::test
