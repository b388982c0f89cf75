/*
 * Tests WartoscPolaHistorii, which turns a three-letter code into the text a template prints. The
 * text comes from the current history row, from the date range held in StanHistorii, or from the
 * sender and addressee lines of the settings. The file also tests UstawFiltrZakresu and
 * ZakresHistorii, which limit the history to a range of DATA days. Rows are written through
 * HistoriaTest's zapisz and read back with kolumna or the table's cursor.
 */
#include "history/WartoscPolaHistorii.h"
#include "history/HistoriaFixture.h"
#include "history/ZakresHistorii.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {
namespace {

class WartoscPolaHistorii : public HistoriaTest {};

// Codes are matched without regard to case, so "ddo" gives the same text as "DDO". An unknown
// code, a code with a leading space, or an empty settings line gives an empty string.
TEST_F(WartoscPolaHistorii, GivesTheColumnsTheSelectionAndTheEnvelopeLines) {
    zapisz({ZapisHistorii("20240305", "Firma ''Alfa''",
                          {{"NAZWAD2", "Oddział"},
                           {"ADRESD", "ul. Długa 1"},
                           {"BANKD", "Bank D"},
                           {"KONTOD", "11 2222"},
                           {"NAZWAW1", "Łódzka"},
                           {"NAZWAW2", "Spółka"},
                           {"ADRESW", "ul. Krótka 2"},
                           {"BANKW", "Bank W"},
                           {"KONTOW", "33 4444"},
                           {"DATAP", "20240307"},
                           {"KWOTA", "1234567.5"},
                           {"TYTULEM1", "Faktura 1  "},
                           {"TYTULEM2", "i 2"},
                           {"NAZWADSKR1", "FA"},
                           {"NAZWADSKR2", "FB"},
                           {"NIPD", "1234563218"},
                           {"TYP_WYDRUK", "wzo"}})});
    // DOD and DDO print these dates as dd.MM.yyyy.
    StanHistorii stan;
    stan.DataUsuwaniaOD = QDate(2024, 1, 2);
    stan.DataUsuwaniaDO = QDate(2024, 12, 31);
    // AD2 reads Adresat[1] and ND1 reads Nadawca[0], so the digit in the code counts from 1.
    Ustawienia u;
    u.Adresat[1] = QStringLiteral("Pan Jan");
    u.Nadawca[0] = QStringLiteral("Łódź");
    // TYT joins TYTULEM1 without its trailing spaces and TYTULEM2 with one space: "Faktura 1  "
    // and "i 2" give "Faktura 1 i 2". KWO prints 1234567.5 with no-break spaces between thousands
    // and a decimal comma, 1 234 567,50. The lower-case kind "wzo" gives "Ogólny", and doubled
    // apostrophes print as stored.
    const std::pair<const char*, const char*> przypadki[] = {
        {"DOD", "02.01.2024"},
        {"ddo", "31.12.2024"},
        {"DAT", "05.03.2024"},
        {"DN1", "Firma ''Alfa''"},
        {"DN2", "Oddział"},
        {"DAD", "ul. Długa 1"},
        {"DBA", "Bank D"},
        {"DKX", "11 2222"},
        {"WN1", "Łódzka"},
        {"WN2", "Spółka"},
        {"WAD", "ul. Krótka 2"},
        {"WBA", "Bank W"},
        {"WKX", "33 4444"},
        {"TYT", "Faktura 1 i 2"},
        {"KWO", "1\u00A0234\u00A0567,50"},
        {"DAP", "07.03.2024"},
        {"RDZ", "P1"},
        {"NS1", "FA"},
        {"NS2", "FB"},
        {"NIP", "1234563218"},
        {"TYP", "Ogólny"},
        {"AD2", "Pan Jan"},
        {"ND1", "Łódź"},
        {"ND5", ""},
        {"XYZ", ""},
        {" DN1", ""},
    };
    // The code is streamed into the failure message.
    for (const auto& [kod, tekst] : przypadki)
        EXPECT_EQ(kw::WartoscPolaHistorii(QString::fromUtf8(kod), historia, stan, u),
                  QString::fromUtf8(tekst))
            << kod;
    // With DrukujNadawce off, ND1 is empty even though Nadawca[0] is set.
    u.DrukujNadawce = false;
    EXPECT_EQ(kw::WartoscPolaHistorii(QStringLiteral("ND1"), historia, stan, u), QString());
}

// For ZUS, TYT joins TYP_WPLATY, NRDEKLARA and DEKLARACJA with no spaces: S, 01 and 032024 give
// S01032024. For tax, TYT joins OKRES and SYMB_FORM with one space. The kind "Wzp" is read as
// upper case, and a blank kind gives empty TYT and TYP.
TEST_F(WartoscPolaHistorii, TitleAndKindFollowTheUpperCasedKind) {
    const Wiersz zus{
        {"TYP_WYDRUK", "WZZ"}, {"TYP_WPLATY", "S"}, {"NRDEKLARA", "01"}, {"DEKLARACJA", "032024"}};
    const Wiersz podatek{{"TYP_WYDRUK", "Wzp"}, {"OKRES", "24M03"}, {"SYMB_FORM", "VAT-7"}};
    zapisz({ZapisHistorii("20240301", "A", zus), ZapisHistorii("20240302", "B", podatek),
            ZapisHistorii("20240303", "C", {{"TYP_WYDRUK", ""}})});
    const StanHistorii stan;
    const Ustawienia u;
    QStringList tytuly, rodzaje;
    // Walks in DATA order, which here is the order the rows were written.
    for (historia.First(); !historia.Eof(); historia.Next()) {
        tytuly << kw::WartoscPolaHistorii(QStringLiteral("TYT"), historia, stan, u);
        rodzaje << kw::WartoscPolaHistorii(QStringLiteral("TYP"), historia, stan, u);
    }
    EXPECT_EQ(tytuly, (QStringList{"S01032024", "24M03 VAT-7", ""}));
    EXPECT_EQ(rodzaje, (QStringList{"ZUS", "Podatki", ""}));
}

class FiltrZakresu : public HistoriaTest {};

// Both ends are included. 1 to 31 March admits B, C and D but not 29 February or 1 April. A range
// whose od is after its do admits nothing; the dates are not swapped.
TEST_F(FiltrZakresu, AdmitsTheDaysFromOdToDoInclusive) {
    zapisz({ZapisHistorii("20240229", "A"), ZapisHistorii("20240301", "B"),
            ZapisHistorii("20240315", "C"), ZapisHistorii("20240331", "D"),
            ZapisHistorii("20240401", "E")});
    struct Przypadek {
        QDate od, do_;
        QStringList dluznicy;
    };
    const Przypadek przypadki[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 31), {"B", "C", "D"}},
        {QDate(2024, 3, 15), QDate(2024, 3, 15), {"C"}},
        {QDate(2024, 3, 16), QDate(2024, 3, 30), {}},
        {QDate(2024, 4, 1), QDate(2024, 3, 1), {}},
    };
    for (const Przypadek& p : przypadki) {
        UstawFiltrZakresu(historia, p.od, p.do_);
        EXPECT_EQ(kolumna("NAZWAD1"), p.dluznicy) << p.od.toString().toStdString();
    }
}

// While a ZakresHistorii lives, the user's name filter is gone. After it is destroyed, the tag,
// the filter and the current row are back. In the second scope the tag is changed inside, and it
// is still NAZWAD1 afterwards, with Alfons, the last row under the filter, current.
TEST_F(FiltrZakresu, WalkGivesBackTheUsersFilterOrderAndRow) {
    zapisz({ZapisHistorii("20240301", "Beta"), ZapisHistorii("20240302", "Alfa"),
            ZapisHistorii("20240303", "Alfons")});
    historia.IndexName("NAZWAD1");
    historia.Query("NAZWAD1 = ?", {"Alf"});
    historia.Last();
    // Alfons is the last row in NAZWAD1 order under the Alf filter.
    const std::uint32_t wiersz = historia.RecNo();
    {
        ZakresHistorii zakres(historia, QDate(2024, 3, 1), QDate(2024, 3, 1));
        // Inside the scope only the days count: Beta is the one row on 1 March.
        EXPECT_EQ(kolumna("NAZWAD1"), QStringList{"Beta"});
    }
    EXPECT_EQ(historia.RecNo(), wiersz);
    EXPECT_EQ(historia.IndexName(), "NAZWAD1");
    EXPECT_EQ(kolumna("NAZWAD1"), (QStringList{"Alfa", "Alfons"}));
    {
        ZakresHistorii zakres(historia, QDate(2024, 3, 1), QDate(2024, 3, 1), PoZakresie::NaKoniec);
        historia.IndexName("DATA");
    }
    EXPECT_EQ(historia.IndexName(), "NAZWAD1");
    EXPECT_EQ(CzytajTekst(historia, "NAZWAD1"), "Alfons");
}

} // namespace
} // namespace kw::test
