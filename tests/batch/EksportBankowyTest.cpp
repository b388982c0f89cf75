/*
 * Tests exporting a batch table to bank files in two formats, and the HBanking dialog around the
 * export. Rows are built from field maps: a complete general transfer, an added amount with no
 * accounts, and a tax transfer derived from the general one. EksportujZbiorowke writes the file,
 * reports each skipped row through the questions object and returns a WynikEksportu whose counts
 * feed OpisEksportu. Other tests pin what happens when the file cannot be written or when the
 * table is not a batch table.
 */
#include "batch/EksportBankowy.h"
#include "batch/HBanking.h"
#include "support/ScriptedQuestions.h"
#include "support/Zbiorowki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QString Blad = QStringLiteral("Błąd");

// A row with every field the export needs.
Wiersz ogolny() {
    return {{"RODZAJ", "ZB"},
            {"DATA", "20240315"},
            {"TYP_WYDRUK", "WZO"},
            {"KWOTA", "1234.50"},
            {"NAZWAD1", "Jan Kowalski"},
            {"ADRESD", "Długa 1"},
            {"BANKD", "PKO"},
            {"KONTOD", "61 1090 1014 0000 0712 1981 2874"},
            {"NAZWAW1", "Łódź \"Zet\""},
            {"ADRESW", "Krótka 2"},
            {"BANKW", "mBank"},
            {"KONTOW", "27 1140 2004 0000 3002 0135 5387"},
            {"TYTULEM1", "FV 1"}};
}

// Has no accounts or payer, so the export rejects it as incomplete.
Wiersz dodanaKwota() {
    return {{"RODZAJ", "ZB"},
            {"DATA", "20240316"},
            {"KWOTA", "50.00"},
            {"NAZWAW1", "Wpłata"},
            {"TYP_WYDRUK", "WZO"}};
}

// Differs from the general row only in type and recipient, so its output line can be told apart.
Wiersz podatkowy() {
    Wiersz w = ogolny();
    w["TYP_WYDRUK"] = "WZP";
    w["NAZWAW1"] = "Urząd Skarbowy";
    w["NAZWAW2"] = "Kraków";
    return w;
}

class Eksport : public ::testing::Test {
protected:
    QString tabela() const { return katalog.filePath("zbiorowk.dbf"); }
    QString wynik() const { return katalog.filePath("Bank.txt"); }
    QByteArray bajty() const {
        QFile f(wynik());
        // A marker text for a missing file keeps that case distinct from an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak pliku)");
    }

    QTemporaryDir katalog;
    ScriptedQuestions pytania;
};

TEST_F(Eksport, ElixirWritesWindows1250WithCrLfAndReportsWhatItLeavesOut) {
    // Three rows: one exported, one incomplete, and one of a kind Elixir-0 leaves out.
    ZapiszZbiorowke(katalog.path(), "zbiorowk.dbf", {ogolny(), dodanaKwota(), podatkowy()});
    pytania.expect("Brak kompletu danych dla przelewu do Wpłata ", Blad)
        .expect("Przelew do Urząd Skarbowy Kraków pominięto: format Elixir-0 nie obejmuje "
                "przelewów rodzaju „WZP”.",
                Blad);

    const WynikEksportu w = EksportujZbiorowke(tabela(), FormatBankowy::Elixir0, wynik(), pytania);

    // Comparing hex dumps makes gtest show a mismatch byte by byte; the expected line is in the
    // target code page and ends with CR LF.
    EXPECT_EQ(bajty().toHex(' '),
              QByteArray("110,20240315,123450,10901014,0,\"61109010140000071219812874\","
                         "\"27114020040000300201355387\",\"Jan Kowalski  D\xb3uga 1\","
                         "\"\xa3\xf3"
                         "d\x9f Zet  Kr\xf3tka 2\",0,11402004,\"FV 1 \","
                         "\"\",\"\",\"51\"\r\n")
                  .toHex(' '));
    EXPECT_TRUE(w.zapisany);
    // calosc is false because only 1 of the 3 rows was written.
    EXPECT_FALSE(w.calosc());
    EXPECT_EQ(OpisEksportu(w), "Wyeksportowano 1 z 3 przelewów");
    // The first message shown carries the warning icon.
    EXPECT_EQ(pytania.shown().at(0).ikona, Ikona::Ostrzezenie);
}

TEST_F(Eksport, VideoTelCarriesEveryKindOneLineEach) {
    ZapiszZbiorowke(katalog.path(), "zbiorowk.dbf", {ogolny(), podatkowy()});
    const WynikEksportu w = EksportujZbiorowke(tabela(), FormatBankowy::VideoTel, wynik(), pytania);
    // Two lines ending in CR LF split on LF give three pieces, the last one empty, and each line
    // keeps its CR.
    const QList<QByteArray> linie = bajty().split('\n');
    ASSERT_EQ(linie.size(), 3);
    // The quotes inside the recipient name are doubled in VideoTel output.
    EXPECT_TRUE(linie[0].startsWith("\"mBank\" \"\xa3\xf3"
                                    "d\x9f \"\"Zet\"\" \" "));
    EXPECT_TRUE(linie[0].endsWith(" \"N\" \"\" \"N\" \"\"\r"));
    EXPECT_TRUE(linie[1].contains("\"Urz\xb9"
                                  "d Skarbowy Krak\xf3w\""));
    EXPECT_EQ(linie[2], "");
    EXPECT_TRUE(w.calosc());
    EXPECT_EQ(OpisEksportu(w), "Wyeksportowano 2 z 2 przelewów");
}

TEST_F(Eksport, ABatchWhoseRecordsAllFailGivesAnEmptyFileAndOneMessageEach) {
    Wiersz bezTytulu = ogolny();
    bezTytulu.erase("TYTULEM1");
    ZapiszZbiorowke(katalog.path(), "zbiorowk.dbf", {dodanaKwota(), bezTytulu});
    pytania.expect("Brak kompletu danych dla przelewu do Wpłata ", Blad)
        .expect("Brak kompletu danych dla przelewu do Łódź \"Zet\" ", Blad);
    const WynikEksportu w = EksportujZbiorowke(tabela(), FormatBankowy::VideoTel, wynik(), pytania);
    // Even when every row fails, the file is created and left empty.
    EXPECT_TRUE(QFile::exists(wynik()));
    EXPECT_EQ(bajty(), QByteArray());
    EXPECT_EQ(OpisEksportu(w), "Wyeksportowano 0 z 2 przelewów");
}

TEST_F(Eksport, AFileThatCannotBeWrittenIsReportedAndNothingStays) {
    ZapiszZbiorowke(katalog.path(), "zbiorowk.dbf", {ogolny()});
    // The folder does not exist, so the write fails and no file may stay behind.
    const QString zlaSciezka = katalog.filePath("brak/Bank.txt");
    pytania.expect("Nie można zapisać pliku " + zlaSciezka + ".", " BŁĄD !");
    const WynikEksportu w =
        EksportujZbiorowke(tabela(), FormatBankowy::Elixir0, zlaSciezka, pytania);
    EXPECT_FALSE(w.zapisany);
    EXPECT_FALSE(QFile::exists(zlaSciezka));
}

TEST_F(Eksport, AForeignTableIsRefusedAndAnOldFileStaysAsItWas) {
    // A table with one unrelated field is refused before anything is written, so the old Bank.txt
    // keeps its bytes.
    dbf::Table::Create(katalog.path().toStdString(), "obca.dbf", {dbf::Character("NAZWA", 10)});
    QFile stary(wynik());
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    const QString obca = katalog.filePath("obca.dbf");
    pytania.expect("Plik " + obca + " nie jest tabelą zbiorówki.", " BŁĄD !");
    EXPECT_FALSE(EksportujZbiorowke(obca, FormatBankowy::Elixir0, wynik(), pytania).zapisany);
    EXPECT_EQ(bajty(), "stary");
}

TEST(OpisEksportu, TheCountAfterZTakesTheGenitive) {
    // The noun after z follows the total count: 1 gives one ending and 22 another.
    EXPECT_EQ(OpisEksportu({true, 1, 1}), "Wyeksportowano 1 z 1 przelewu");
    EXPECT_EQ(OpisEksportu({true, 0, 22}), "Wyeksportowano 0 z 22 przelewów");
}

class HBankingTest : public ::testing::Test {
protected:
    QTemporaryDir dane, obok;
    ScriptedQuestions pytania;
};

TEST_F(HBankingTest, TheDialogOpensOnTheStoredFormatAndTheChoiceIsKept) {
    ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", {ogolny()});
    int zapytanyFiltr = -1;
    pytania.onFile([&](const ZapytanieOPlik& z) {
        // The stored format 2 opens the dialog on filter 1 and the chosen filter 0 is stored as 1,
        // so in both directions here typ is the filter index plus one.
        zapytanyFiltr = z.wybranyFiltr;
        EXPECT_EQ(z.filtry, QStringList({"VideoTEL (*.imp)", "Elixir-0 (ING) (*.txt)"}));
        return WyborPliku{obok.filePath("Bank"), 0};
    });
    pytania.expect("Wyeksportowano 1 z 1 przelewu", " INFORMACJA");
    int typ = 2;
    const std::optional<WynikEksportu> w = HBanking(dane.path(), typ, pytania);
    EXPECT_EQ(zapytanyFiltr, 1);
    EXPECT_EQ(typ, 1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->calosc());
    // The extension .imp is added to the chosen name from the picked filter.
    EXPECT_TRUE(QFile(obok.filePath("Bank.imp")).size() > 0);
}

TEST_F(HBankingTest, CancelWritesNothingAndKeepsTheFormat) {
    ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", {ogolny()});
    // An empty WyborPliku means the dialog was cancelled: no result, typ unchanged, nothing
    // written.
    pytania.onFile([](const ZapytanieOPlik&) { return WyborPliku{}; });
    int typ = 1;
    EXPECT_FALSE(HBanking(dane.path(), typ, pytania));
    EXPECT_EQ(typ, 1);
    EXPECT_TRUE(QDir(obok.path()).isEmpty());
}

} // namespace
} // namespace kw::test
