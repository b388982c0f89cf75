/*
 * Helpers that build history rows and store them as a DBF history table with its index tags, for
 * the history tests. ZapisHistorii gives a row of default values, which the caller overrides or
 * extends. ZapisyEksportu supplies the three records used by the export tests. ZapiszHistorie
 * writes rows and adds the index tags. HistoriaTest::zapisz reopens the fixture's table on those
 * rows, sorted by DATA, and kolumna reads one column through it.
 */
#include "history/HistoriaFixture.h"

#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {

Wiersz ZapisHistorii(const char* data, const char* dluznik, Wiersz inne) {
    // DATA and DATAP both start as the given date, e.g. "20240303"; an override such as {"DATAP",
    // ""} replaces one value and leaves the others.
    Wiersz w{{"RODZAJ", "P1"},
             {"DATA", QString::fromUtf8(data)},
             {"DATAP", QString::fromUtf8(data)},
             {"NAZWAD1", QString::fromUtf8(dluznik)},
             {"NAZWAW1", QStringLiteral("Odbiorca")},
             {"KWOTA", QStringLiteral("100.00")},
             {"WALUTA", QStringLiteral("PLN")},
             {"TYP_WYDRUK", QStringLiteral("WZO")},
             {"TYTULEM1", QStringLiteral("Faktura")}};
    // Keys of inne that are not in the defaults are added, so any column can be set.
    for (auto& [kolumna, wartosc] : inne)
        w[kolumna] = wartosc;
    return w;
}

std::vector<Wiersz> ZapisyEksportu() {
    // The debtor's name is stored with doubled apostrophes, the form in which quotes are kept in
    // the table.
    return {ZapisHistorii("20240301", "Firma ''Alfa''",
                          {{"NAZWAD2", "Oddział Łódź"},
                           {"ADRESD", "ul. Długa 1"},
                           {"KONTOD", "11 1111"},
                           {"NAZWAW1", "Urząd"},
                           {"ADRESW", "ul. Krótka 2"},
                           {"KONTOW", "22 2222"},
                           {"TYTULEM1", "Faktura 1"},
                           {"TYTULEM2", "za marzec"},
                           {"KWOTA", "1234.50"},
                           {"DATAP", "20240302"}}),
            ZapisHistorii("20240302", "Jan Kowalski",
                          {{"NAZWAW1", "ZUS"},
                           {"TYP_WYDRUK", "WZZ"},
                           {"TYP_WPLATY", "S"},
                           {"NRDEKLARA", "01"},
                           {"DEKLARACJA", "032024"},
                           {"TYTULEM1", ""},
                           {"KWOTA", "500"},
                           {"DATAP", "20240305"}}),
            ZapisHistorii("20240303", "Anna Nowak",
                          {{"NAZWAW1", "Fundacja"},
                           {"TYP_WYDRUK", ""},
                           {"TYTULEM1", "Darowizna"},
                           {"KWOTA", "1000000"},
                           {"DATAP", ""}})};
}

void ZapiszHistorie(const QString& folderDanych, const std::vector<Wiersz>& wiersze) {
    // The rows are written to the history file first, then it is opened again so that each tag
    // from TagiHistorii can be added to its index.
    ZapiszZbiorowke(folderDanych, PlikTabeli::Historia, wiersze);
    dbf::Table historia;
    OtworzTabele(historia, folderDanych, PlikTabeli::Historia);
    for (const TagIndeksu& t : TagiHistorii())
        historia.IndexTag("", t.nazwa, t.wyrazenie);
}

void HistoriaTest::zapisz(const std::vector<Wiersz>& wiersze) {
    // The table is closed before its file is written again, then reopened on the new rows.
    historia.Close();
    ZapiszHistorie(dir.path(), wiersze);
    OtworzTabele(historia, dir.path(), PlikTabeli::Historia);
    // The DATA index is selected, so tests start with the rows in date order.
    historia.IndexName("DATA");
}

QStringList HistoriaTest::kolumna(const char* nazwa) {
    QStringList wartosci;
    // Reads in the current index order and leaves the cursor at the end of the table.
    for (historia.First(); !historia.Eof(); historia.Next())
        wartosci << CzytajTekst(historia, nazwa);
    return wartosci;
}

} // namespace kw::test
