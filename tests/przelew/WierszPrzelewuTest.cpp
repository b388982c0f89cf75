/*
 * Tests how a transfer becomes columns of the history table. TekstyWiersza yields
 * column-name/value pairs, and which ZUS and tax columns appear depends on the print kind.
 * DopiszWiersz appends one row to a freshly created histoper.dbf, cutting texts to the schema
 * widths and formatting the amount and dates. The row is then read back through Wiersze.
 */
#include "przelew/WierszPrzelewu.h"

#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/Przelewy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Copies the pairs into a map keyed by std::string so tests can test presence with count and read
// values with at. If a column name repeats, the last value wins.
std::map<std::string, QString> jakoMapa(const KolumnyWiersza& k) {
    std::map<std::string, QString> m;
    for (const auto& [pole, wartosc] : k)
        m[std::string(pole)] = wartosc;
    return m;
}

// Only the exact-case kinds count. "WZZ" adds the ZUS columns and "WZP" adds the tax column, while
// "wzz" adds neither. TYP_IDENTD and IDENTYFIKD appear for both WZZ and WZP, with different
// values. TYP_WYDRUK always holds the kind as given.
TEST(WierszPrzelewu, KindDecidesTheZusAndTaxColumns) {
    struct Case {
        const char* kind;
        bool zus, tax;
        const char* typ;
        const char* ident;
    } cases[] = {
        {"WZO", false, false, nullptr, nullptr},
        {"WZZ", true, false, "P", "80010112345"},
        {"WZP", false, true, "N - NIP", "5260250274"},
        {"wzz", false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto m =
            jakoMapa(TekstyWiersza(PrzelewZDanymiZUSIPodatku(QString::fromLatin1(c.kind)), {}));
        EXPECT_EQ(m.count("NAZWADSKR1") == 1, c.zus) << c.kind;
        EXPECT_EQ(m.count("DEKLARACJA") == 1, c.zus) << c.kind;
        EXPECT_EQ(m.count("OKRES") == 1, c.tax) << c.kind;
        EXPECT_EQ(m.count("TYP_IDENTD") == 1, c.typ != nullptr) << c.kind;
        if (c.typ) {
            EXPECT_EQ(m.at("TYP_IDENTD"), QString::fromUtf8(c.typ)) << c.kind;
            EXPECT_EQ(m.at("IDENTYFIKD"), QString::fromUtf8(c.ident)) << c.kind;
        }
        EXPECT_EQ(m.at("TYP_WYDRUK"), QString::fromLatin1(c.kind));
    }
}

// Worked cuts: NAZWAW1 goes from 45 to 40 characters, and TYTULEM1 goes from 81 to 70 characters
// (Ż plus 69). TYP_IDENTD "N - NIP" is stored as "N". KWOTA of 12345 ten-thousandths, that is
// 1.2345, is stored as "1.23". DATA comes from dzis and DATAP from dataPrzelewu, both as yyyyMMdd.
TEST(WierszPrzelewu, HistoryRowCutsTextsToTheirColumns) {
    TempProgramDir dir(false);
    dbf::Table::Create(NazwaLokalna(dir.path()), "histoper.dbf", SchematPrzelewu().kolumny);
    TTransfer t = PrzelewZDanymiZUSIPodatku(QStringLiteral("WZP"));
    t.NAZWAW1 = QString(45, QLatin1Char('X'));
    t.TYTULEM1 = QStringLiteral("Ż") + QString(80, QLatin1Char('t'));
    t.KWOTA = Kwota::zDziesieciotysiecznych(12345);
    OpcjeWiersza o;
    o.kod = QStringLiteral("P4");
    o.dataPrzelewu = QDate(2026, 2, 3);
    o.dzis = QDate(2026, 12, 13);
    {
        dbf::Table tabela;
        OtworzTabele(tabela, dir.path(), QStringLiteral("histoper.dbf"));
        DopiszWiersz(tabela, t, o);
    }
    const auto w = Wiersze(dir.path(), QStringLiteral("histoper.dbf"));
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].at("NAZWAW1"), QString(40, QLatin1Char('X')));
    EXPECT_EQ(w[0].at("TYTULEM1"), QStringLiteral("Ż") + QString(69, QLatin1Char('t')));
    EXPECT_EQ(w[0].at("TYP_IDENTD"), QStringLiteral("N"));
    EXPECT_EQ(w[0].at("KWOTA"), QStringLiteral("1.23"));
    EXPECT_EQ(w[0].at("DATA"), QStringLiteral("20261213"));
    EXPECT_EQ(w[0].at("DATAP"), QStringLiteral("20260203"));
    EXPECT_EQ(w[0].at("RODZAJ"), QStringLiteral("P4"));
}

} // namespace
} // namespace kw::test
