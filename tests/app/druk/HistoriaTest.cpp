/*
 * Tests of the history register and the batch: walking the history with sbPrior and sbNext,
 * storing and loading rows, adding to the batch with sbDodaj, and taking a record back from the
 * history window. zapisz writes a row straight through ZapiszDoHistorii without printing, so each
 * test can build its history first. The messages at either end of the register, the batch query
 * and the history window are all answered by scripts queued before the click that opens them.
 */
#include "DrukFixture.h"

#include "batch/okna/TfrmDoZbiorowkiQuery.h"
#include "history/okna/TFrmHistoriaOperacji.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace kw::test {
namespace {

const QString Koniec = QStringLiteral("Jesteś na końcu rejestru historii przelewów");
const QString Poczatek = QStringLiteral("Jesteś na początku rejestru historii przelewów");
const QString Stop = QStringLiteral("STOP !");

class HistoriaTest : public DrukFixture {
protected:
    // The row is stored under code P4 unless another code is given.
    void zapisz(const TTransfer& t, const QString& kod = QStringLiteral("P4")) {
        okno->UstawPrzelew(t);
        okno->ZapiszDoHistorii(kod);
    }
    TTransfer nazwany(const char* nazwa) {
        TTransfer t = PrzykladowyPrzelew();
        t.NAZWAW1 = QString::fromUtf8(nazwa);
        return t;
    }
};

TEST_F(HistoriaTest, EmptyHistoryStopsBothWaysAndChangesNothing) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    // Both directions report the end of the register, even sbPrior, and Edit5 keeps the name on
    // screen.
    messages.expect(Koniec, Stop).expect(Koniec, Stop);
    okno->sbNext->click();
    okno->sbPrior->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("ZAKŁAD ENERGETYCZNY"));
}

TEST_F(HistoriaTest, AfterStartNextStopsAndPriorLoadsTheRowBeforeTheLast) {
    for (const char* n : {"PIERWSZY", "DRUGI", "TRZECI"})
        zapisz(nazwany(n));
    // After a restart the position is past the last row. Next stops with the end message and keeps
    // the screen; Prior loads DRUGI, not TRZECI; Prior at PIERWSZY stops with the start message.
    okno->FormClose();
    okno = uruchom();
    okno->Edit5->setText(QStringLiteral("na ekranie"));
    messages.expect(Koniec, Stop);
    okno->sbNext->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("na ekranie"));
    okno->sbPrior->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("DRUGI"));
    okno->sbPrior->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("PIERWSZY"));
    messages.expect(Poczatek, Stop);
    okno->sbPrior->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("PIERWSZY"));
    okno->sbNext->click();
    EXPECT_EQ(okno->Edit5->text(), QStringLiteral("DRUGI"));
}

TEST_F(HistoriaTest, QuotationMarksAreStoredAndLoadedAsTwoApostrophes) {
    TTransfer t = PrzykladowyPrzelew();
    t.NAZWAD1 = QStringLiteral("Firma \"Zet\"");
    zapisz(t);
    zapisz(nazwany("POTEM"));
    // Each double quote is stored as two apostrophes, and sbPrior loads the stored form back
    // unchanged.
    EXPECT_EQ(historia().at(0).at("NAZWAD1"), QStringLiteral("Firma ''Zet''"));
    okno->sbPrior->click();
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Firma ''Zet''"));
}

TEST_F(HistoriaTest, LoadingFollowsTheKindAndLeavesCurrencyDateAndSplitPayment) {
    zapisz(PrzelewZDanymiZUSIPodatku(QStringLiteral("WZP")));
    TTransfer zus = PrzelewZDanymiZUSIPodatku(QStringLiteral("WZZ"));
    zus.TYP_WPLATY = QStringLiteral("S");
    zus.DEKLARACJA = QString();
    zapisz(zus);
    // The rows are tax, ZUS and OSTATNI. After these saves, the first Prior loads the ZUS row and
    // the second loads the tax row.
    zapisz(nazwany("OSTATNI"));

    TTransfer ekran = PrzykladowyPrzelew();
    ekran.WALUTA = QStringLiteral("EUR");
    ekran.DATAP = QDate(2026, 1, 15);
    ekran.DEKLARACJA = QStringLiteral("122025");
    ekran.NAZWADSKR1 = QStringLiteral("z ekranu");
    ekran.SplitNIP = QStringLiteral("1234563218");
    okno->UstawPrzelew(ekran);
    okno->ComboBox1->addItem(QStringLiteral("Bank listy"));

    okno->sbPrior->click(); // the ZUS row
    EXPECT_TRUE(okno->rbZUS->isChecked());
    EXPECT_EQ(okno->Rodzaj(), QStringLiteral("WZZ"));
    TTransfer p = okno->Przelew();
    EXPECT_EQ(p.NAZWADSKR1, QStringLiteral("KOWALSKI JAN"));
    EXPECT_EQ(p.TYP_IDENTD_ZUS, QStringLiteral("P"));
    EXPECT_EQ(p.IDENTYFIKD_ZUS, QStringLiteral("80010112345"));
    EXPECT_EQ(p.TYP_WPLATY, QStringLiteral("S"));
    // Loading takes the amount, the kind and its fields from the row. It clears ComboBox1 and
    // takes BANKD from the row, while keeping the screen's currency, payment date and
    // split-payment NIP.
    EXPECT_EQ(p.DEKLARACJA, QStringLiteral("122025")); // an empty column keeps the month
    EXPECT_EQ(p.OKRES, QString());
    EXPECT_EQ(okno->ComboBox1->count(), 0);
    EXPECT_EQ(p.BANKD, QStringLiteral("PKO BP"));

    okno->sbPrior->click(); // the tax row
    p = okno->Przelew();
    EXPECT_TRUE(okno->rbPodatku->isChecked());
    EXPECT_EQ(p.TYP_IDENTD_PODAT, QStringLiteral("N"));
    EXPECT_EQ(p.IDENTYFIKD_PODAT, QStringLiteral("5260250274"));
    EXPECT_EQ(p.OKRES, QStringLiteral("26M11"));
    EXPECT_EQ(p.SYMB_FORM, QStringLiteral("VAT7"));
    EXPECT_EQ(p.IDENT_ZOBO, QStringLiteral("Dekl. 11/2026"));
    // Loading a tax row empties every ZUS field, even those that were filled on screen.
    for (const QString& zus : {p.NAZWADSKR1, p.TYP_IDENTD_ZUS, p.IDENTYFIKD_ZUS, p.TYP_WPLATY,
                               p.NRDEKLARA, p.DEKLARACJA})
        EXPECT_EQ(zus, QString());
    EXPECT_EQ(p.KWOTA, Kwota::zGroszy(123456));
    EXPECT_EQ(p.WALUTA, QStringLiteral("EUR"));
    EXPECT_EQ(p.DATAP, QDate(2026, 1, 15));
    EXPECT_EQ(p.SplitNIP, QStringLiteral("1234563218"));
}

TEST_F(HistoriaTest, AddingToTheBatchWithoutPrinting) {
    TTransfer t = PrzykladowyPrzelew();
    t.NAZWAW1 = QStringLiteral("Sklep \"Pod Lipą\"");
    okno->UstawPrzelew(t);
    QString pytanie, nazwa, tytul;
    bool monitoring = true;
    zapytanieZbiorowki(true, [&](TfrmDoZbiorowkiQuery& d) {
        tytul = d.windowTitle();
        pytanie = d.lblPytanie->text();
        nazwa = d.lblNazwa->text();
        monitoring = d.cbMonitorowanie->isChecked();
        EXPECT_EQ(d.dtpTermin->date(), QDate(2026, 12, 10));
    });
    // The query shows the name with its quotation marks and the payment date 2026-12-10, with
    // monitoring unticked. The batch row gets code ZB, the name as typed and an empty WALUTA. The
    // history row gets code __, apostrophes and PLN.
    okno->sbDodaj->click();
    EXPECT_EQ(tytul, QStringLiteral("Dodanie do zbiorówki"));
    EXPECT_EQ(pytanie, QStringLiteral("Czy dodać do zbiorówki przelew dla:"));
    EXPECT_EQ(nazwa, QStringLiteral("Sklep \"Pod Lipą\""));
    EXPECT_FALSE(monitoring);
    const auto z = zbiorowka();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].at("RODZAJ"), QStringLiteral("ZB"));
    EXPECT_EQ(z[0].at("NAZWAW1"), QStringLiteral("Sklep \"Pod Lipą\""));
    EXPECT_EQ(z[0].at("DATAP"), QStringLiteral("20261210"));
    EXPECT_EQ(z[0].at("DATA"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(z[0].at("WALUTA"), QString());
    EXPECT_EQ(z[0].at("KWOTA"), QStringLiteral("1234.56"));
    const auto h = historia();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].at("RODZAJ"), QStringLiteral("__"));
    EXPECT_EQ(h[0].at("NAZWAW1"), QStringLiteral("Sklep ''Pod Lipą''"));
    EXPECT_EQ(h[0].at("WALUTA"), QStringLiteral("PLN"));
}

TEST_F(HistoriaTest, MonitoringIsRememberedByTheBatchButResetByPrinting) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    okno->ustawienia().PrzelewyZbiorowAutoDoHistorii = false;
    // With PrzelewyZbiorowAutoDoHistorii off, the box starts ticked. The cancelled second query
    // still shows it ticked but has the payment date back at 2026-12-10.
    zapytanieZbiorowki(true, [](TfrmDoZbiorowkiQuery& d) {
        d.dtpTermin->setDate(QDate(2026, 12, 24));
        EXPECT_TRUE(d.cbMonitorowanie->isChecked());
    });
    okno->sbDodaj->click();
    zapytanieZbiorowki(false, [](TfrmDoZbiorowkiQuery& d) {
        EXPECT_TRUE(d.cbMonitorowanie->isChecked());
        EXPECT_EQ(d.dtpTermin->date(), QDate(2026, 12, 10));
    });
    okno->sbDodaj->click();
    drukujZ(WzorOgolny4, true);
    zapytanieZbiorowki(
        false, [](TfrmDoZbiorowkiQuery& d) { EXPECT_FALSE(d.cbMonitorowanie->isChecked()); });
    okno->bbtnDrukuj->click();
    const auto z = zbiorowka();
    ASSERT_EQ(z.size(), 1u);
    // The one batch row is the first addition, with the lowercase code zb and the chosen date
    // 2026-12-24. The cancelled second query and the cancelled batch step of the print add
    // nothing.
    EXPECT_EQ(z[0].at("RODZAJ"), QStringLiteral("zb"));
    EXPECT_EQ(z[0].at("DATAP"), QStringLiteral("20261224"));
    EXPECT_EQ(historia().size(), 1u); // the print only
}

TEST_F(HistoriaTest, BatchTakesOnlyPln) {
    TTransfer t = PrzykladowyPrzelew();
    t.WALUTA = QStringLiteral("EUR");
    t.KONTOD = QStringLiteral("123");
    okno->UstawPrzelew(t);
    messages.expect(QStringLiteral("Przepraszamy, w bieżącej wersji do zbiorówki można dodawać "
                                   "tylko przelewy w PLN"),
                    QStringLiteral(" BŁĄD !"));
    // The currency check comes first: only the PLN message is shown, the bad KONTOD raises no box,
    // and nothing is written.
    okno->sbDodaj->click();
    EXPECT_TRUE(zbiorowka().empty());
    EXPECT_TRUE(historia().empty());
}

TEST_F(HistoriaTest, TheBatchButtonChecksTheAccountsButGoesOn) {
    TTransfer t = PrzykladowyPrzelew();
    t.KONTOD = QStringLiteral("123");
    okno->UstawPrzelew(t);
    messages.expect(QStringLiteral("Niepoprawny numer konta dłużnika"), QStringLiteral(" BŁĄD !"));
    zapytanieZbiorowki(true);
    // The bad debtor account is reported, but the query still opens and the row is added.
    okno->sbDodaj->click();
    EXPECT_EQ(zbiorowka().size(), 1u);
}

// "&Historia", "Użyj ponownie" on a record: the main window takes it with the names as typed,
// shows the panels of its kind once the window closes, and the print dialog will know it.
TEST_F(HistoriaTest, TheHistoryWindowHandsARecordBackAndTheKindFollows) {
    TTransfer zus = PrzelewZDanymiZUSIPodatku(QStringLiteral("WZZ"));
    zus.NAZWAW1 = QStringLiteral("Sklep \"Pod Lipą\"");
    zus.WALUTA = QStringLiteral("EUR");
    zapisz(zus);
    zapisz(nazwany("OSTATNI"));
    okno->UstawPrzelew(PrzykladowyPrzelew());
    // This date set on screen is kept after the take-over, while the currency comes from the
    // record (EUR).
    okno->DateTimePicker1->setDate(QDate(2027, 1, 4));
    EXPECT_TRUE(okno->BitBtn5->isEnabled());
    messages.expect(QStringLiteral("Czy chcesz ponownie utworzyć dokument\r\nwzorując się na "
                                   "podświetlonej operacji ?"),
                    QStringLiteral("Użyj ponownie"), Odpowiedz::Tak);
    // The history window opens twice. The first time, the script selects row 0 (the ZUS record)
    // and runs UzyjExecute, which asks the queued Tak question. The second time it is simply
    // rejected.
    modals
        .on(QStringLiteral("kw::TFrmHistoriaOperacji"),
            [](QDialog& d) {
                auto& h = static_cast<TFrmHistoriaOperacji&>(d);
                h.DBGrid1->setCurrentIndex(h.DBGrid1->model()->index(0, 0));
                h.UzyjExecute();
                return h.result();
            })
        .on(QStringLiteral("kw::TFrmHistoriaOperacji"),
            [](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    okno->BitBtn5->click();
    EXPECT_TRUE(okno->rbZUS->isChecked());
    EXPECT_TRUE(okno->UzyjPonownie());
    const TTransfer p = okno->Przelew();
    // Unlike sbPrior, which loads the stored apostrophes, the history window hands back the name
    // with its quotation marks as typed.
    EXPECT_EQ(p.NAZWAW1, QStringLiteral("Sklep \"Pod Lipą\""));
    EXPECT_EQ(p.WALUTA, QStringLiteral("EUR"));
    EXPECT_EQ(p.DATAP, QDate(2027, 1, 4));
    EXPECT_EQ(p.NAZWADSKR1, QStringLiteral("KOWALSKI JAN"));
    EXPECT_EQ(p.OKRES, QString());

    okno->rbOgolny->click();
    // A rejected window leaves the general kind chosen just before it.
    okno->BitBtn5->click(); // closed without a take-over: the kind is as it was
    EXPECT_TRUE(okno->rbOgolny->isChecked());
}

} // namespace
} // namespace kw::test
