/*
 * Tests ModelHistorii, the grid model over the open history table. Right after Odswiez it reports
 * every record, reads rows only when the grid asks for their data, then drops deleted or
 * filtered-out rows. Each shown row maps to its record number. The fixture appends 600 records
 * whose NAZWAW1 is their index, all on one DATA day.
 */
#include "history/PrzegladHistoriiFixture.h"

#include "history/okna/ModelHistorii.h"
#include "przelew/tabele/TabelaQt.h"

#include <QCoreApplication>
#include <set>

namespace kw::test {
namespace {

constexpr int kZapisow = 600; // a few blocks of rows read together

class ModelHistoriiTest : public PrzegladHistoriiTest {
protected:
    ModelHistoriiTest() {
        for (int i = 0; i < kZapisow; ++i) {
            historia.Append();
            PiszTekst(historia, "NAZWAW1", QString::number(i));
            // With one shared DATA, the test expects DATA order to be the order of appending.
            historia.SetText("DATA", "20260101");
            historia.Post();
        }
        historia.Commit();
    }
    // What the grid shows once it has painted every row and the hidden ones have left.
    QStringList pokazane() {
        // Asking for each row's data makes the model read it, and processEvents lets the hidden
        // rows leave before the second pass. Column 3 is where the test expects NAZWAW1.
        for (int i = 0; i < model.rowCount(); ++i)
            model.index(i, 3).data();
        QCoreApplication::processEvents();
        QStringList n;
        for (int i = 0; i < model.rowCount(); ++i)
            n << model.index(i, 3).data().toString();
        return n;
    }
    ModelHistorii model{historia};
};

TEST_F(ModelHistoriiTest, HiddenRowsLeaveAndRowsMapToTheirRecords) {
    // Deletions fall on the first and last rows and in runs at several positions, so removal is
    // checked at the edges and in the middle.
    const std::set<int> usuniete{0, 1, 255, 256, 257, 300, 301, 302, 303, 511, 512, 599};
    for (int numer : usuniete) {
        // Go takes record numbers counted from 1, so the row holding i is record i+1.
        historia.Go(static_cast<std::uint32_t>(numer + 1));
        historia.Delete();
    }
    historia.IndexName("DATA");
    // Record 400 holds "399". WierszBiezacego is expected to give that value's position among the
    // kept rows.
    historia.Go(400);
    model.Odswiez();
    EXPECT_EQ(model.rowCount(), kZapisow) << "nothing is read before the grid asks";
    QStringList oczekiwane;
    for (int i = 0; i < kZapisow; ++i)
        if (!usuniete.count(i))
            oczekiwane << QString::number(i);
    EXPECT_EQ(pokazane(), oczekiwane);
    for (int w = 0; w < model.rowCount(); ++w)
        ASSERT_EQ(model.RecNo(w), oczekiwane[w].toUInt() + 1) << w;
    EXPECT_EQ(model.WierszBiezacego(), oczekiwane.indexOf(QStringLiteral("399")));
}

// The filter with 59 is expected to keep "59" and "590" to "599", 11 rows in text order. Zamknij
// then leaves no rows.
TEST_F(ModelHistoriiTest, UnderAFilterOnlyTheRowsItLeavesAreShown) {
    historia.IndexName("NAZWAW1");
    historia.Query("NAZWAW1=?", {"59"});
    model.Odswiez();
    EXPECT_EQ(model.rowCount(), 11);
    EXPECT_EQ(pokazane(), QStringList({"59", "590", "591", "592", "593", "594", "595", "596", "597",
                                       "598", "599"}));
    model.Zamknij();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace kw::test
