/*
 * Tests the tax-period pick list built for a given day. It holds 19 codes of the current year and
 * 19 of the previous one, with the current month moved to the front. Lines from the user's file
 * that are not among those 38 come after them. The tests also check how the file is found in the
 * program folder and that every line survives the pick-list code page.
 */
#include "dictionaries/OkresyPodatkowe.h"
#include "dictionaries/ListaOpisow.h"
#include "platform/Cp1250.h"

#include "support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(OkresyPodatkowe, ThisMonthFirstThenBothYearsWhole) {
    struct Case {
        QDate dzis;
        const char* pierwszy;
        const char* rok;
        const char* poprzedni;
    } cases[] = {
        {QDate(2026, 12, 13), "26M12   - grudzień 2026", "26R     - rok 2026",
         "25R     - rok 2025"},
        {QDate(2027, 1, 1), "27M01   - styczeń 2027", "27R     - rok 2027", "26R     - rok 2026"},
        {QDate(2000, 10, 31), "00M10   - październik 2000", "00R     - rok 2000",
         "99R     - rok 1999"},
    };
    for (const Case& c : cases) {
        const QStringList linie = OkresyPodatkowe(c.dzis);
        // One R, two P, four K and twelve M codes make 19 per year, so two years make 38.
        ASSERT_EQ(linie.size(), 2 * 19) << c.pierwszy;
        EXPECT_EQ(linie.at(0), QString::fromUtf8(c.pierwszy));
        EXPECT_EQ(linie.at(1), QString::fromUtf8(c.rok));
        // Index 19 starts the previous year's block, which opens with its whole-year line.
        EXPECT_EQ(linie.at(19), QString::fromUtf8(c.poprzedni));
        // The current month appears once, at the front, and is not repeated in its year's block.
        EXPECT_EQ(linie.count(QString::fromUtf8(c.pierwszy)), 1);
    }
    // On 2 May 2026 both years are listed whole, including periods still ahead, but nothing from
    // 2024 is listed.
    const QStringList linie = OkresyPodatkowe(QDate(2026, 5, 2));
    EXPECT_TRUE(linie.contains(QStringLiteral("26P02   - II półrocze 2026")));
    EXPECT_TRUE(linie.contains(QStringLiteral("25K04   - IV kwartał 2025")));
    EXPECT_TRUE(linie.contains(QStringLiteral("25M09   - wrzesień 2025")));
    EXPECT_FALSE(linie.contains(QStringLiteral("24M12   - grudzień 2024")));
}

TEST(OkresyPodatkowe, EveryCodeFitsTheSevenCharacterField) {
    // A two-digit year followed by R, P01 to P02, K01 to K04 or M01 to M12; KodZOpisu cuts each
    // line to the 7-character field.
    const QRegularExpression wzor(QStringLiteral(R"(^\d\d(R|P0[12]|K0[1-4]|M(0[1-9]|1[0-2]))$)"));
    for (const QString& linia : OkresyPodatkowe(QDate(2026, 7, 15))) {
        EXPECT_TRUE(wzor.match(KodZOpisu(linia, 7)).hasMatch()) << linia.toStdString();
        // The code page of the pick lists holds every letter of the descriptions.
        EXPECT_EQ(fromCp1250(toCp1250(linia)), linia);
    }
}

TEST(OkresyPodatkowe, LinesOfTheFileNotAmongTodaysPeriodsFollowThem) {
    const QStringList plik{QStringLiteral("26M01   - stary opis"),
                           QStringLiteral("24M05   - zaległość"), QString(),
                           QStringLiteral("26D0101 - dekada")};
    const QStringList lista = ListaOkresow(plik, QDate(2026, 12, 13));
    // A file line equal to a generated one is dropped. The rest follow the 38 generated lines in
    // file order, including the empty line and the unknown code.
    EXPECT_EQ(lista.mid(38), plik.mid(1));
    EXPECT_FALSE(lista.contains(plik.at(0)));
}

TEST(OkresyPodatkowe, PickListOfPeriodsAgesWhateverTheCaseOfTheFileName) {
    test::TempProgramDir dir(false);
    // The file name is written in capitals while the list is asked for through PlikOkresow.
    dir.write("OKRES.TXT", "24M05   - zaleg\xb3o\x9c\xe6\r\n");
    const QStringList okresy = LinieListyOpisow(dir.path(), PlikOkresow, QDate(2026, 12, 13));
    EXPECT_EQ(okresy.first(), QStringLiteral("26M12   - grudzień 2026"));
    EXPECT_EQ(okresy.last(), QStringLiteral("24M05   - zaległość"));

    // Without a file the periods are still offered; other lists stay exactly their files.
    EXPECT_EQ(LinieListyOpisow(test::TempProgramDir(false).path(), PlikOkresow, QDate(2026, 12, 13))
                  .size(),
              38);
    // Any other list name gets only its file's lines, with no periods added.
    dir.write("Symbol.txt", "VAT7\r\n");
    EXPECT_EQ(LinieListyOpisow(dir.path(), QStringLiteral("Symbol.txt"), QDate(2026, 12, 13)),
              QStringList{QStringLiteral("VAT7")});
}

} // namespace
} // namespace kw
