#include "batch/okna/TZbiorowkaFrm.h"
#include "batch/okna/TDodajKwoteFrm.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "support/ScriptedUi.h"
#include "support/Zbiorowki.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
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
    void zbiorowka(const std::vector<Wiersz>& wiersze) {
        ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", wiersze);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(dane.filePath("zestawienie.pdf"));
        okno = std::make_unique<TZbiorowkaFrm>(
            OtoczenieZbiorowki{dane.path(),
                               dane.path(),
                               dane.filePath("CONFIG.INI"),
                               ustawienia,
                               {[] { return PrzykladowyPrzelew(); }, {}},
                               [this]() -> QPrinter& { return drukarka; },
                               {}});
        okno->show();
    }
    QStringList wierzyciele() const {
        QStringList w;
        for (int i = 0; i < okno->DBGrid1->model()->rowCount(); ++i)
            w << okno->DBGrid1->model()->index(i, 1).data().toString();
        return w;
    }

    QTemporaryDir dane;
    Ustawienia ustawienia;
    QPrinter drukarka{QPrinter::HighResolution};
    ScriptedMessages boxes;
    ScriptedModals modals;
    std::unique_ptr<TZbiorowkaFrm> okno;
};

TEST_F(Zbiorowka, AnEmptyBatchOffersOnlyWhatNeedsNoRecord) {
    zbiorowka({});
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
    EXPECT_EQ(wierzyciele(), QStringList({"Zet", "Igrek"}));
    EXPECT_EQ(okno->lblNazwaD1->text(), "Jan");
    EXPECT_EQ(okno->dtpDataZbiorowki->date(), QDate(2024, 3, 20));
    EXPECT_EQ(okno->lblRazem->text(), "Razem (2 przelewy):  12,50");
    EXPECT_EQ(okno->lblTytul1->text(), "FV Zet");
    EXPECT_TRUE(okno->Usun->isEnabled());
}

TEST_F(Zbiorowka, ABareAmountJoinsTheBatchWithTheMainWindowsPayer) {
    zbiorowka({przelew("Zet", "Jan", "10.00")});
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
    modals.on("kw::TFrmDrukuj", [](QDialog&) { return int(QDialog::Rejected); })
        .on("kw::TFrmDrukuj", [](QDialog&) { return int(QDialog::Accepted); });
    okno->DrukujZbiorowke->trigger();
    EXPECT_FALSE(QFile::exists(dane.filePath("zestawienie.pdf")));
    okno->DrukujZbiorowke->trigger();
    EXPECT_GT(QFile(dane.filePath("zestawienie.pdf")).size(), 1000);
}

} // namespace
} // namespace kw::test
