/*
 * Tests the contractor view. ZastosujFiltrKontrahentow combines a role (all, debtors, creditors)
 * with a typed group code compared against FILTR. RolaZRodzaju maps kind letters to roles, and
 * PrzygotujIndeksyRejestru adds case-blind tags to an index made at start.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/WidokKontrahentow.h"

#include <gmock/gmock.h>

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class WidokKontrahentowTest : public KontrahenciTest {
protected:
    WidokKontrahentowTest() {
        // Each row mixes the two flags with a group. E's and F's groups contain quotes and a plus
        // sign.
        dodaj({kontrahent("A", "", true, false, "X"), kontrahent("B", "", false, true, "X"),
               kontrahent("C", "", true, true, "Y"), kontrahent("D", "", true, true, ""),
               kontrahent("E", "", false, false, "\"+\""),
               kontrahent("F", "", true, true, "\"'X")});
        tabela.IndexName("KOD");
    }
};

TEST_F(WidokKontrahentowTest, RoleAndGroupNarrowTheListTogether) {
    const struct {
        QString rola;
        const char* kod;
        const char* widoczni;
    } przypadki[] = {
        {RolaKontrahenta::Wszyscy, "", "ABCDEF"},
        {RolaKontrahenta::Dluznik, "", "ACDF"},
        {RolaKontrahenta::Wierzyciel, "", "BCDF"},
        {RolaKontrahenta::Wszyscy, "X", "AB"},
        {RolaKontrahenta::Dluznik, "X", "A"},
        {RolaKontrahenta::Wierzyciel, "Y", "C"},
        {RolaKontrahenta::Wszyscy, "   ", "ABCDEF"}, // a blank code is no group filter
        {RolaKontrahenta::Wierzyciel, "Q", ""},
        // Quotes and operators in a typed code are part of the code, never of the filter.
        {RolaKontrahenta::Wszyscy, "\"+\"", "E"},
        {RolaKontrahenta::Dluznik, "\"'X", "F"},
        {RolaKontrahenta::Wszyscy, "\")", ""},
        {RolaKontrahenta::Dluznik, "\"+", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rola.toStdString() + " / " + p.kod);
        ZastosujFiltrKontrahentow(tabela, p.rola, QString::fromUtf8(p.kod));
        EXPECT_EQ(nazwy().join(QString()), QString::fromUtf8(p.widoczni));
        // Count must agree with the rows the walk shows.
        EXPECT_EQ(tabela.Count(), static_cast<std::uint32_t>(strlen(p.widoczni)));
    }
}

TEST(RolaZRodzaju, KindLettersChooseTheRole) {
    // 'A' means all. 'D' and 'W' give the names of the flag columns.
    EXPECT_EQ(RolaZRodzaju(QLatin1Char('A')), RolaKontrahenta::Wszyscy);
    EXPECT_EQ(RolaZRodzaju(QLatin1Char('D')), QStringLiteral("DLUZNIK"));
    EXPECT_EQ(RolaZRodzaju(QLatin1Char('W')), QStringLiteral("WIERZYCIEL"));
}

class IndeksZeStartuTest : public KontrahenciTest {
protected:
    IndeksZeStartuTest() : KontrahenciTest(false) {}
};

// An index made at start keeps names as typed and has no tag of remarks; the register needs
// both case-blind.
TEST_F(IndeksZeStartuTest, RegisterMakesTheCaseBlindTagsItNeeds) {
    // Case-blind remarks order is "ostatni", "Zwykły", "Ąbc", the same as the names' order Alfa,
    // beta, ćma. Case-sensitively, "Zwykły" would sort before "ostatni".
    dodaj({kontrahent("beta", "Zwykły"), kontrahent("Alfa", "ostatni"), kontrahent("ćma", "Ąbc")});
    tabela.IndexName("KOD");
    ASSERT_FALSE(tabela.HasTag("INFO"));
    PrzygotujIndeksyRejestru(tabela);
    // Making the tags leaves the current tag unchanged.
    EXPECT_EQ(tabela.IndexName(), "KOD");
    tabela.IndexName(TagSortowania(true));
    EXPECT_THAT(nazwy(), ElementsAre("Alfa", "beta", "ćma"));
    tabela.IndexName(TagSortowania(false));
    EXPECT_THAT(nazwy(), ElementsAre("Alfa", "beta", "ćma"));
    // The code tag keeps its plain expression.
    EXPECT_EQ(tabela.TagExpression("KOD"), "KOD");
}

} // namespace
} // namespace kw::test
