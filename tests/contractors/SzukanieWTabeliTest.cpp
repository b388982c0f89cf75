/*
 * Tests the stepped text search over the table. TekstWierszaWielkimi builds a row's upper-case
 * search text in CP1250. SzukanieWTabeli examines rows in Krok(n) slices and reports Trwa,
 * Znaleziono or NieZnaleziono. It counts what it examined, respects the active filter, and goes
 * back to the starting row when it fails, is stopped or meets an unreadable row.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/SzukanieWTabeli.h"
#include "contractors/WidokKontrahentow.h"
#include "platform/Cp1250.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kw::test {
namespace {

TEST(TekstWiersza, EveryColumnAfterASpaceInCapitalsWithFlagsAsWords) {
    QTemporaryDir dir;
    const std::string folder = NazwaLokalna(dir.path());
    // One column of each kind, so the test shows how each kind is turned into text.
    dbf::Table::Create(folder, "t.dbf",
                       {dbf::Numeric("KOD", 5), dbf::Character("NAZWA", 10), dbf::Logical("JEST"),
                        dbf::DateField("DATA"), dbf::Numeric("KWOTA", 8, 2), dbf::Logical("BRAK")});
    dbf::Table t;
    t.Open(folder, "t.dbf");
    t.Append();
    t.SetNumber("KOD", 12);
    PiszTekst(t, "NAZWA", QStringLiteral("żółw"));
    t.SetLogical("JEST", true);
    t.SetText("DATA", "20240105");
    t.SetText("KWOTA", "12.50");
    t.Post();
    // Each value follows a space. The number comes without padding and the amount with a decimal
    // comma and no trailing zero (12,5). The date reads DD.MM.YYYY, and the never-set BRAK reads
    // FALSE.
    EXPECT_EQ(fromCp1250(QByteArray::fromStdString(TekstWierszaWielkimi(t))),
              QStringLiteral(" 12 ŻÓŁW TRUE 05.01.2024 12,5 FALSE"));
}

class SzukanieWTabeliTest : public KontrahenciTest {
protected:
    // Codes 1 Kowalski (debtor, remarks "stały klient"), 2 Nowak and 3 Zięba. The KOD tag lets
    // stanNa seek by code.
    SzukanieWTabeliTest() {
        dodaj({kontrahent("Kowalski", "stały klient", true, false),
               kontrahent("Nowak", "", false, false), kontrahent("Zięba", "", false, false)});
        tabela.IndexName("KOD");
    }
    QString biezacy() const { return CzytajTekst(tabela, "NAZWA1"); }
    void stanNa(int kod) { tabela.Seek(std::to_string(kod)); }
};

// Example: "true" from row 3, searching from the beginning, finds Kowalski through his debtor
// flag. "KLIENT" from row 1 looks only at rows 2 and 3, fails, and leaves Kowalski current. Empty
// text never matches.
TEST_F(SzukanieWTabeliTest, FindsTheFirstRowHoldingTheTextInAnyCase) {
    const struct {
        const char* szukany;
        bool odPoczatku;
        int start;
        bool znaleziony;
        const char* wiersz;
    } przypadki[] = {
        {"true", true, 3, true, "Kowalski"}, // the payer flag reads "True"
        {"NOWAK", true, 1, true, "Nowak"},       {"zięba", false, 1, true, "Zięba"},
        {"KLIENT", false, 1, false, "Kowalski"}, // only the rows after the current one
        {"false", false, 3, false, "Zięba"},     // on the last row nothing is left to examine
        {"", true, 2, false, "Nowak"},           {"Kowalska", true, 2, false, "Nowak"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szukany);
        stanNa(p.start);
        SzukanieWTabeli szukanie(tabela, QString::fromUtf8(p.szukany), p.odPoczatku);
        // One row per step until the state leaves Trwa.
        while (szukanie.Krok(1) == SzukanieWTabeli::Stan::Trwa) {
        }
        EXPECT_EQ(szukanie.stan() == SzukanieWTabeli::Stan::Znaleziono, p.znaleziony);
        EXPECT_EQ(biezacy(), QString::fromUtf8(p.wiersz));
    }
}

TEST_F(SzukanieWTabeliTest, SearchesWithinTheFilterAndCountsWhatItExamined) {
    // With only debtors visible, Kowalski is the single row, so one row is examined, Nowak is not
    // found and the search ends on Kowalski.
    ZastosujFiltrKontrahentow(tabela, RolaKontrahenta::Dluznik, {});
    SzukanieWTabeli szukanie(tabela, QStringLiteral("Nowak"), true);
    EXPECT_EQ(szukanie.Wszystkie(), 1u);
    EXPECT_EQ(szukanie.Krok(100), SzukanieWTabeli::Stan::NieZnaleziono);
    EXPECT_EQ(szukanie.Zbadane(), 1u);
    EXPECT_EQ(biezacy(), QStringLiteral("Kowalski"));
}

TEST_F(SzukanieWTabeliTest, StoppedSearchReturnsToTheStartingRow) {
    // The search starts at Nowak. Its first step moves to and examines Kowalski. Stopping it
    // restores Nowak, and later steps keep reporting NieZnaleziono.
    stanNa(2);
    SzukanieWTabeli szukanie(tabela, QStringLiteral("Zięba"), true);
    EXPECT_EQ(szukanie.Krok(1), SzukanieWTabeli::Stan::Trwa);
    EXPECT_EQ(biezacy(), QStringLiteral("Kowalski"));
    szukanie.Przerwij();
    EXPECT_EQ(szukanie.stan(), SzukanieWTabeli::Stan::NieZnaleziono);
    EXPECT_EQ(biezacy(), QStringLiteral("Nowak"));
    EXPECT_EQ(szukanie.Krok(10), SzukanieWTabeli::Stan::NieZnaleziono);
}

TEST_F(SzukanieWTabeliTest, UnreadableRowEndsTheSearchBackAtTheStartingRow) {
    tabela.Close();
    const QString plik = dir.filePath(QStringLiteral("kontrah.dbf"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bajty = f.readAll();
    // In the dBase header, bytes 8–9 hold the header length and bytes 10–11 the record length,
    // both little-endian.
    const int naglowek = static_cast<uchar>(bajty[8]) | static_cast<uchar>(bajty[9]) << 8;
    const int rekord = static_cast<uchar>(bajty[10]) | static_cast<uchar>(bajty[11]) << 8;
    // The +1 skips the record's deletion-flag byte.
    bajty.replace(naglowek + rekord + 1, 3, "x?x"); // KOD of the second row
    f.seek(0);
    f.write(bajty);
    f.close();
    OtworzTabele(tabela, folder(), PlikTabeli::Kontrahenci);
    // The search starts on row 3 and runs from the beginning, so it must read the damaged row 2.
    // The exception escapes Krok, yet the state and the current row are already restored.
    tabela.Go(3);
    SzukanieWTabeli szukanie(tabela, QStringLiteral("Zięba"), true);
    EXPECT_THROW(szukanie.Krok(10), dbf::Error);
    EXPECT_EQ(szukanie.stan(), SzukanieWTabeli::Stan::NieZnaleziono);
    EXPECT_EQ(biezacy(), QStringLiteral("Zięba"));
}

} // namespace
} // namespace kw::test
