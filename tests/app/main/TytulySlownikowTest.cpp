// The title speed buttons of the main window and the dictionaries they open.
#include "app/main/TFrmMain.h"
#include "dictionaries/okna/TfrmSlownik.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace kw {
namespace {

// The dialog passed to a scripted handler is cast without a check, so this may only be used in
// handlers registered for dictionary windows that are TfrmSlownik.
TfrmSlownik& slownik(QDialog& okno) {
    return static_cast<TfrmSlownik&>(okno);
}

// Chooses the row whose column shows the text, as the user finds and picks it.
std::function<int(QDialog&)> wybierzWiersz(int kolumna, const QString& tekst) {
    // Searches the display role of the given column from row 0 and stops at the first exact match.
    // The expectation of exactly one match reports a missing entry. If nothing matches, the choose
    // button is still clicked with whatever the grid has selected. The dialog's result becomes the
    // handler's result.
    return [=](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        const QModelIndexList znalezione = s.DBGrid1->model()->match(
            s.DBGrid1->model()->index(0, kolumna), Qt::DisplayRole, tekst, 1, Qt::MatchExactly);
        EXPECT_EQ(znalezione.size(), 1) << tekst.toStdString();
        if (!znalezione.isEmpty())
            s.DBGrid1->selectRow(znalezione.front().row());
        s.bbtnWybierz->click();
        return okno.result();
    };
}

// Stands for leaving a dictionary without a choice.
int odrzuc(QDialog&) {
    return QDialog::Rejected;
}

class TytulySlownikowTest : public ::testing::Test {
protected:
    // Each test starts a main window in a fresh temporary program folder. Both title lines are
    // given known texts, so that both a change and the lack of one can be seen.
    void SetUp() override {
        okno = std::make_unique<TFrmMain>(InicjujSrodowisko(dir.path(), {}));
        ASSERT_TRUE(okno->FormCreate());
        okno->ComboBox3->setEditText(QStringLiteral("Faktura 7/2025"));
        okno->ComboBox4->setEditText(QStringLiteral("za rok 2025"));
    }
    // The first title line, then the second, in the order the tests compare them.
    QStringList tytuly() const {
        return {okno->ComboBox3->currentText(), okno->ComboBox4->currentText()};
    }

    test::TempProgramDir dir;
    test::ScriptedModals modals;
    std::unique_ptr<TFrmMain> okno;
};

TEST_F(TytulySlownikowTest, TheSpeedButtonsAreThere) {
    EXPECT_TRUE(okno->SpeedButton1->isEnabled());
    EXPECT_TRUE(okno->SpeedButton2->isEnabled());
}

// The data folder's dictionary comes from the shipped blank with its entries.
TEST_F(TytulySlownikowTest, AShippedTitleReplacesBothLines) {
    // Handlers are keyed by the dialog's class name, so this one answers the TfrmTytulem
    // dictionary that the first speed button opens.
    modals.on(QStringLiteral("kw::TfrmTytulem"),
              wybierzWiersz(0, QStringLiteral("Opłata za energię elektryczną")));
    okno->SpeedButton1->click();
    // The chosen entry replaces both lines; this shipped entry's second line is "okres
    // rozliczeniowy".
    EXPECT_EQ(tytuly(), QStringList({"Opłata za energię elektryczną", "okres rozliczeniowy"}));
}

TEST_F(TytulySlownikowTest, ATitleWithHashKeepsItsLinesAndAnEmptySecondLineEmptiesIt) {
    struct Przypadek {
        QString linia1, linia2;
    } przypadki[] = {{QStringLiteral("Faktura #12/2025"), QStringLiteral("zamówienie #7")},
                     {QStringLiteral("Składka #3"), QString()}};
    // Each opening adds one entry and chooses it; the handlers serve the openings in order.
    for (const auto& p : przypadki) {
        // All four handlers are registered before any click. Each click then uses the dictionary
        // handler and the editor handler of one case, in order: first case, then second.
        modals.on(QStringLiteral("kw::TfrmEditTytulem"), [&p](QDialog& edytor) {
            edytor.findChild<QLineEdit*>(QStringLiteral("edtTytulem1"))->setText(p.linia1);
            edytor.findChild<QLineEdit*>(QStringLiteral("edtTytulem2"))->setText(p.linia2);
            return static_cast<int>(QDialog::Accepted);
        });
        modals.on(QStringLiteral("kw::TfrmTytulem"), [](QDialog& o) {
            // Adding an entry opens TfrmEditTytulem. Its scripted handler fills both lines and
            // accepts, and the new entry is then chosen.
            slownik(o).Nowy->trigger();
            slownik(o).bbtnWybierz->click();
            return o.result();
        });
    }
    for (const auto& p : przypadki) {
        okno->SpeedButton1->click();
        // In the second case the empty second line must empty ComboBox4 rather than leave the
        // earlier text.
        EXPECT_EQ(tytuly(), QStringList({p.linia1, p.linia2}));
    }
}

// The line's limit binds typing only: a code appended to a long line is not cut off.
TEST_F(TytulySlownikowTest, AClassificationCodeFollowsTheSecondLineAfterThreeSpaces) {
    const QString kod = QStringLiteral("dz. 756 rozdz. 75616 § 0310");
    modals.on(QStringLiteral("kw::TfrmKlasBud"),
              wybierzWiersz(0, QStringLiteral("Podatek od nieruchomości - osoby fizyczne")));
    // Two second lines, a short one and one of 65 characters. In both cases the code is appended
    // after exactly three spaces, and the first line is left as it was.
    for (const QString& linia : {QStringLiteral("za rok 2025"), QString(65, QLatin1Char('x'))}) {
        okno->ComboBox4->setEditText(linia);
        okno->SpeedButton2->click();
        EXPECT_EQ(tytuly(), QStringList({"Faktura 7/2025", linia + QStringLiteral("   ") + kod}));
    }
}

TEST_F(TytulySlownikowTest, LeavingADictionaryWithoutAChoiceChangesNoLine) {
    // The calls can be chained because on returns an object that accepts another on.
    modals.on(QStringLiteral("kw::TfrmTytulem"), odrzuc)
        .on(QStringLiteral("kw::TfrmKlasBud"), odrzuc);
    okno->SpeedButton1->click();
    okno->SpeedButton2->click();
    // Both lines keep their setup texts after the two rejected dictionaries.
    EXPECT_EQ(tytuly(), QStringList({"Faktura 7/2025", "za rok 2025"}));
}

} // namespace
} // namespace kw
