/*
 * Drives the batch window TZbiorowkaFrm against a real batch file, with message boxes, modal
 * dialogs and file choices answered by scripts. The fixture stands in for the main program: it
 * holds the transfer shown in the main window, the printer, and a history list. Each printed form
 * adds its code, payee and date to that list. Actions are triggered as a user would, and the grid,
 * labels and file on disk are checked afterwards; the printing tests send jobs to a local CUPS
 * queue.
 */
#include "batch/okna/TZbiorowkaFrm.h"
#include "batch/okna/TDodajKwoteFrm.h"
#include "printing/okna/TFrmDrukuj.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "support/CupsQueue.h"
#include "support/ScriptedUi.h"
#include "support/Zbiorowki.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

Wiersz przelew(const QString& wierzyciel, const QString& platnik, const QString& kwota) {
    return {{"RODZAJ", "ZB"},     {"DATAP", "20240320"}, {"NAZWAW1", wierzyciel},
            {"NAZWAD1", platnik}, {"KWOTA", kwota},      {"TYTULEM1", "FV " + wierzyciel},
            {"TYP_WYDRUK", "WZO"}};
}

class Zbiorowka : public ::testing::Test {
protected:
    // Rebuilds the window over a freshly written batch, destroying the old window before the file
    // is rewritten. The printer writes PDF to zestawienie.pdf in the data folder, and the tests
    // check that file to tell whether anything was printed.
    void zbiorowka(const std::vector<Wiersz>& wiersze) {
        okno.reset();
        ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", wiersze);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(dane.filePath("zestawienie.pdf"));
        // Data and program folder are the same temporary folder. The first two callbacks read and
        // replace naEkranie as the main window's transfer. The history callback records the given
        // code with the payee and date on screen at that moment.
        okno = std::make_unique<TZbiorowkaFrm>(OtoczenieZbiorowki{
            dane.path(),
            dane.path(),
            dane.filePath("CONFIG.INI"),
            ustawienia,
            {[this] { return naEkranie; }, [this](const TTransfer& p) { naEkranie = p; }},
            [this]() -> QPrinter& { return drukarka; },
            [this](const QString& kod) {
                historia << kod + ' ' + naEkranie.NAZWAW1 + ' ' + naEkranie.DATAP.toString("dd.MM");
            }});
        okno->show();
    }
    // Payee names from column 1 of the grid, in grid order.
    QStringList wierzyciele() const {
        QStringList w;
        for (int i = 0; i < okno->DBGrid1->model()->rowCount(); ++i)
            w << okno->DBGrid1->model()->index(i, 1).data().toString();
        return w;
    }

    QTemporaryDir dane;
    Ustawienia ustawienia;
    TTransfer naEkranie = PrzykladowyPrzelew();
    QStringList historia; // form code, payee and date of each history row
    QPrinter drukarka{QPrinter::HighResolution};
    ScriptedMessages boxes;
    ScriptedModals modals;
    std::unique_ptr<TZbiorowkaFrm> okno;
};

TEST_F(Zbiorowka, AnEmptyBatchOffersOnlyWhatNeedsNoRecord) {
    zbiorowka({});
    // With no records, every action that needs a transfer is disabled, while adding, saving and
    // opening stay available; the date defaults to today.
    for (QAction* a : {okno->KorektaDaty, okno->Scalaj, okno->Usun, okno->Wyczysc,
                       okno->DrukujZbiorowke, okno->HBanking})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {okno->Dodaj, okno->ZapiszZbiorowke, okno->OtworzZbiorowke})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(okno->lblRazem->text(), "Razem (0 przelewów):  0,00");
    EXPECT_EQ(okno->dtpDataZbiorowki->date(), QDate::currentDate());
    EXPECT_EQ(okno->lblNazwaD1->text(), "");
}

TEST_F(Zbiorowka, TheFirstRecordSetsThePayerTheDateAndTheTotals) {
    zbiorowka({przelew("Zet", "Jan", "10.00"), przelew("Igrek", "Ewa", "2.50")});
    // The payer label and batch date come from the first record and the title label from the first
    // row. The total covers both records: 10.00 + 2.50 = 12,50.
    EXPECT_EQ(wierzyciele(), QStringList({"Zet", "Igrek"}));
    EXPECT_EQ(okno->lblNazwaD1->text(), "Jan");
    EXPECT_EQ(okno->dtpDataZbiorowki->date(), QDate(2024, 3, 20));
    EXPECT_EQ(okno->lblRazem->text(), "Razem (2 przelewy):  12,50");
    EXPECT_EQ(okno->lblTytul1->text(), "FV Zet");
    EXPECT_TRUE(okno->Usun->isEnabled());
}

TEST_F(Zbiorowka, ABareAmountJoinsTheBatchWithTheMainWindowsPayer) {
    zbiorowka({przelew("Zet", "Jan", "10.00")});
    // The add dialog is answered with a name and 5,00. The new row takes its payer from the
    // transfer in the main window, not from the batch.
    modals.on("kw::TDodajKwoteFrm", [](QDialog& d) {
        auto& okno = static_cast<TDodajKwoteFrm&>(d);
        okno.edtNazwa->setText("Składka");
        okno.RxCalcEdit1->setValue(Kwota::zGroszy(500));
        return int(QDialog::Accepted);
    });
    okno->Dodaj->trigger();
    EXPECT_EQ(wierzyciele(), QStringList({"Zet", "Składka"}));
    EXPECT_EQ(okno->lblRazem->text(), "Razem (2 przelewy):  15,00");
    const Wiersz dodany = Wiersze(dane.path(), "zbiorowk.dbf").at(1);
    EXPECT_EQ(dodany.at("NAZWAD1"), PrzykladowyPrzelew().NAZWAD1);
}

TEST_F(Zbiorowka, DeletingAsksAboutTheCurrentPayeeFirst) {
    zbiorowka({przelew("Zet", "Jan", "10.00"), przelew("Igrek", "Ewa", "2.50")});
    // Row 1 is selected before each attempt. The first answer keeps both rows; the second removes
    // Igrek and the total drops to 10,00.
    okno->DBGrid1->setCurrentIndex(okno->DBGrid1->model()->index(1, 0));
    boxes.expect("Czy usunąć ze zbiorówki przelew dla\r\nIgrek ?", "Usuwanie pojedynczego zapisu",
                 Odpowiedz::Nie);
    okno->Usun->trigger();
    EXPECT_EQ(wierzyciele(), QStringList({"Zet", "Igrek"}));
    okno->DBGrid1->setCurrentIndex(okno->DBGrid1->model()->index(1, 0));
    boxes.expect("Czy usunąć ze zbiorówki przelew dla\r\nIgrek ?", "Usuwanie pojedynczego zapisu",
                 Odpowiedz::Tak);
    okno->Usun->trigger();
    EXPECT_EQ(wierzyciele(), QStringList({"Zet"}));
    EXPECT_EQ(okno->lblRazem->text(), "Razem (1 przelew):  10,00");
}

TEST_F(Zbiorowka, ClearingEmptiesTheBatchAndTheWindowFollows) {
    zbiorowka({przelew("Zet", "Jan", "10.00")});
    boxes.expect("Czy skasować CAŁĄ ZBIORÓWKĘ ?\r\n   (np. w celu utworzenia nowej)",
                 "Kasowanie całej zbiorówki", Odpowiedz::Tak);
    okno->Wyczysc->trigger();
    EXPECT_TRUE(wierzyciele().isEmpty());
    EXPECT_FALSE(okno->Usun->isEnabled());
    EXPECT_EQ(okno->lblRazem->text(), "Razem (0 przelewów):  0,00");
}

TEST_F(Zbiorowka, ADamagedBatchFileLeavesTheWindowOnTheOldBatch) {
    zbiorowka({przelew("Zet", "Jan", "10.00")});
    QTemporaryDir obok;
    QFile obcy(obok.filePath("obcy.zbrk"));
    ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
    obcy.write("to nie jest tabela");
    obcy.close();
    // After the confirmation, reading a file that is not a table raises an error box with any
    // text, and neither the grid nor zbiorowk.dbf changes.
    boxes
        .expect("Czy na pewno otworzyć zbiorówke z pliku ?\r\nUwaga: treść bieżącej zbiorówki "
                "zostanie skasowana.",
                " PYTANIE", Odpowiedz::Tak)
        .expectAny(" BŁĄD !");
    modals.onFile([&](const ZapytanieOPlik&) { return WyborPliku{obcy.fileName(), 0}; });
    okno->OtworzZbiorowke->trigger();
    EXPECT_EQ(wierzyciele(), QStringList({"Zet"}));
    EXPECT_EQ(Wiersze(dane.path(), "zbiorowk.dbf").size(), 1u);
}

TEST_F(Zbiorowka, TheStatementGoesToThePrinterOnlyAfterTheDialog) {
    zbiorowka({przelew("Zet", "Jan", "10.00")});
    // The first dialog is cancelled and the second accepted, so only the second trigger writes the
    // PDF.
    modals.on("kw::TFrmDrukuj", [](QDialog&) { return int(QDialog::Rejected); })
        .on("kw::TFrmDrukuj", [](QDialog&) { return int(QDialog::Accepted); });
    okno->DrukujZbiorowke->trigger();
    EXPECT_FALSE(QFile::exists(dane.filePath("zestawienie.pdf")));
    okno->DrukujZbiorowke->trigger();
    EXPECT_GT(QFile(dane.filePath("zestawienie.pdf")).size(), 1000);
}

TEST_F(Zbiorowka, TheSearchPanelFindsTheNextRowGoingRound) {
    zbiorowka({przelew("Zet", "Jan", "10.00"), przelew("Igrek", "Ewa", "2.50"),
               przelew("Zetka", "Ola", "1.00")});
    EXPECT_TRUE(okno->pnlSzukaj->isHidden());
    // A click released on the search label opens the hidden search panel.
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(okno->lblSzukaj, &klik);
    EXPECT_FALSE(okno->pnlSzukaj->isHidden());
    // Typing searches from the current row inclusive, so "igr" from row 0 finds row 1 and "zet"
    // from row 1 finds Zetka in row 2. Moving the selection also refreshes the payer label.
    const auto szukaj = [&](const QString& tekst) {
        okno->edtSzukaj->setText(tekst);
        emit okno->edtSzukaj->textEdited(tekst);
        return okno->DBGrid1->currentIndex().row();
    };
    EXPECT_EQ(szukaj("igr"), 1);
    EXPECT_EQ(okno->lblNazwaD1->text(), "Ewa");
    EXPECT_EQ(szukaj("zet"), 2);
    // The search action starts after the current row, so from Zetka it wraps to Zet in row 0. With
    // whole words on, it again lands on row 0, since Zetka no longer matches.
    okno->Szukaj->trigger();
    EXPECT_EQ(okno->DBGrid1->currentIndex().row(), 0);
    okno->cbCaleSlowa->setChecked(true);
    okno->Szukaj->trigger();
    EXPECT_EQ(okno->DBGrid1->currentIndex().row(), 0);
    // Escape in the edit closes only the panel, not the window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(okno->edtSzukaj, &esc);
    EXPECT_TRUE(okno->pnlSzukaj->isHidden());
    EXPECT_TRUE(okno->isVisible());
}

const QString Ogolny = QStringLiteral("Przelew ogólny - 1 formularz.wzo");
const QString Zus = QStringLiteral("Przelew ZUS BR - 4 na stronie A4.wzz");
const QString Podatek = QStringLiteral("Przelew do urzędu skarbowego BR - 4 na stronie A4.wzp");

// A transfer that passes the checks before printing, of the kind.
Wiersz doDruku(const QString& wierzyciel, const QString& rodzaj) {
    Wiersz w = przelew(wierzyciel, "Jan", "12.50");
    w["TYP_WYDRUK"] = rodzaj;
    w["KONTOD"] = KontoDluznika();
    w["KONTOW"] = KontoWierzyciela();
    return w;
}

// The batch printed with the templates of the program folder, each dialog answered in turn.
class DrukZbiorowki : public Zbiorowka {
protected:
    void SetUp() override {
        // Runs before each test body, so the templates are in the data folder before zbiorowka()
        // builds the window.
        for (const QString& wzor : {Ogolny, Zus, Podatek})
            QFile::copy(QStringLiteral(KW_SOURCE_DIR "/dist/") + wzor, dane.filePath(wzor));
    }
    // The print dialog answered with the template (none when empty), or cancelled.
    void odpowiedz(ScriptedModals& dialogi, const QString& wzor, bool drukuj = true) {
        // Each call queues one answer. The handler records the caption and expects CheckBox3
        // disabled. It clears the selection, selects the template by exact name if listed and
        // presses BitBtn1, so the dialog's own check decides the result.
        dialogi.on("kw::TFrmDrukuj", [this, wzor, drukuj](QDialog& okno) {
            auto& d = static_cast<TFrmDrukuj&>(okno);
            tytuly << d.windowTitle();
            EXPECT_FALSE(d.CheckBox3->isEnabled());
            if (!drukuj)
                return int(QDialog::Rejected);
            const auto pliki = d.FileListBox1->findItems(wzor, Qt::MatchExactly);
            d.FileListBox1->setCurrentRow(-1);
            if (!pliki.isEmpty())
                d.FileListBox1->setCurrentItem(pliki.first());
            d.BitBtn1->click();
            return d.result();
        });
    }

    QStringList tytuly; // of the print dialogs, in order
};

const QString TytulDialogu = QStringLiteral("Drukowanie - wybierz właściwy formularz przelewu ");

TEST_F(DrukZbiorowki, AllTransfersAskOncePerKindAndStopWhenTheDialogIsCancelled) {
    ASSERT_TRUE(cupsQueueAvailable()) << "run scripts/test-services.sh first";
    // Dialogs come once per kind, in the order kinds first appear, and the lower-case wzo reuses
    // the general answer; XYZ gets no dialog and no print. History follows record order. When the
    // ZUS dialog is cancelled printing stops, so C is not printed even though its general kind was
    // answered.
    struct Przypadek {
        const char* opis;
        std::vector<Wiersz> zbiorowka;
        std::vector<std::pair<QString, bool>> odpowiedzi; // template, printed
        QStringList tytuly;                               // dialog caption endings
        QStringList historia;
    } przypadki[] = {
        {"three kinds, a small-letter kind and a foreign one",
         {doDruku("A", "WZO"), doDruku("B", "WZZ"), doDruku("C", "wzo"), doDruku("D", "WZP"),
          doDruku("E", "XYZ")},
         {{Ogolny, true}, {Zus, true}, {Podatek, true}},
         {"ogólnego", "do ZUS", "podatku"},
         {"P1 A 15.01", "PZ B 15.01", "P1 C 15.01", "US D 15.01"}},
        {"the second dialog cancelled",
         {doDruku("A", "WZO"), doDruku("B", "WZZ"), doDruku("C", "WZO")},
         {{Ogolny, true}, {Zus, false}},
         {"ogólnego", "do ZUS"},
         {"P1 A 15.01"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        historia.clear();
        tytuly.clear();
        zbiorowka(p.zbiorowka);
        // A creator unique to this run marks the jobs, so only PDFs produced now are counted on
        // the CUPS queue.
        const QString tworca = QStringLiteral("kwseria%1").arg(QDateTime::currentMSecsSinceEpoch());
        drukarka.setOutputFileName(QString());
        drukarka.setOutputFormat(QPrinter::NativeFormat);
        drukarka.setPrinterName(cupsQueueName());
        drukarka.setCreator(tworca);
        // With the batch date set to 15 January, every history entry carries 15.01 rather than the
        // records' 20.03.
        okno->dtpDataZbiorowki->setDate(QDate(2025, 1, 15));
        ScriptedModals dialogi;
        for (const auto& [wzor, drukuj] : p.odpowiedzi)
            odpowiedz(dialogi, wzor, drukuj);
        const QStringList przed = capturedJobNames();

        okno->DrukujWszystkie->trigger();

        QStringList oczekiwane;
        for (const QString& koniec : p.tytuly)
            oczekiwane << TytulDialogu + koniec;
        EXPECT_EQ(tytuly, oczekiwane);
        EXPECT_EQ(historia, p.historia);
        // Counts jobs of this creator captured since przed, expecting one per history entry.
        EXPECT_EQ(countCapturedJobs(pdfJobOfCreator(tworca), przed, int(p.historia.size())),
                  p.historia.size());
    }
}

TEST_F(DrukZbiorowki, TheCurrentTransferNeedsATemplateFile) {
    zbiorowka({doDruku("A", "WZO"), doDruku("B", "WZO")});
    // Row 1 is made current, so the single-transfer print uses B.
    okno->DBGrid1->setCurrentIndex(okno->DBGrid1->model()->index(1, 0));
    // The first dialog is closed with no template selected, the second with the general one.
    odpowiedz(modals, QString());
    odpowiedz(modals, Ogolny);
    boxes.expect("Aby wydrukować dokument, należy wybrać formularz",
                 "BŁĄD - Nie wybrano formularza wydruku");
    okno->DrukujPrzelew->trigger();
    // B is already loaded into the main window even though the missing template stopped the print.
    EXPECT_EQ(naEkranie.NAZWAW1, "B");
    EXPECT_TRUE(historia.isEmpty());
    EXPECT_FALSE(QFile::exists(dane.filePath("zestawienie.pdf")));

    okno->DrukujPrzelew->trigger();
    EXPECT_EQ(tytuly, QStringList(2, TytulDialogu + "ogólnego"));
    // The entry carries 20.03, the date of both the record and the batch here.
    EXPECT_EQ(historia, QStringList{"P1 B 20.03"});
    EXPECT_GT(QFile(dane.filePath("zestawienie.pdf")).size(), 1000);
}

} // namespace
} // namespace kw::test
