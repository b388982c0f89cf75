/*
 * Tests two clean-ups of a program directory. UsunPrzestarzalyWzor removes the obsolete "new"
 * transfer template, matching its name without regard to case. UsunWzory2004 removes the two 2004
 * tax forms depending on the date it is given, and the current tax template always stays.
 */
#include "printing/dialog/PorzadkiWzorow.h"

#include "support/TempDir.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Podatek2004 = QStringLiteral("Przelew podatku BR 2004.wzp");
const QString Wplata2004 = QStringLiteral("Wpłata podatku - skrócona BR_III 2004.wzp");
const QString Biezacy = QStringLiteral("Przelew podatku BR.wzp");

TEST(PorzadkiWzorow, TheObsoleteNewTemplateGoesWhateverTheCaseOfItsName) {
    test::TempProgramDir dir(false);
    dir.write(QStringLiteral("PRZELEW NOWY.WZO"), "x");
    dir.write(Biezacy, "x");
    UsunPrzestarzalyWzor(dir.path());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("PRZELEW NOWY.WZO"))));
    EXPECT_TRUE(QFileInfo::exists(dir.file(Biezacy)));
}

TEST(PorzadkiWzorow, FormsOf2004GoFromMarchOfALaterYear) {
    struct Case {
        QDate today;
        bool removed;
    } cases[] = {
        {QDate(2025, 3, 1), true},   {QDate(2005, 12, 31), true}, {QDate(2026, 2, 28), false},
        {QDate(2026, 1, 10), false}, {QDate(2004, 12, 1), false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh directory, because a case that removes the files would leave
        // nothing for the next one to check.
        test::TempProgramDir dir(false);
        for (const QString& f : {Podatek2004, Wplata2004, Biezacy})
            dir.write(f, "x");
        // The date is passed in rather than read from the clock, so every case gives the same
        // result on any day.
        UsunWzory2004(dir.path(), c.today);
        const std::string when = c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(QFileInfo::exists(dir.file(Podatek2004)), !c.removed) << when;
        EXPECT_EQ(QFileInfo::exists(dir.file(Wplata2004)), !c.removed) << when;
        EXPECT_TRUE(QFileInfo::exists(dir.file(Biezacy))) << when;
    }
}

} // namespace
} // namespace kw
