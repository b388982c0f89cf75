/*
 * Tests the full-text search dialog through SzukajWTabeli on a 2001-row table whose cursor starts
 * at code 7. The search runs in slices. A zero-delay timer fires between slices to press Przerwij,
 * and the progress bar then shows how far it got. Each test checks where the cursor ends and what
 * text is written back into the caller's string.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/okna/TSzukajFrm.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// The key by which modals.on routes the search dialog.
const QString Okno = QStringLiteral("kw::TSzukajFrm");

TSzukajFrm& szukaj(QDialog& okno) {
    return static_cast<TSzukajFrm&>(okno);
}

class TSzukajFrmTest : public KontrahenciTest {
protected:
    TSzukajFrmTest() {
        // Enough rows for several slices, written without a flush each.
        for (int i = 0; i <= 2000; ++i) {
            // Only row 2001 is named differently, so a search that finds it has passed every
            // earlier row.
            tabela.Append();
            PiszTekst(tabela, "NAZWA1",
                      i < 2000 ? QStringLiteral("Firma") : QStringLiteral("Ostatnia Żaba"));
            tabela.PostNumbered("KOD");
        }
        // The cursor is placed on code 7, the position an interrupted or cancelled search must
        // restore.
        tabela.IndexName("KOD");
        tabela.Seek("7");
    }
    ScriptedModals modals;
    ScriptedMessages boxes;
};

TEST_F(TSzukajFrmTest, PrzerwijStopsTheSearchBetweenSlicesWithoutAMessage) {
    QString tekst = QStringLiteral("nic takiego");
    int zbadane = -1, wszystkie = -1;
    modals.on(Okno, [&](QDialog& okno) {
        TSzukajFrm& s = szukaj(okno);
        EXPECT_FALSE(s.btnPrzerwij->isEnabled());
        EXPECT_EQ(s.Edit1->text(), QStringLiteral("nic takiego"));
        // The timer fires only once the search lets the event loop run, so the click lands between
        // slices while the buttons are switched over.
        QTimer::singleShot(0, &s, [&s] {
            EXPECT_TRUE(s.btnPrzerwij->isEnabled());
            EXPECT_FALSE(s.btnSzukaj->isEnabled());
            EXPECT_FALSE(s.btnAnuluj->isEnabled());
            s.btnPrzerwij->click();
        });
        s.btnSzukajClick();
        zbadane = s.pbPostep->value();
        wszystkie = s.pbPostep->maximum();
        EXPECT_TRUE(s.btnSzukaj->isEnabled());
        EXPECT_TRUE(s.btnAnuluj->isEnabled());
        EXPECT_FALSE(s.btnPrzerwij->isEnabled());
        return s.result();
    });
    SzukajWTabeli(tabela, tekst, true);
    // The progress maximum equals the row count, 2001.
    EXPECT_EQ(wszystkie, 2001);
    EXPECT_GT(zbadane, 0);
    EXPECT_LT(zbadane, 2001);
    EXPECT_EQ(tabela.GetNumber("KOD"), 7); // back where it started
}

TEST_F(TSzukajFrmTest, FoundRowStaysCurrentAndTheBoxBecomesTheRememberedText) {
    QString tekst;
    modals.on(Okno, [](QDialog& okno) {
        // Lower-case żaba finds Ostatnia Żaba, so matching ignores the case of Polish letters too.
        szukaj(okno).Edit1->setText(QStringLiteral("żaba"));
        szukaj(okno).btnSzukajClick();
        return szukaj(okno).result();
    });
    SzukajWTabeli(tabela, tekst, false);
    EXPECT_EQ(CzytajTekst(tabela, "NAZWA1"), QStringLiteral("Ostatnia Żaba"));
    EXPECT_EQ(tekst, QStringLiteral("żaba"));
}

TEST_F(TSzukajFrmTest, CancelStillRemembersTheTypedText) {
    QString tekst = QStringLiteral("stary");
    modals.on(Okno, [](QDialog& okno) {
        szukaj(okno).Edit1->setText(QStringLiteral("nowy"));
        return static_cast<int>(QDialog::Rejected);
    });
    SzukajWTabeli(tabela, tekst, true);
    // The typed text is written back even on cancel, and the cursor stays at code 7.
    EXPECT_EQ(tekst, QStringLiteral("nowy"));
    EXPECT_EQ(tabela.GetNumber("KOD"), 7);
}

} // namespace
} // namespace kw::test
