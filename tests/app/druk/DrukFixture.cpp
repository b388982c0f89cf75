#include "DrukFixture.h"

#include "app/tabele/Schemat.h"
#include "app/tabele/TabelaQt.h"
#include "app/zmienne/NumerKonta.h"
#include "batch/TfrmDoZbiorowkiQuery.h"
#include "printing/dialog/TFrmDrukuj.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <utility>

namespace kw::test {

QString KontoDluznika() {
    return GenerujRachunek(QStringLiteral("109010140000071219812874"));
}

QString KontoWierzyciela() {
    return GenerujRachunek(QStringLiteral("102010260000042270201111"));
}

TTransfer PrzykladowyPrzelew() {
    TTransfer t;
    t.NAZWAD1 = QStringLiteral("Jan Kowalski");
    t.NAZWAD2 = QStringLiteral("Usługi Remontowe");
    t.ADRESD = QStringLiteral("ul. Długa 5, 00-001 Warszawa");
    t.BANKD = QStringLiteral("PKO BP");
    t.KONTOD = KontoDluznika();
    t.NAZWAW1 = QStringLiteral("ZAKŁAD ENERGETYCZNY");
    t.NAZWAW2 = QStringLiteral("SPÓŁKA AKCYJNA");
    t.ADRESW = QStringLiteral("ul. Prądowa 1, 00-950 Warszawa");
    t.BANKW = QStringLiteral("mBank");
    t.KONTOW = KontoWierzyciela();
    t.KWOTA = Kwota::zGroszy(123456);
    t.DATAP = QDate(2026, 12, 10);
    t.TYTULEM1 = QStringLiteral("Faktura 12/2026");
    t.TYTULEM2 = QStringLiteral("za energię");
    return t;
}

TTransfer PrzelewZDanymiZUSIPodatku(const QString& rodzaj) {
    TTransfer t = PrzykladowyPrzelew();
    t.TYP_WYDRUK = rodzaj;
    t.NIPD = QStringLiteral("5260250274");
    t.NAZWADSKR1 = QStringLiteral("KOWALSKI JAN");
    t.TYP_IDENTD_ZUS = QStringLiteral("P");
    t.IDENTYFIKD_ZUS = QStringLiteral("80010112345");
    t.DEKLARACJA = QStringLiteral("112026");
    t.TYP_IDENTD_PODAT = QStringLiteral("N - NIP");
    t.IDENTYFIKD_PODAT = QStringLiteral("5260250274");
    t.OKRES = QStringLiteral("26M11");
    t.SYMB_FORM = QStringLiteral("VAT7");
    t.IDENT_ZOBO = QStringLiteral("Dekl. 11/2026");
    return t;
}

std::vector<Wiersz> Wiersze(const QString& folderDanych, const QString& plik) {
    dbf::Table tabela;
    OtworzTabele(tabela, folderDanych, plik, {.exclusive = false, .readOnly = true});
    std::vector<Wiersz> wiersze;
    for (tabela.First(); !tabela.Eof() && tabela.RecNo() != 0; tabela.Next()) {
        Wiersz w;
        for (const dbf::Field& f : tabela.Fields())
            w[f.name] = CzytajTekst(tabela, f.name);
        wiersze.push_back(std::move(w));
    }
    return wiersze;
}

namespace {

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
    return QImage(wyjscie + QStringLiteral(".png"));
}

} // namespace kw::test
