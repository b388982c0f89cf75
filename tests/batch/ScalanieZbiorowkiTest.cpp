/*
 * Checks ScalajPrzelewy, which folds batch transfers to the same payee into one record after a yes
 * to its question. The merged record holds the summed amount and the titles joined with spaces.
 * Each test writes a real batch file, opens it as a dbf::Table, merges, then reads the rows back,
 * so the result is what lands on disk.
 */
#include "batch/ScalanieZbiorowki.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"
#include "support/Zbiorowki.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QString Pytanie = QStringLiteral("Czy połączyć przelewy dla tego samego wierzyciela ?");
const QString Tytul = QStringLiteral("Scalanie przelewów");

// Every row shares payer account, print kind and payee name, so only the payee account, amount and
// title vary between rows.
Wiersz przelew(const QString& kontoW, const QString& kwota, const QString& tytul) {
    return {{"RODZAJ", "ZB"},   {"TYP_WYDRUK", "WZO"},
            {"NAZWAW1", "Zet"}, {"KONTOD", "61109010140000071219812874"},
            {"KONTOW", kontoW}, {"KWOTA", kwota},
            {"TYTULEM1", tytul}};
}

class Scalanie : public ::testing::Test {
protected:
    // The batch after the merge: each row's payee account, amount and both title lines.
    std::vector<QStringList> scal(const std::vector<Wiersz>& wiersze) {
        ZapiszZbiorowke(katalog.path(), "zbiorowk.dbf", wiersze);
        dbf::Table tabela;
        OtworzTabele(tabela, katalog.path(), "zbiorowk.dbf");
        ScalajPrzelewy(tabela, pytania);
        std::vector<QStringList> wynik;
        for (const Wiersz& w : Wiersze(katalog.path(), "zbiorowk.dbf"))
            wynik.push_back({w.at("KONTOW"), w.at("KWOTA"), w.at("TYTULEM1"), w.at("TYTULEM2")});
        return wynik;
    }

    QTemporaryDir katalog;
    ScriptedQuestions pytania;
};

TEST_F(Scalanie, OnePayeeAccountBecomesOneRecordWithTheSumAndAllTitles) {
    pytania.expect(Pytanie, Tytul, Odpowiedz::Tak);
    // Outer spaces around the account are ignored, so the third row joins the first. A space
    // inside the number or an empty account keeps a row on its own. The merged record stays where
    // the first one was, with 10 + 20 + 30 = 60.00.
    const auto wynik = scal({
        przelew("27114020040000300201355387", "10.00", "FV 1"),
        przelew("", "5.00", "bez konta"),
        przelew(" 27114020040000300201355387 ", "20.00", "FV 2"),
        przelew("27 114020040000300201355387", "7.00", "spacja w środku"),
        przelew("", "6.00", "bez konta"),
        przelew("27114020040000300201355387", "30.00", "FV 3"),
    });
    const std::vector<QStringList> oczekiwane = {
        {"27114020040000300201355387", "60.00", "FV 1 FV 2 FV 3", ""},
        {"", "5.00", "bez konta", ""},
        {"27 114020040000300201355387", "7.00", "spacja w środku", ""},
        {"", "6.00", "bez konta", ""},
    };
    EXPECT_EQ(wynik, oczekiwane);
}

TEST_F(Scalanie, ADifferentPayerKindOrCodedDataKeepsTransfersApart) {
    const QString konto = "27114020040000300201355387";
    // Four copies of one transfer. The second differs in payer account, the third in print kind,
    // and the fourth also in declaration data, so no two of them match.
    std::vector<Wiersz> wiersze(4, przelew(konto, "1.00", "T"));
    wiersze[1]["KONTOD"] = "10109010140000071219812874";
    wiersze[2]["TYP_WYDRUK"] = "WZZ";
    wiersze[3]["TYP_WYDRUK"] = "WZZ";
    wiersze[3]["DEKLARACJA"] = "032024";
    pytania.expect(Pytanie, Tytul, Odpowiedz::Tak);
    EXPECT_EQ(scal(wiersze).size(), 4u);
}

TEST_F(Scalanie, AZeroAmountStillHandsOverItsTitle) {
    pytania.expect(Pytanie, Tytul, Odpowiedz::Tak);
    const QString konto = "27114020040000300201355387";
    // A 0.00 transfer adds nothing to the sum but still merges, so its title follows.
    const auto wynik = scal({przelew(konto, "10.00", "A"), przelew(konto, "0.00", "B")});
    const std::vector<QStringList> oczekiwane = {{konto, "10.00", "A B", ""}};
    EXPECT_EQ(wynik, oczekiwane);
}

TEST_F(Scalanie, TitlesBeyondTwoLinesAreCutWithAWarning) {
    const QString konto = "27114020040000300201355387";
    // Three 60-character titles join into 182 characters. The first 70 fill TYTULEM1 and the next
    // 70, trimmed, fill TYTULEM2. The remaining 42 are dropped after the warning.
    const QString a = QString(60, 'a'), b = QString(60, 'b'), c = QString(60, 'c');
    pytania.expect(Pytanie, Tytul, Odpowiedz::Tak)
        .expect("Tytuły scalonych przelewów dla Zet nie mieszczą się w dwóch wierszach tytułu; "
                "zapisano pierwsze 140 znaków.",
                Tytul);
    const auto wynik =
        scal({przelew(konto, "1.00", a), przelew(konto, "1.00", b), przelew(konto, "1.00", c)});
    const QString razem = a + " " + b + " " + c;
    const std::vector<QStringList> oczekiwane = {
        {konto, "3.00", razem.left(70), razem.mid(70, 70).trimmed()}};
    EXPECT_EQ(wynik, oczekiwane);
}

TEST_F(Scalanie, NoLeavesTheBatchAsItWas) {
    pytania.expect(Pytanie, Tytul, Odpowiedz::Nie);
    const QString konto = "27114020040000300201355387";
    EXPECT_EQ(scal({przelew(konto, "1.00", "A"), przelew(konto, "2.00", "B")}).size(), 2u);
}

} // namespace
} // namespace kw::test
