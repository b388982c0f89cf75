/*
 * Runs the main window for print tests with its printer writing to a PDF file. The print window
 * and the batch question are answered by handlers that each test arranges for one window, through
 * drukujZ, anulujDrukowanie and zapytanieZbiorowki. Tests then read the history and batch tables
 * from the data folder, and Rasteryzuj turns a PDF page into an image for comparison.
 */
#include "DrukFixture.h"

#include "batch/okna/TfrmDoZbiorowkiQuery.h"
#include "printing/okna/TFrmDrukuj.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <utility>

namespace kw::test {

namespace {

// Each arranged handler answers one window only: it is cleared before it is called, so a second
// window without a new arrangement fails the test and is rejected.
std::function<int(QDialog&)> RazJeden(std::function<int(QDialog&)>& obsluga, const QString& okno) {
    return [&obsluga, okno](QDialog& d) {
        if (!obsluga) {
            ADD_FAILURE() << "Unexpected modal window: " << okno.toStdString();
            return static_cast<int>(QDialog::Rejected);
        }
        const auto teraz = std::exchange(obsluga, nullptr);
        return teraz(d);
    };
}

} // namespace

void DrukFixture::SetUp() {
    modals.on(OknoDrukowania, RazJeden(obslugaDrukowania_, OknoDrukowania));
    modals.on(OknoZbiorowki, RazJeden(obslugaZbiorowki_, OknoZbiorowki));
    // pdf is set before uruchom, because uruchom points the printer at it.
    pdf = dir.file(QStringLiteral("wydruk.pdf"));
    okno = uruchom();
}

void DrukFixture::TearDown() {
    if (okno)
        okno->FormClose();
}

std::unique_ptr<TFrmMain> DrukFixture::uruchom() {
    auto o = std::make_unique<TFrmMain>(InicjujSrodowisko(dir.path(), {}));
    EXPECT_TRUE(o->FormCreate());
    QPrinter& drukarka = o->Drukarka();
    // PDF output at 600 dpi on a full A4 page keeps test prints in a file rather than on a
    // printer.
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);
    drukarka.setResolution(600);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setFullPage(true);
    return o;
}

QString DrukFixture::folderDanych() const {
    return okno->srodowisko().folderDanych;
}

std::vector<Wiersz> DrukFixture::historia() const {
    return Wiersze(folderDanych(), PlikTabeli::Historia);
}

std::vector<Wiersz> DrukFixture::zbiorowka() const {
    return Wiersze(folderDanych(), PlikTabeli::Zbiorowka);
}

void DrukFixture::drukujZ(const QString& wzor, bool zbiorowka,
                          std::function<void(TFrmDrukuj&)> ustaw) {
    obslugaDrukowania_ = [=](QDialog& okno) {
        auto& d = static_cast<TFrmDrukuj&>(okno);
        // Clearing the selection first means an empty or unlisted template name leaves no template
        // chosen.
        d.FileListBox1->setCurrentRow(-1);
        const auto znalezione = d.FileListBox1->findItems(wzor, Qt::MatchExactly);
        if (!wzor.isEmpty() && !znalezione.isEmpty())
            d.FileListBox1->setCurrentItem(znalezione.first());
        d.CheckBox3->setChecked(zbiorowka);
        if (ustaw)
            ustaw(d);
        d.BitBtn1->click();
        return d.result();
    };
}

void DrukFixture::anulujDrukowanie() {
    obslugaDrukowania_ = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
}

void DrukFixture::zapytanieZbiorowki(bool ok, std::function<void(TfrmDoZbiorowkiQuery&)> ustaw) {
    obslugaZbiorowki_ = [=](QDialog& okno) {
        auto& d = static_cast<TfrmDoZbiorowkiQuery&>(okno);
        if (ustaw)
            ustaw(d);
        (ok ? d.btnOK : d.btnAnuluj)->click();
        return d.result();
    };
}

QImage Rasteryzuj(const QString& pdf, int dpi) {
    QTemporaryDir tmp;
    const QString wyjscie = tmp.filePath(QStringLiteral("strona"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, wyjscie});
    // The image is loaded before the temporary folder is removed on return; if pdftoppm wrote no
    // file, the image is null.
    return QImage(wyjscie + QStringLiteral(".png"));
}

} // namespace kw::test
