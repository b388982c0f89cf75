#include "przelew/config/SciezkaSzablonu.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(SciezkaSzablonu, StoredRelativeToTheProgramFolder) {
    const test::TempProgramDir dir(false);
    const QString f = dir.path();
    struct Przypadek {
        QString sciezka, zapisana;
    };
    const Przypadek przypadki[] = {
        {f + "/Formularze/Przelew.wzo", "\\Formularze\\Przelew.wzo"},
        {f + "/P.wzp", "\\P.wzp"},
        {f + "/./Formularze/../X.wzo", "\\X.wzo"},
        {f + "x/Obcy.wzo", f + "x/Obcy.wzo"},
        {"/usr/share/wzory/Obcy.wzo", "/usr/share/wzory/Obcy.wzo"},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        EXPECT_EQ(SciezkaSzablonuDoZapisu(p.sciezka, f), p.zapisana);
        EXPECT_EQ(SciezkaSzablonuDoZapisu(p.sciezka, f + "/"), p.zapisana);
    }
}

TEST(SciezkaSzablonu, ReadAgainstTheProgramFolderIgnoringCase) {
    const test::TempProgramDir dir(false);
    dir.write("Formularze/Przelew.wzo", "");
    const QString f = dir.path();
    const QString istniejacy = f + "/Formularze/Przelew.wzo";
    struct Przypadek {
        QString wartosc, sciezka;
    };
    const Przypadek przypadki[] = {
        {"\\Formularze\\Przelew.wzo", istniejacy},
        {"\\FORMULARZE\\przelew.WZO", istniejacy},
        {"D:\\formularze\\PRZELEW.wzo", istniejacy},
        {"c:/formularze/przelew.wzo", istniejacy},
        {"/Formularze/Przelew.wzo", istniejacy},
        {"Formularze\\Przelew.wzo", istniejacy},
        {"\\Formularze\\Nowy.wzo", f + "/Formularze/Nowy.wzo"},
        {"/usr/share/wzory/Obcy.wzo", "/usr/share/wzory/Obcy.wzo"},
        {"C:", ""},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wartosc.toStdString());
        EXPECT_EQ(SciezkaSzablonuZOdczytu(p.wartosc, f), p.sciezka);
    }
}

} // namespace
} // namespace kw
