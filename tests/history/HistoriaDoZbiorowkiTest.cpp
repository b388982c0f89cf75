/*
 * Tests copying one history record into the collective transfer table and filling envelope lines
 * from it. The fixture stores a single record with double quotes in its names, tax and ZUS fields
 * and print type WZZ, dated 19 May 2025 with DATAP on 20 May. dodaj() passes the fixed date Dzis,
 * so the copied dates are predictable, and ScriptedQuestions supplies the confirmation answer or
 * expects the error message. The tests read the resulting rows through zbiorowka().
 */
#include "history/HistoriaDoZbiorowki.h"
#include "history/KopertaHistorii.h"
#include "history/PrzegladHistoriiFixture.h"
#include "support/ScriptedQuestions.h"

namespace kw::test {
namespace {

const QString Pytanie = QStringLiteral("Dodawanie do zbiorówki");
// The error shown for a currency other than PLN, under the title " BŁĄD !".
const QString TylkoPLN = QStringLiteral(
    "Przepraszamy, w bieżącej wersji do zbiorówki można dodawać tylko przelewy w PLN");
const QDate Dzis(2026, 12, 13);

class HistoriaDoZbiorowkiTest : public PrzegladHistoriiTest {
protected:
    HistoriaDoZbiorowkiTest() {
        TTransfer t = przelew("Sklep \"Zet\"", QStringLiteral("WZZ"));
        t.NAZWAD1 = QStringLiteral("Firma \"Dom\"");
        t.NAZWAW2 = QStringLiteral("\"Dwa\"");
        t.TYP_WPLATY = QStringLiteral("S");
        t.NRDEKLARA = QStringLiteral("01");
        t.NR_DECYZJI = QStringLiteral("D-1");
        t.DATAP = QDate(2025, 5, 20);
        zapisz(t, QDate(2025, 5, 19), QStringLiteral("Z1"));
    }
    bool dodaj() { return DodajDoZbiorowkiZHistorii(historia, folder(), pytania, Dzis); }
    ScriptedQuestions pytania;
};

TEST_F(HistoriaDoZbiorowkiTest, TheRowCopiesTheRecordWithTypedNamesAndTodayAsBothDates) {
    // The question shows the creditor after a CRLF, with its double quotes written as doubled
    // apostrophes.
    pytania.expect(QStringLiteral("Czy chcesz dodać do zbiorówki przelew dla\r\nSklep ''Zet''"),
                   Pytanie, Odpowiedz::Tak);
    EXPECT_TRUE(dodaj());
    ASSERT_EQ(zbiorowka().size(), 1u);
    const Wiersz z = zbiorowka().front();
    // RODZAJ becomes "ZB", and both DATA and DATAP become Dzis, 20261213, whatever the stored
    // dates; the names keep their double quotes.
    const std::map<std::string, QString> oczekiwane{
        {"RODZAJ", "ZB"},
        {"DATA", "20261213"},
        {"DATAP", "20261213"},
        {"NAZWAD1", "Firma \"Dom\""},
        {"NAZWAD2", "Usługi Remontowe"},
        {"ADRESD", "ul. Długa 5, 00-001 Warszawa"},
        {"BANKD", "PKO BP"},
        {"KONTOD", KontoDluznika()},
        {"NAZWAW1", "Sklep \"Zet\""},
        {"NAZWAW2", "\"Dwa\""},
        {"ADRESW", "ul. Prądowa 1, 00-950 Warszawa"},
        {"BANKW", "mBank"},
        {"KONTOW", KontoWierzyciela()},
        {"KWOTA", "1234.56"},
        {"WALUTA", ""},
        {"TYTULEM1", "Faktura 12/2026"},
        {"TYTULEM2", "za energię"},
        {"NAZWADSKR1", "KOWALSKI JAN"},
        {"NAZWADSKR2", ""},
        {"NIPD", "5260250274"},
        {"TYP_IDENTD", "P"},
        {"IDENTYFIKD", "80010112345"},
        {"TYP_WPLATY", "S"},
        {"NRDEKLARA", "01"},
        {"NR_DECYZJI", "D-1"},
        {"DEKLARACJA", "112026"},
        {"OKRES", ""},
        {"SYMB_FORM", ""},
        {"IDENT_ZOBO", ""},
        {"TYP_WYDRUK", "WZZ"},
    };
    // The size check makes sure the row has no column beyond those listed.
    EXPECT_EQ(z.size(), oczekiwane.size()) << "every column is checked";
    for (const auto& [pole, wartosc] : oczekiwane)
        EXPECT_EQ(z.at(pole), wartosc) << pole;
}

TEST_F(HistoriaDoZbiorowkiTest, TaxAndZusColumnsAreCopiedAsStoredWhateverTheKind) {
    // popraw changes the stored record; an empty print type and a filled OKRES are copied
    // unchanged.
    popraw({{"TYP_WYDRUK", QString()}, {"OKRES", QStringLiteral("26M01")}});
    pytania.expectAny(Pytanie, Odpowiedz::Tak);
    dodaj();
    const Wiersz z = zbiorowka().at(0);
    EXPECT_EQ(z.at("TYP_WYDRUK"), QString());
    EXPECT_EQ(z.at("OKRES"), QStringLiteral("26M01"));
    EXPECT_EQ(z.at("NAZWADSKR1"), QStringLiteral("KOWALSKI JAN"));
}

TEST_F(HistoriaDoZbiorowkiTest, OnlyPlnOrNoCurrencyGoesAndOnlyWhenTheUserAgrees) {
    const struct {
        const char* waluta;
        bool pytanie;
        Odpowiedz odpowiedz;
        bool dodany;
    } przypadki[] = {
        {"EUR", false, Odpowiedz::Tak, false}, {"pln", false, Odpowiedz::Tak, false},
        {"PLN", true, Odpowiedz::Nie, false},  {"", true, Odpowiedz::Tak, true},
        {"PLN", true, Odpowiedz::Tak, true},
    };
    // The table keeps its rows across cases, so the expected count adds up: after all five cases
    // it is 2.
    size_t wierszy = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.waluta);
        popraw({{"WALUTA", QString::fromLatin1(p.waluta)}});
        if (p.pytanie)
            pytania.expectAny(Pytanie, p.odpowiedz);
        else
            pytania.expect(TylkoPLN, QStringLiteral(" BŁĄD !"));
        EXPECT_EQ(dodaj(), p.dodany);
        wierszy += p.dodany ? 1 : 0;
        EXPECT_EQ(zbiorowka().size(), wierszy);
        // Checks that every expected message was shown in this case.
        EXPECT_TRUE(pytania.allAnswered());
    }
}

TEST_F(HistoriaDoZbiorowkiTest, EnvelopeGoesFromThePayerToThePayeeWithTypedNames) {
    Ustawienia u;
    // The fourth lines start filled, so the check shows that all four lines are replaced, the last
    // one with an empty string.
    u.Nadawca[3] = u.Adresat[3] = QStringLiteral("stara linia");
    UstawLinieKoperty(historia, u);
    EXPECT_EQ(
        QStringList(std::begin(u.Nadawca), std::end(u.Nadawca)),
        QStringList({"Firma \"Dom\"", "Usługi Remontowe", "ul. Długa 5, 00-001 Warszawa", ""}));
    EXPECT_EQ(QStringList(std::begin(u.Adresat), std::end(u.Adresat)),
              QStringList({"Sklep \"Zet\"", "\"Dwa\"", "ul. Prądowa 1, 00-950 Warszawa", ""}));
}

} // namespace
} // namespace kw::test
