// The entries the blank dictionary tables ship with.
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/tabele/WpisySlownikow.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kw {
namespace {

std::vector<WpisWzorcowy> wiersze(const QString& plik) {
    dbf::Table t;
    OtworzTabele(t, QStringLiteral(KW_PROGRAM_DIR), plik, {.exclusive = false, .readOnly = true});
    std::vector<WpisWzorcowy> w;
    for (t.First(); !t.Eof(); t.Next())
        w.push_back({CzytajTekst(t, t.Fields()[0].name), CzytajTekst(t, t.Fields()[1].name)});
    return w;
}

// Read back from the blank file: nothing was cut to its column, Polish letters included.
TEST(WpisyWzorcowe, TheBlanksCarryEveryEntryWhole) {
    struct Przypadek {
        const SchematTabeli& schemat;
        const std::vector<WpisWzorcowy>& wpisy;
    } przypadki[] = {{SchematTytulow(), TytulyWzorcowe()},
                     {SchematKlasBud(), KlasyfikacjeWzorcowe()}};
    for (const auto& p : przypadki) {
        const std::vector<WpisWzorcowy> zapisane = wiersze(p.schemat.plikWzorcowy);
        ASSERT_EQ(zapisane.size(), p.wpisy.size());
        ASSERT_FALSE(p.wpisy.empty());
        for (size_t i = 0; i < p.wpisy.size(); ++i) {
            EXPECT_EQ(zapisane[i].pierwsza, p.wpisy[i].pierwsza);
            EXPECT_EQ(zapisane[i].druga, p.wpisy[i].druga);
            EXPECT_FALSE(p.wpisy[i].pierwsza.trimmed().isEmpty());
        }
    }
}

// Section, chapter of that section, and a paragraph of four digits ending in the source digit 0.
TEST(WpisyWzorcowe, EveryClassificationCodeIsSectionChapterAndParagraph) {
    const QRegularExpression wzor(QStringLiteral(R"(^dz\. (\d{3}) rozdz\. (\d{5}) § \d{3}0$)"));
    for (const WpisWzorcowy& k : KlasyfikacjeWzorcowe()) {
        const QRegularExpressionMatch m = wzor.match(k.druga);
        ASSERT_TRUE(m.hasMatch()) << k.druga.toStdString();
        EXPECT_TRUE(m.captured(2).startsWith(m.captured(1))) << k.druga.toStdString();
    }
}

} // namespace
} // namespace kw
