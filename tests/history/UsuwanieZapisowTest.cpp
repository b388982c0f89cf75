/*
 * Tests UsunZapisy, which deletes either the current history record or every record in a date
 * range after asking for confirmation. ScriptedQuestions answers the questions in the order of its
 * expect calls, and shown() afterwards lists what was asked. SetUp writes four records over three
 * days, two of them on 1 March 2024.
 */
#include "history/UsuwanieZapisow.h"
#include "history/HistoriaFixture.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"

namespace kw::test {
namespace {

const QString Tytul = QStringLiteral("USUWANIE ZAPISÓW");

class UsuwanieZapisow : public HistoriaTest {
protected:
    // The first test calls SetUp again before each case, so every case starts from these same four
    // rows.
    void SetUp() override {
        zapisz({ZapisHistorii("20240229", "Alfa"), ZapisHistorii("20240301", "Beta"),
                ZapisHistorii("20240301", "Alfons"), ZapisHistorii("20240302", "Gamma")});
    }
    // Zakres fills in the range from od to do_. The default WyborZapisow passed as {} below leads
    // instead to the question about the single current record.
    static WyborZapisow Zakres(QDate od, QDate do_) { return {false, od, do_}; }
};

// Deleting 1 March must remove Beta and Alfons, a count of 2. A range with no records still asks,
// with a count of 0, reports 0 deleted, and the function then returns false.
TEST_F(UsuwanieZapisow, ARangeAsksWithItsCountAndDeletesExactlyItsDays) {
    const struct {
        QDate od, do_;
        const char* liczba;
        QStringList zostaja;
    } przypadki[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 1), "2", {"Alfa", "Gamma"}},
        {QDate(2024, 3, 5), QDate(2024, 3, 9), "0", {"Alfa", "Beta", "Alfons", "Gamma"}},
    };
    for (const auto& p : przypadki) {
        SetUp();
        ScriptedQuestions pytania;
        pytania
            .expect(QStringLiteral("Czy na pewno usunąć wszystkie zapisy z okresu\nod %1 do %2 "
                                   "?\n\nLiczba zapisów do usunięcia: %3")
                        .arg(p.od.toString("dd.MM.yyyy"), p.do_.toString("dd.MM.yyyy"),
                             QString::fromLatin1(p.liczba)),
                    Tytul, Odpowiedz::Tak)
            .expect(QStringLiteral("Liczba usuniętych zapisów: ") + QString::fromLatin1(p.liczba),
                    QStringLiteral("USUNIĘTO ZAPISY"));
        // The return value is expected true only when records were removed, that is, when two rows
        // are left.
        EXPECT_EQ(UsunZapisy(historia, Zakres(p.od, p.do_), pytania), p.zostaja.size() == 2);
        EXPECT_EQ(kolumna("NAZWAD1"), p.zostaja);
        // The confirmation must default to No, and the deletion count is shown with the
        // information icon.
        EXPECT_EQ(pytania.shown().at(0).domyslna, Odpowiedz::Nie);
        EXPECT_EQ(pytania.shown().at(1).ikona, Ikona::Informacja);
    }
}

// The range is deleted whole, as the question says; the user's name filter and order come back.
TEST_F(UsuwanieZapisow, ANameFilterIsBackAfterTheRangeIsDeleted) {
    // The user's own order and name filter: only Alfa and Alfons are visible. The count of 2 asked
    // about includes Beta, which this filter hides.
    historia.IndexName("NAZWAD1");
    historia.Query("NAZWAD1 = ?", {"Alf"});
    ScriptedQuestions pytania;
    pytania.expectAny(Tytul, Odpowiedz::Tak)
        .expect(QStringLiteral("Liczba usuniętych zapisów: 2"), QStringLiteral("USUNIĘTO ZAPISY"));

    EXPECT_TRUE(UsunZapisy(historia, Zakres(QDate(2024, 3, 1), QDate(2024, 3, 1)), pytania));

    EXPECT_EQ(historia.IndexName(), "NAZWAD1");
    // After the deletion the current row is expected on Alfa, the one row the filter still shows.
    EXPECT_EQ(CzytajTekst(historia, "NAZWAD1"), QStringLiteral("Alfa"));
    EXPECT_EQ(kolumna("NAZWAD1"), QStringList{"Alfa"});
    historia.Query("");
    EXPECT_EQ(kolumna("NAZWAD1"), (QStringList{"Alfa", "Gamma"}));
}

TEST_F(UsuwanieZapisow, OneRecordIsDeletedOnlyAfterYes) {
    // Makes Gamma current. The first pass answers No and keeps it; the second answers Yes and
    // removes it.
    historia.Last();
    for (const Odpowiedz odpowiedz : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        ScriptedQuestions pytania;
        pytania.expect(QStringLiteral("Czy na pewno ?"), Tytul, odpowiedz);
        EXPECT_EQ(UsunZapisy(historia, {}, pytania), odpowiedz == Odpowiedz::Tak);
    }
    EXPECT_EQ(kolumna("NAZWAD1"), (QStringList{"Alfa", "Beta", "Alfons"}));
}

TEST_F(UsuwanieZapisow, AnEmptyHistoryEndsWithoutAQuestion) {
    // Empties the history. No answers are queued, so both the range mode and the single-record
    // mode must return false without asking anything.
    zapisz({});
    ScriptedQuestions pytania;
    EXPECT_FALSE(UsunZapisy(historia, Zakres(QDate(2024, 1, 1), QDate(2024, 12, 31)), pytania));
    EXPECT_FALSE(UsunZapisy(historia, {}, pytania));
}

} // namespace
} // namespace kw::test
