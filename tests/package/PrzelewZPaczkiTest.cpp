/*
 * Checks how PrzelewZPaczki turns one package row into a transfer, writing a single row to a fresh
 * table for each case and comparing the result field by field. Only the exact kind "WZP" puts the
 * identifier in the tax fields; lower-case "wzp" and other kinds put it in the ZUS fields. The
 * currency comes from the on-screen transfer passed in, not from the row.
 */
#include "package/PrzelewZPaczki.h"

#include "przelew/tabele/Schemat.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(PrzelewZPaczki, TheKindWrittenExactlyDecidesWhereTheIdentifierGoes) {
    struct Przypadek {
        const char* rodzaj;
        const char* datap; // empty: no date
        QString zus, podatek;
        // Expected DATAP: the row's DATAP in the first two cases, while both the empty DATAP and
        // the 19020926 case fall back to the row's DATA of 20241231.
        QDate data;
    } przypadki[] = {
        {"WZP", "20250115", QString(), QStringLiteral("N 123"), QDate(2025, 1, 15)},
        {"wzp", "20250115", QStringLiteral("N 123"), QString(), QDate(2025, 1, 15)},
        {"WZO", "", QStringLiteral("N 123"), QString(), QDate(2024, 12, 31)},
        {"WZZ", "19020926", QStringLiteral("N 123"), QString(), QDate(2024, 12, 31)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.rodzaj) + " " + p.datap);
        // A new temporary folder per case keeps one case's paczka2.dbf out of the next.
        const test::TempProgramDir dir(false);
        const std::string folder = dir.path().toStdString();
        dbf::Table::Create(folder, "paczka2.dbf", SchematPaczki().kolumny);
        dbf::Table paczka;
        paczka.Open(folder, "paczka2.dbf", {.exclusive = true});
        paczka.Append();
        paczka.SetText("TYP_WYDRUK", p.rodzaj);
        paczka.SetText("TYP_IDENTD", "N");
        paczka.SetText("IDENTYFIKD", "123");
        paczka.SetText("OKRES", "25M01");
        paczka.SetText("NAZWADSKR1", "FIRMA");
        paczka.SetText("DATA", "20241231");
        paczka.SetText("DATAP", p.datap);
        paczka.Post();
        paczka.First();
        TTransfer naEkranie;
        naEkranie.WALUTA = QStringLiteral("EUR");
        const TTransfer t = PrzelewZPaczki(paczka, naEkranie);
        EXPECT_EQ(t.TYP_WYDRUK, QString::fromLatin1(p.rodzaj));
        // Joining type and number with a space and trimming gives "N 123" when both are set and an
        // empty string when both are empty, so one comparison covers both fields.
        EXPECT_EQ((t.TYP_IDENTD_ZUS + ' ' + t.IDENTYFIKD_ZUS).trimmed(), p.zus);
        EXPECT_EQ((t.TYP_IDENTD_PODAT + ' ' + t.IDENTYFIKD_PODAT).trimmed(), p.podatek);
        EXPECT_EQ(t.OKRES, QStringLiteral("25M01"));
        EXPECT_EQ(t.NAZWADSKR1, QStringLiteral("FIRMA"));
        EXPECT_EQ(t.DATAP, p.data);
        EXPECT_EQ(t.WALUTA, QStringLiteral("EUR"));
    }
}

} // namespace
} // namespace kw
