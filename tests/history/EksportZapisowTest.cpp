/*
 * Tests exporting payment history: a date range or one record to text, a range to a spreadsheet
 * table, and EksportujZapisy, which asks for the target file through ScriptedQuestions. SetUp
 * stores the three ZapisyEksportu records in the fixture's history table and creates an "eksport"
 * table in the program folder with the history export columns. Results are written to a separate
 * temporary folder, and text output is compared byte for byte with reference files under
 * tests/history/dane. The tests also check which index and record the history table is left on.
 */
#include "history/EksportZapisow.h"
#include "history/ArkuszHistorii.h"
#include "history/EksportTekstowy.h"
#include "history/HistoriaFixture.h"
#include "platform/Pomoc.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"

#include <QFile>

namespace kw::test {
namespace {

QByteArray Plik(const QString& sciezka) {
    QFile f(sciezka);
    // Gives an empty array when the file cannot be opened, so a missing file compares as empty
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Wzorzec(const char* nazwa) {
    // KW_SOURCE_DIR is a string literal joined to the path at compile time, so reference files are
    // read from the source tree.
    return Plik(QStringLiteral(KW_SOURCE_DIR "/tests/history/dane/") + QString::fromUtf8(nazwa));
}

class EksportZapisow : public HistoriaTest {
protected:
    void SetUp() override {
        // The spreadsheet export uses the "eksport" table created here; the failed-export test
        // removes it.
        zapisz(ZapisyEksportu());
        dbf::Table::Create(NazwaLokalna(program.path()), "eksport",
                           SchematEksportuHistorii().kolumny);
    }
    QString wynik(const char* nazwa) const { return obok.filePath(QString::fromUtf8(nazwa)); }
    void naWiersz(const char* dluznik) {
        // Walks from the first record until NAZWAD1 equals the name, so callers pass only debtor
        // names from the stored records.
        for (historia.First(); CzytajTekst(historia, "NAZWAD1") != QString::fromUtf8(dluznik);)
            historia.Next();
    }

    QTemporaryDir program, obok;
};

TEST_F(EksportZapisow, ARangeAsTextIsInDateOrderEachBlockFollowedByTwoSpaceLines) {
    historia.IndexName("NAZWAD1");
    naWiersz("Jan Kowalski");
    const std::uint32_t biezacy = historia.RecNo();

    // The range 1 to 3 March takes all three records; the file is written in date order even
    // though the NAZWAD1 index was set.
    EXPECT_EQ(ZapiszZakresTekstowo(historia, QDate(2024, 3, 1), QDate(2024, 3, 3), wynik("z.txt")),
              3u);

    EXPECT_EQ(Plik(wynik("z.txt")), Wzorzec("zakres.txt"));
    // After the export the table is left on the DATA index, while the current record number is the
    // one it had before.
    EXPECT_EQ(historia.IndexName(), "DATA");
    EXPECT_EQ(historia.RecNo(), biezacy);
}

TEST_F(EksportZapisow, OneRecordAsTextHasTheTitleOfItsKindAndNoSpaceLines) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"Jan Kowalski", "zus.txt"},
        {"Anna Nowak", "bez-rodzaju.txt"},
    };
    // Both cases write to the same file, so each call replaces the previous output; Jan Kowalski's
    // record has print type WZZ and Anna Nowak's has none.
    for (const auto& [dluznik, wzorzec] : przypadki) {
        naWiersz(dluznik);
        ASSERT_TRUE(ZapiszZapisTekstowo(historia, wynik("j.txt")));
        EXPECT_EQ(Plik(wynik("j.txt")), Wzorzec(wzorzec)) << wzorzec;
    }
}

TEST_F(EksportZapisow, ARangeToTheSpreadsheetFollowsTheUsersOrderAndGivesBackItsRow) {
    historia.IndexName("NAZWAD1");
    // The stored name has doubled apostrophes; the spreadsheet row shows it with a double quote.
    naWiersz("Firma ''Alfa''");
    const std::uint32_t biezacy = historia.RecNo();

    EXPECT_EQ(EksportujHistorieDoArkusza(historia, {false, QDate(2024, 3, 1), QDate(2024, 3, 3)},
                                         program.path(), wynik("a.dbf")),
              3);

    EXPECT_EQ(historia.RecNo(), biezacy);
    EXPECT_EQ(historia.IndexName(), "NAZWAD1");
    dbf::Table arkusz;
    OtworzTabele(arkusz, obok.path(), QStringLiteral("a.dbf"));
    QStringList wiersze;
    for (arkusz.First(); !arkusz.Eof(); arkusz.Next()) {
        QStringList w;
        for (const char* k : {"DATA", "DLUZNIK", "DLUZNIK_2", "ADRES_D", "KONTO_D", "WIERZYCIEL",
                              "TYTULEM", "KWOTA"})
            w << CzytajTekst(arkusz, k);
        wiersze << w.join('|');
    }
    // Rows follow the NAZWAD1 order of the user's index: Anna, Firma, Jan. KWOTA has four
    // decimals, e.g. "1234.50" becomes 1234.5000. DATA comes from the record's DATA, not DATAP.
    // The ZUS row's empty TYTULEM1 is replaced by "S01032024", built from TYP_WPLATY "S",
    // NRDEKLARA "01" and DEKLARACJA "032024".
    EXPECT_EQ(wiersze, (QStringList{
                           "20240303|Anna Nowak||||Fundacja||1000000.0000",
                           "20240301|Firma \"Alfa\"|Oddział Łódź|ul. Długa 1|11 1111|Urząd|"
                           "Faktura 1 za marzec|1234.5000",
                           "20240302|Jan Kowalski||||ZUS|S01032024|500.0000",
                       }));
}

TEST_F(EksportZapisow, TextTargetAsksForTheFileAndShowsTheRangesStart) {
    ScriptedQuestions pytania;
    pytania
        .onFile([&](const ZapytanieOPlik& z) {
            EXPECT_EQ(z.tytul, QStringLiteral("Zapis do pliku informacji o przelewach"));
            EXPECT_EQ(z.filtry, QStringList{"plik tekstowy (*.txt)"});
            // The chosen name has no extension, and the export adds ".txt", so ostatni becomes
            // "bez.txt".
            return WyborPliku{wynik("bez"), 0};
        })
        .expect(QStringLiteral("01.03.2024"), QStringLiteral("Kwitarka"));
    QString ostatni;

    EXPECT_TRUE(EksportujZapisy(historia, {false, QDate(2024, 3, 1), QDate(2024, 3, 3)}, false,
                                program.path(), ostatni, pytania));

    EXPECT_EQ(ostatni, wynik("bez.txt"));
    EXPECT_EQ(Plik(ostatni), Wzorzec("zakres.txt"));
}

TEST_F(EksportZapisow, ATextFileThatCannotBeWrittenIsReported) {
    ScriptedQuestions pytania;
    pytania.onFile([&](const ZapytanieOPlik&) {
               // The folder "brak" does not exist in the output folder, so the file cannot be
               // created.
               return WyborPliku{wynik("brak/h.txt"), 0};
           })
        .expect(QStringLiteral("Błąd tworzenia pliku eksportu !"), QStringLiteral("Kwitarka"));
    QString ostatni;

    EXPECT_FALSE(EksportujZapisy(historia, {}, false, program.path(), ostatni, pytania));
}

// Without the blank nothing is written, the old file stays and no spreadsheet is started.
TEST_F(EksportZapisow, AFailedSpreadsheetExportOpensNothing) {
    // Removing the "eksport" table makes the spreadsheet export fail.
    QFile::remove(program.filePath("eksport"));
    QFile stary(wynik("a.dbf"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    QStringList otwarte;
    // The launcher is replaced by one that only records its calls, and the previous one is put
    // back after the export.
    const auto poprzednie = ZamienUruchamianie([&](const QString& p, const QStringList& a) {
        otwarte << p + ' ' + a.join(' ');
        return true;
    });
    ScriptedQuestions pytania;
    pytania.expectAny(QStringLiteral("Eksport pliku kontrahentów"), Odpowiedz::Tak)
        .onFile([&](const ZapytanieOPlik&) {
            return WyborPliku{wynik("a.dbf"), 0};
        })
        .expect(QStringLiteral("Błąd tworzenia pliku eksportu !"), QStringLiteral("Kwitarka"));
    QString ostatni;

    EXPECT_FALSE(EksportujZapisy(historia, {true, {}, {}}, true, program.path(), ostatni, pytania));

    ZamienUruchamianie(poprzednie);
    EXPECT_EQ(otwarte, QStringList());
    EXPECT_EQ(Plik(wynik("a.dbf")), QByteArray("stary"));
    // The first question shown is the one about the contractors' file, and its text includes "po
    // wybraniu pliku Historii".
    EXPECT_TRUE(pytania.shown().at(0).tekst.contains(QStringLiteral("po wybraniu pliku Historii")));
}

} // namespace
} // namespace kw::test
