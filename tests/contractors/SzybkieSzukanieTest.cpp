/*
 * Tests typing to find a name. SzybkieSzukanie gathers typed characters and seeks the name tag
 * after each one. A character that matches no name is dropped, and Cofnij removes the last
 * character and seeks again. ZnakSzybkiegoSzukania decides which keys produce a character at all.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/SzybkieSzukanie.h"
#include "contractors/WidokKontrahentow.h"
#include "przelew/tabele/TabelaQt.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class SzybkieSzukanieTest : public KontrahenciTest {
protected:
    SzybkieSzukanieTest() {
        dodaj({kontrahent("Nowak"), kontrahent("Kowalski"), kontrahent("kowalczyk"),
               kontrahent("KOT"), kontrahent("Łukasz"), kontrahent("2 Bank")});
        // Case-blind name order, with "2 Bank" sorting before the lettered names.
        tabela.IndexName(TagSortowania(true));
    }
    QString biezacy() const { return CzytajTekst(tabela, "NAZWA1"); }
    void wpisz(const char* znaki) {
        for (const QChar z : QString::fromUtf8(znaki))
            szukanie.Dodaj(tabela, z);
    }

    SzybkieSzukanie szukanie;
};

TEST_F(SzybkieSzukanieTest, TypedLettersFindNamesInAnyCaseAndUnmatchedOnesAreDropped) {
    const struct {
        const char* wpisane;
        const char* tekst;
        const char* wiersz;
    } przypadki[] = {
        {"kow", "kow", "kowalczyk"}, {"kowals", "kowals", "Kowalski"}, {"kowx", "kow", "kowalczyk"},
        {"KO", "KO", "KOT"},         {"łu", "łu", "Łukasz"},           {"2", "2", "2 Bank"},
        {"q", "", "2 Bank"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        // Only the search is reset. The table stays where the previous case left it, so the "q"
        // case is checked against "2 Bank" from the case before.
        szukanie = {};
        wpisz(p.wpisane);
        EXPECT_EQ(szukanie.Tekst(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(biezacy(), QString::fromUtf8(p.wiersz));
    }
}

TEST_F(SzybkieSzukanieTest, BackspaceShortensTheTextAndSeeksAgain) {
    wpisz("kowals");
    szukanie.Cofnij(tabela);
    szukanie.Cofnij(tabela);
    szukanie.Cofnij(tabela);
    EXPECT_EQ(szukanie.Tekst(), QStringLiteral("kow"));
    EXPECT_EQ(biezacy(), QStringLiteral("kowalczyk"));
    // Five more backspaces than the three letters left; the extra ones leave the text empty.
    for (int i = 0; i < 5; ++i)
        szukanie.Cofnij(tabela);
    EXPECT_TRUE(szukanie.Tekst().isEmpty());
    // Empty text seeks the start of the order.
    EXPECT_EQ(biezacy(), QStringLiteral("2 Bank"));
}

TEST(ZnakSzybkiegoSzukania, DigitsOneToNineAndLettersCapitalOnlyWithShiftAlone) {
    const struct {
        const char* klawisz;
        bool shift;
        const char* znak;
    } przypadki[] = {
        {"1", false, "1"}, {"9", true, "9"},  {"0", false, ""},  {"k", true, "K"},
        {"K", false, "k"}, {"ł", false, "ł"}, {"Ż", true, "Ż"},  {"+", false, ""},
        {"", false, ""},   {" ", false, ""},  {"ab", false, ""},
    };
    for (const auto& p : przypadki) {
        const QChar znak = ZnakSzybkiegoSzukania(QString::fromUtf8(p.klawisz), p.shift);
        EXPECT_EQ(znak.isNull() ? QString() : QString(znak), QString::fromUtf8(p.znak))
            << p.klawisz;
    }
}

} // namespace
} // namespace kw::test
