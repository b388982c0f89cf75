/*
 * Checks the helpers behind the remembered title lists. DodajTytulDoListy puts a new non-empty
 * title first unless exactly the same string, case included, is already held, and then cuts the
 * list to its limit. ZapamietajTytulWPliku stores the list in a file as Windows-1250 with CR LF,
 * newest first. PoprzedniMiesiac gives the previous month as MMYYYY, with January wrapping to
 * December of the year before.
 */
#include "przelew/ListyTytulow.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(ListyTytulow, NewTitleGoesFirstAndTheListIsCut) {
    struct Case {
        QStringList before;
        QString title;
        int most;
        QStringList after;
    } cases[] = {
        {{"b", "c"}, "a", 40, {"a", "b", "c"}},
        {{"a", "b"}, "b", 40, {"a", "b"}},          // already held: not moved
        {{"Abc"}, "abc", 40, {"abc", "Abc"}},       // case-sensitive comparison
        {{"a", "b", "c"}, "", 40, {"a", "b", "c"}}, // empty title adds nothing
        {{"b", "c", "d"}, "a", 3, {"a", "b", "c"}}, // cut from the end
        {{"a", "b", "c"}, "", 2, {"a", "b"}},       // cut even without a new title
    };
    // The title in the failure message shows which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(DodajTytulDoListy(c.before, c.title, c.most), c.after) << c.title.toStdString();
}

TEST(ListyTytulow, FileIsWrittenInWindows1250WithCrLf) {
    test::TempProgramDir dir(false);
    const QString path = dir.file("tytulem1.txt");
    ASSERT_TRUE(ZapamietajTytulWPliku(path, QStringLiteral("Zapłata za fakturę"), 40));
    ASSERT_TRUE(ZapamietajTytulWPliku(path, QStringLiteral("Czynsz"), 40));
    // The second title saved comes first in the file, followed by the first title.
    EXPECT_EQ(dir.read("tytulem1.txt"), QByteArray("Czynsz\r\nZap\xb3\x61ta za faktur\xea\r\n"));
}

TEST(ListyTytulow, PreviousMonthForTheDeclaration) {
    // January 2025 gives "122024": the month wraps to December and the year drops by one.
    EXPECT_EQ(PoprzedniMiesiac(QDate(2025, 1, 15)), QStringLiteral("122024"));
    EXPECT_EQ(PoprzedniMiesiac(QDate(2025, 10, 3)), QStringLiteral("092025"));
    EXPECT_EQ(PoprzedniMiesiac(QDate(2024, 3, 31)), QStringLiteral("022024"));
}

} // namespace
} // namespace kw
