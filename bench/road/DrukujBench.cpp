// From "&Drukuj" with the print dialog answered at once to the job handed over: a four-form
// page to a PDF file and, when the test queue runs, to the CUPS queue "kwitarka-test".
#include "GlownaBenchmarku.h"
#include "KopiaFolderu.h"
#include "app/main/TFrmMain.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "printing/okna/TFrmDrukuj.h"
#include "przelew/Srodowisko.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// The template is named as it appears in the dialog's file list, without a folder.
const QString Wzor = QStringLiteral("Przelew ogólny BR - 4 na stronie A4.wzo");

// No account numbers are set; only names, addresses, amount and title are filled in.
kw::TTransfer Przelew() {
    kw::TTransfer t;
    t.NAZWAD1 = QStringLiteral("Jan Kowalski");
    t.ADRESD = QStringLiteral("ul. Długa 5, 00-001 Warszawa");
    t.NAZWAW1 = QStringLiteral("ZAKŁAD ENERGETYCZNY");
    t.ADRESW = QStringLiteral("ul. Prądowa 1, 00-950 Warszawa");
    t.KWOTA = kw::Kwota::zGroszy(123456);
    t.TYTULEM1 = QStringLiteral("Faktura 12/2026");
    return t;
}

// The dialog is accepted with the four-form template as soon as it is shown; every message
// box is answered with its default.
void OdpowiadajOdRazu() {
    // For any dialog name, the handler runs in place of the modal loop. It assumes the dialog is a
    // TFrmDrukuj.
    kw::UstawObslugeOkien([](const QString&) {
        return [](QDialog& okno) {
            auto& d = static_cast<kw::TFrmDrukuj&>(okno);
            // Indexing [0] requires the template to be present in the copied program folder's
            // list.
            d.FileListBox1->setCurrentItem(d.FileListBox1->findItems(Wzor, Qt::MatchExactly)[0]);
            // CheckBox3 is cleared before OK is clicked, so every iteration runs with the same
            // choice.
            d.CheckBox3->setChecked(false);
            d.BitBtn1->click();
            // The dialog's result after the click becomes the outcome that the caller of the modal
            // dialog sees.
            return d.result();
        };
    });
    // Each message box takes its own default answer, whatever its buttons are.
    kw::UstawResponderKomunikatow([](const kw::Komunikat& k) { return k.domyslna; });
}

// Copying the folder, creating and filling the main window, and installing the handlers all happen
// before the loop, so only bbtnDrukujClick is timed. FormClose runs once after the last iteration.
void Drukuj(benchmark::State& state, const std::function<void(QPrinter&)>& ustawDrukarke) {
    QTemporaryDir dir;
    kw::bench::KopiujFolder(QStringLiteral(KW_PROGRAM_DIR), dir.path());
    kw::TFrmMain okno(kw::InicjujSrodowisko(dir.path(), {}));
    okno.FormCreate();
    okno.UstawPrzelew(Przelew());
    // The caller configures the window's own printer before the first print, and each iteration
    // then reuses it.
    ustawDrukarke(okno.Drukarka());
    OdpowiadajOdRazu();
    for (auto _ : state)
        okno.bbtnDrukujClick();
    okno.FormClose();
}

void BM_DrukujDoPdf(benchmark::State& state) {
    QTemporaryDir wyjscie;
    Drukuj(state, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        // Each of the twenty iterations writes over the same PDF file.
        p.setOutputFileName(wyjscie.filePath(QStringLiteral("wydruk.pdf")));
        p.setPageSize(QPageSize(QPageSize::A4));
    });
}

void BM_DrukujDoKolejkiCups(benchmark::State& state) {
    const QString kolejka = QStringLiteral("kwitarka-test");
    // A null QPrinterInfo means CUPS does not know the queue. In that case the benchmark is
    // reported as an error, not run.
    if (QPrinterInfo::printerInfo(kolejka).isNull()) {
        state.SkipWithError("the CUPS test queue is not running (scripts/test-services.sh)");
        return;
    }
    Drukuj(state, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(kolejka);
    });
}

// A fixed twenty iterations keeps the number of jobs sent to the queue bounded.
BENCHMARK(BM_DrukujDoPdf)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DrukujDoKolejkiCups)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QApplication>(argc, argv);
}
