/*
 * Tests the history window's commands for deleting, exporting and printing a statement. They open
 * the TFrmUsunHist and TfrmZestawHistorii dialogs, ask questions and remember the user's last
 * choice in PamiecHistorii. ScriptedModals answers each dialog, found by class name, with the
 * handlers queued for it in order, and ScriptedMessages does the same for message boxes. The
 * commands take an OtoczenieHistorii with the data folder, the program folder, a config path, the
 * settings and a function giving the printer. They also take a StanHistorii, which they read and
 * update.
 */
#include "history/okna/PoleceniaHistorii.h"
#include "history/HistoriaFixture.h"
#include "history/okna/TFrmUsunHist.h"
#include "history/okna/TfrmZestawHistorii.h"
#include "platform/Paths.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedUi.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace kw::test {
namespace {

// The class names by which ScriptedModals matches the dialog a command opens.
const QString UsunHist = QStringLiteral("kw::TFrmUsunHist");
const QString ZestawHist = QStringLiteral("kw::TfrmZestawHistorii");
const QString BladDaty = QStringLiteral("Data DO jest wcześniejsza niż data OD");

class PoleceniaHistorii : public HistoriaTest {
protected:
    void SetUp() override {
        // PamiecHistorii keeps its choices between calls, so each test resets it first.
        PamiecHistorii() = {};
        zapisz({ZapisHistorii("20240229", "Alfa"), ZapisHistorii("20240301", "Beta"),
                ZapisHistorii("20240301", "Alfons"), ZapisHistorii("20240302", "Gamma")});
        historia.Last();
        // The program folder gets an empty eksport table with the export schema and a copy of
        // Historia.zsh, the statement template.
        dbf::Table::Create(NazwaLokalna(program.path()), "eksport",
                           SchematEksportuHistorii().kolumny);
        QFile::copy(QStringLiteral(KW_SOURCE_DIR "/dist/Historia.zsh"),
                    program.filePath("Historia.zsh"));
        // The printer writes a PDF file, so printing can be checked by that file's existence.
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(program.filePath("zestawienie.pdf"));
        // These margins are checked after printing to be unchanged.
        ustawienia.MarginesGorny = 12;
        ustawienia.MarginesLewy = 14;
        // The remembered range starts as 29 February, a day holding only Alfa.
        stan.DataUsuwaniaOD = QDate(2024, 2, 29);
        stan.DataUsuwaniaDO = QDate(2024, 2, 29);
    }
    // Sets the delete/export dialog and presses OK.
    static std::function<int(QDialog&)> Okres(QDate od, QDate do_, bool doArkusza = false) {
        // Picks the range option and a target, sets both dates and clicks OK. The dialog's result
        // then tells the command whether it was accepted.
        return [=](QDialog& d) {
            auto& o = dynamic_cast<TFrmUsunHist&>(d);
            o.rbOkres->setChecked(true);
            (doArkusza ? o.rbExcel : o.rbTekstowy)->setChecked(true);
            o.dtpOD->setDate(od);
            o.dtpDO->setDate(do_);
            o.bbtnOK->click();
            return o.result();
        };
    }

    QTemporaryDir program;
    QPrinter drukarka;
    Ustawienia ustawienia;
    // The printer function captures this, so every command prints on the fixture's drukarka.
    OtoczenieHistorii otoczenie{dir.path(), program.path(), program.filePath("CONFIG.INI"),
                                ustawienia, [this]() -> QPrinter& { return drukarka; }};
    StanHistorii stan;
    ScriptedMessages boxes;
    ScriptedModals modals;
};

// Both modes share the target texts and the Excel default, but only export shows the target box.
// The date fields stay disabled until the range option is picked.
TEST_F(PoleceniaHistorii, TheDialogShowsTheTextsOfItsMode) {
    const struct {
        TrybUsunHist tryb;
        const char *tytul, *pojedynczy, *okres;
        bool cele;
    } przypadki[] = {
        {TrybUsunHist::Usuwanie, "Usuwanie zapisów operacji",
         "Usunięcie pojedynczego, zaznaczonego zapisu", "Usunięcie zapisów z okresu (OD - DO)",
         false},
        {TrybUsunHist::Eksport, "Eksport zapisów operacji do pliku",
         "Eksport pojedynczego, zaznaczonego zapisu", "Eksport zapisów z okresu (OD - DO)", true},
    };
    for (const auto& p : przypadki) {
        TFrmUsunHist o(p.tryb, {true, true, QDate(2024, 1, 2), QDate(2024, 3, 4)});
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(o.rbPojedynczy->text(), QString::fromUtf8(p.pojedynczy));
        EXPECT_EQ(o.rbOkres->text(), QString::fromUtf8(p.okres));
        EXPECT_EQ(!o.gbEksport->isHidden(), p.cele);
        EXPECT_EQ(o.gbEksport->title(), QStringLiteral("Eksport do:"));
        EXPECT_EQ(o.rbTekstowy->text(), QStringLiteral("pliku tekstowego"));
        EXPECT_EQ(o.rbExcel->text(), QStringLiteral("Excel'a"));
        EXPECT_TRUE(o.rbExcel->isChecked());
        EXPECT_EQ(o.bbtnAnuluj->text(), QStringLiteral("&Anuluj"));
        // The date passed in shows as dd.MM.yyyy.
        EXPECT_EQ(o.dtpOD->text(), QStringLiteral("02.01.2024"));
        EXPECT_FALSE(o.dtpOD->isEnabled());
        o.rbOkres->setChecked(true);
        EXPECT_TRUE(o.dtpOD->isEnabled() && o.dtpDO->isEnabled());
    }
}

// The range is checked only when chosen; a reversed one keeps the dialog open.
TEST_F(PoleceniaHistorii, DoBeforeOdKeepsBothDialogsOpen) {
    // With the single record chosen, the reversed dates are not checked and OK accepts.
    TFrmUsunHist usun(TrybUsunHist::Usuwanie, {true, false, QDate(2024, 3, 2), QDate(2024, 3, 1)});
    usun.bbtnOK->click();
    EXPECT_EQ(usun.result(), QDialog::Accepted);
    // Two date errors are queued, one for the range dialog and one for the statement dialog.
    boxes.expect(BladDaty, QStringLiteral("Błąd daty"))
        .expect(BladDaty, QStringLiteral("Błąd daty"));
    TFrmUsunHist okres(TrybUsunHist::Usuwanie,
                       {false, false, QDate(2024, 3, 2), QDate(2024, 3, 1)});
    okres.bbtnOK->click();
    EXPECT_EQ(okres.result(), QDialog::Rejected);
    TfrmZestawHistorii zestaw(stan);
    zestaw.dtpOD->setDate(QDate(2024, 3, 2));
    zestaw.dtpDO->setDate(QDate(2024, 3, 1));
    zestaw.bbtnOK->click();
    EXPECT_EQ(zestaw.result(), QDialog::Rejected);
    // The date error uses the error icon.
    EXPECT_EQ(boxes.shown().at(0).ikona, Ikona::Blad);
}

// The first deletion offers the single record; the range chosen then is offered next time.
TEST_F(PoleceniaHistorii, DeletingARangeAsksCountsAndRemembersTheChoice) {
    // The first opening must offer the single record; it is answered with 1 March. The second must
    // offer the remembered range and date and is cancelled, so the command then returns false.
    modals
        .on(UsunHist,
            [](QDialog& d) {
                EXPECT_TRUE(dynamic_cast<TFrmUsunHist&>(d).rbPojedynczy->isChecked());
                return Okres(QDate(2024, 3, 1), QDate(2024, 3, 1))(d);
            })
        .on(UsunHist, [](QDialog& d) {
            auto& o = dynamic_cast<TFrmUsunHist&>(d);
            EXPECT_TRUE(o.rbOkres->isChecked());
            EXPECT_EQ(o.dtpDO->date(), QDate(2024, 3, 1));
            return int(QDialog::Rejected);
        });
    // expectAny matches the confirmation by its title alone.
    boxes.expectAny(QStringLiteral("USUWANIE ZAPISÓW"), Odpowiedz::Tak)
        .expect(QStringLiteral("Liczba usuniętych zapisów: 2"), QStringLiteral("USUNIĘTO ZAPISY"));

    EXPECT_TRUE(UsunZapisyHistorii(nullptr, otoczenie, historia, stan));

    EXPECT_EQ(kolumna("NAZWAD1"), (QStringList{"Alfa", "Gamma"}));
    EXPECT_EQ(stan.DataUsuwaniaOD, QDate(2024, 3, 1));
    EXPECT_FALSE(UsunZapisyHistorii(nullptr, otoczenie, historia, stan));
}

TEST_F(PoleceniaHistorii, ExportWritesTheRangeAsTextAndKeepsTheTarget) {
    // The first export writes 1 to 2 March as text. The second opening must show that range and
    // the text target as remembered, and it is cancelled.
    modals.on(UsunHist, Okres(QDate(2024, 3, 1), QDate(2024, 3, 2))).on(UsunHist, [](QDialog& d) {
        auto& o = dynamic_cast<TFrmUsunHist&>(d);
        EXPECT_TRUE(o.rbOkres->isChecked() && o.rbTekstowy->isChecked());
        return int(QDialog::Rejected);
    });
    // The chosen name "h" is expected to be written as h.txt, and that full path is remembered as
    // plikEksportu.
    modals.onFile([&](const ZapytanieOPlik&) { return WyborPliku{program.filePath("h"), 0}; });
    boxes.expect(QStringLiteral("01.03.2024"), QStringLiteral("Kwitarka"));

    EksportujZapisyHistorii(nullptr, otoczenie, historia, stan);
    EksportujZapisyHistorii(nullptr, otoczenie, historia, stan);

    QFile plik(program.filePath("h.txt"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // 1 March holds two records, Beta and Alfons, and the date line with the equals signs is
    // expected twice.
    EXPECT_EQ(plik.readAll().count("============================ 01.03.2024"), 2);
    EXPECT_EQ(PamiecHistorii().plikEksportu, program.filePath("h.txt"));
}

// The statement asks for the payer's words only while they are chosen, prints on the program's
// printer and leaves the transfer margins and the user's filter as they were.
TEST_F(PoleceniaHistorii, StatementPrintsTheChosenRowsKeepingMarginsAndFilter) {
    // A user filter on Alf is set first; at the end kolumna must show it still in force.
    historia.Query("NAZWAD1 = ?", {"Alf"});
    // The dialog opens with all payers and the word field hidden. Choosing selected payers shows
    // the field, and then the word "et" is confirmed with the dates 1 to 31 March.
    modals.on(ZestawHist, [](QDialog& d) {
        auto& z = dynamic_cast<TfrmZestawHistorii&>(d);
        EXPECT_EQ(z.windowTitle(), QStringLiteral("Drukuj zestawienie przelewów"));
        EXPECT_TRUE(z.rbWszyscyZlec->isChecked() && z.edtZleceniodawca->isHidden());
        z.rbWybraniZlec->setChecked(true);
        EXPECT_FALSE(z.edtZleceniodawca->isHidden());
        z.edtZleceniodawca->setText(QStringLiteral("et"));
        z.dtpOD->setDate(QDate(2024, 3, 1));
        z.dtpDO->setDate(QDate(2024, 3, 31));
        z.bbtnOK->click();
        return z.result();
    });

    // Prints on the fixture's PDF printer. The dialog's choices are written back into stan.
    DrukujZestawienieHistorii(nullptr, otoczenie, historia, stan);

    EXPECT_TRUE(QFile::exists(program.filePath("zestawienie.pdf")));
    EXPECT_FALSE(stan.CzyWszyscyZlec);
    EXPECT_EQ(stan.strZleceniodawca, QStringLiteral("et"));
    EXPECT_EQ(stan.DataUsuwaniaDO, QDate(2024, 3, 31));
    EXPECT_EQ(ustawienia.MarginesGorny, 12);
    EXPECT_EQ(ustawienia.MarginesLewy, 14);
    EXPECT_EQ(kolumna("NAZWAD1"), (QStringList{"Alfa", "Alfons"}));
}

} // namespace
} // namespace kw::test
