/*
 * Tests batch editing helpers on a batch table that holds one row in a fresh folder for each test.
 * DodajKwote appends a row from a bare amount, KorygujDate asks for a new date through a callback
 * and stores the answer, and WyczyscZbiorowke empties the table only after a Yes and only while no
 * other handle holds it open.
 */
#include "batch/EdycjaZbiorowki.h"
#include "batch/CzyszczenieZbiorowki.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"
#include "support/Zbiorowki.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QDate Dzis(2024, 3, 15);
const QString PytanieCzyszczenia =
    QStringLiteral("Czy skasować CAŁĄ ZBIORÓWKĘ ?\r\n   (np. w celu utworzenia nowej)");
const QString TytulCzyszczenia = QStringLiteral("Kasowanie całej zbiorówki");

class Edycja : public ::testing::Test {
protected:
    Edycja() {
        ZapiszZbiorowke(dane.path(), "zbiorowk.dbf",
                        {{{"RODZAJ", "ZB"}, {"NAZWAW1", "Zet"}, {"KWOTA", "5.00"}}});
    }
    std::vector<Wiersz> wiersze() const { return Wiersze(dane.path(), "zbiorowk.dbf"); }
    QTemporaryDir dane;
    ScriptedQuestions pytania;
};

TEST_F(Edycja, ABareAmountTakesThePayerOfTheMainWindowAndNothingElse) {
    dbf::Table tabela;
    OtworzTabele(tabela, dane.path(), "zbiorowk.dbf");
    // The new row is the second one, after the seeded row; only the payer fields come from the
    // sample transfer, both dates come from the given day, and the remaining fields stay empty.
    DodajKwote(tabela, "Składka", Kwota::zGroszy(0), PrzykladowyPrzelew(), Dzis);
    const Wiersz w = wiersze().at(1);
    const TTransfer p = PrzykladowyPrzelew();
    EXPECT_EQ(w.at("NAZWAW1"), "Składka");
    EXPECT_EQ(w.at("KWOTA"), "0.00");
    EXPECT_EQ(w.at("RODZAJ"), "ZB");
    EXPECT_EQ(w.at("DATA"), "20240315");
    EXPECT_EQ(w.at("DATAP"), "20240315");
    EXPECT_EQ(QStringList({w.at("NAZWAD1"), w.at("NAZWAD2"), w.at("ADRESD"), w.at("BANKD"),
                           w.at("KONTOD")}),
              QStringList({p.NAZWAD1, p.NAZWAD2, p.ADRESD, p.BANKD, p.KONTOD}));
    for (const char* pusta : {"KONTOW", "TYTULEM1", "TYP_WYDRUK", "BANKW", "NAZWAW2"})
        EXPECT_EQ(w.at(pusta), "") << pusta;
}

TEST_F(Edycja, DateCorrectionStartsFromTodayAndStoresTheAnswer) {
    dbf::Table tabela;
    OtworzTabele(tabela, dane.path(), "zbiorowk.dbf");
    QString tryb, nazwa;
    QDate poczatek;
    // The callback records what it was given, turns monitoring on and returns a new date; termin
    // arrives holding the starting date.
    const auto zapytaj = [&](const QString& t, const QString& n, bool& monitoruj, QDate& termin) {
        tryb = t;
        nazwa = n;
        poczatek = termin;
        monitoruj = true;
        termin = QDate(2024, 4, 1);
        return true;
    };
    EXPECT_TRUE(KorygujDate(tabela, zapytaj, Dzis));
    EXPECT_EQ(tryb, "P");
    EXPECT_EQ(nazwa, "Zet");
    EXPECT_EQ(poczatek, Dzis);
    EXPECT_EQ(wiersze().at(0).at("DATAP"), "20240401");
    // Storing the answer turns the kind field to lower case.
    EXPECT_EQ(wiersze().at(0).at("RODZAJ"), "zb");
    // A callback that returns false makes KorygujDate return false and leaves the row as it was.
    EXPECT_FALSE(KorygujDate(
        tabela, [](auto&&...) { return false; }, Dzis));
    EXPECT_EQ(wiersze().at(0).at("RODZAJ"), "zb");
}

TEST_F(Edycja, ClearingNeedsTheTableAloneAndAYes) {
    pytania.expect(PytanieCzyszczenia, TytulCzyszczenia, Odpowiedz::Nie);
    EXPECT_FALSE(WyczyscZbiorowke(dane.path(), pytania));
    {
        // A second open handle stands for another user; even after Yes, the clear is refused with
        // an error and the row stays.
        dbf::Table innyUzytkownik;
        OtworzTabele(innyUzytkownik, dane.path(), "zbiorowk.dbf");
        pytania.expect(PytanieCzyszczenia, TytulCzyszczenia, Odpowiedz::Tak)
            .expect("BŁĄD - Pozostali użytkownicy programu muszą opuścić KWITARKA", "Kwitarka");
        EXPECT_FALSE(WyczyscZbiorowke(dane.path(), pytania));
        EXPECT_EQ(wiersze().size(), 1u);
    }
    // Once the block has closed that handle, the same Yes empties the table.
    pytania.expect(PytanieCzyszczenia, TytulCzyszczenia, Odpowiedz::Tak);
    EXPECT_TRUE(WyczyscZbiorowke(dane.path(), pytania));
    EXPECT_TRUE(wiersze().empty());
}

} // namespace
} // namespace kw::test
