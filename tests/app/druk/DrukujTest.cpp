/*
 * Tests of the print command of the main window. Each test puts a transfer into the window and
 * queues, through the fixture, the answers of the message boxes, the print dialog and the batch
 * query. It then clicks "&Drukuj" and checks which dialogs opened, whether the PDF file appeared
 * and what rows were added to the history and batch tables. The answers must be queued before the
 * click, because the modal dialogs run inside it. The table-driven test also compares the raw
 * bytes of the data files before and after the click, to show that a refused print writes nothing.
 */
#include "DrukFixture.h"

#include "platform/TextFile.h"
#include "printing/okna/TFrmDrukuj.h"
#include "przelew/tabele/Schemat.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>

namespace kw::test {
namespace {

// An outdated ZUS payee account. On its own it gives both the payee account error and the outdated
// ZUS warning; with a trailing space only the account error is shown.
const QString StareKontoZUS = QStringLiteral("10101023-26-139-51");

// One scripted message box: the text and title it must have, and the button that answers it. The
// default is Ok, for boxes that only inform.
struct Odpowiedzi {
    QString tekst, tytul;
    Odpowiedz odpowiedz = Odpowiedz::Ok;
};

const Odpowiedzi BladWierzyciela{QStringLiteral("Niepoprawny numer konta wierzyciela"),
                                 QStringLiteral(" BŁĄD !")};
const Odpowiedzi OstrzezenieZUS{QStringLiteral("PRZELEW NA NIEAKTUALNE KONTO ZUS !"),
                                QStringLiteral("UWAGA")};
// The zero-amount question is the only box whose answer changes between cases. Nie ends the
// command before the print dialog opens; Tak lets the print go on.
Odpowiedzi ZeroweKwoty(Odpowiedz o) {
    return {QStringLiteral("Wartość przelewu <= 0,00 zł.\r\nCzy mimo to drukować przelew ?"),
            QStringLiteral("UWAGA !"), o};
}
const Odpowiedzi BrakWzoru{QStringLiteral("Aby wydrukować dokument, należy wybrać formularz"),
                           QStringLiteral("BŁĄD - Nie wybrano formularza wydruku")};

class DrukujTest : public DrukFixture {
protected:
    // A file that is missing reads as an empty array, so a file that is still absent after the
    // click compares equal to the snapshot.
    QByteArray zawartosc(const QString& plik) const {
        QFile f(folderDanych() + QLatin1Char('/') + plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A snapshot of the four files the print may touch: history, batch and both title lists. It is
    // compared byte for byte when a case promises no change.
    std::vector<QByteArray> pliki() const {
        return {zawartosc(PlikTabeli::Historia), zawartosc(PlikTabeli::Zbiorowka),
                zawartosc(QStringLiteral("tytulem1.txt")),
                zawartosc(QStringLiteral("tytulem2.txt"))};
    }
};

TEST_F(DrukujTest, EdgeCasesOfThePrintCommand) {
    // Brak means the command stops before the dialog opens. BezWzoru presses "&Drukuj" with no
    // template selected, which brings up the BrakWzoru box instead of printing.
    enum class Dialog { Brak, Anuluj, BezWzoru, Drukuj };
    struct Case {
        const char* name;
        std::function<void(TTransfer&)> change;
        std::vector<Odpowiedzi> boxes;
        Dialog dialog;
        // batchTicked sets the dialog's batch box; batchQueries says whether this case answers the
        // batch query; newHistory and newBatch are the rows the click is expected to add.
        bool batchTicked;
        int batchQueries;
        size_t newHistory, newBatch;
        bool filesUnchanged;
    } cases[] = {
        {"zero amount, No, old ZUS payee",
         [](TTransfer& t) {
             // A default Kwota is the zero amount that triggers the "Wartość przelewu <= 0,00 zł"
             // question.
             t.KWOTA = Kwota();
             t.KONTOW = StareKontoZUS;
         },
         {BladWierzyciela, ZeroweKwoty(Odpowiedz::Nie), OstrzezenieZUS},
         Dialog::Brak,
         true,
         0,
         0,
         0,
         true},
        {"zero amount, Yes",
         [](TTransfer& t) { t.KWOTA = Kwota(); },
         {ZeroweKwoty(Odpowiedz::Tak)},
         Dialog::Drukuj,
         false,
         0,
         1,
         0,
         false},
        {"old ZUS account and a space: the account error only",
         [](TTransfer& t) { t.KONTOW = StareKontoZUS + QLatin1Char(' '); },
         {BladWierzyciela},
         Dialog::Drukuj,
         false,
         0,
         1,
         0,
         false},
        {"EUR with the batch box: no offer, the history row",
         [](TTransfer& t) { t.WALUTA = QStringLiteral("EUR"); },
         {},
         Dialog::Drukuj,
         true,
         0,
         1,
         0,
         false},
        {"PLN with the batch box: offered and added",
         [](TTransfer&) {},
         {},
         Dialog::Drukuj,
         true,
         1,
         1,
         1,
         false},
        {"cancel leaves every file", [](TTransfer&) {}, {}, Dialog::Anuluj, true, 0, 0, 0, true},
        {"no template chosen",
         [](TTransfer&) {},
         {BrakWzoru},
         Dialog::BezWzoru,
         true,
         0,
         0,
         0,
         true},
    };
    // All cases share one window and its files. Row counts are therefore measured as differences
    // around each click, and the PDF file is removed at the end of each pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTransfer t = PrzykladowyPrzelew();
        c.change(t);
        okno->UstawPrzelew(t);
        for (const auto& b : c.boxes)
            messages.expect(b.tekst, b.tytul, b.odpowiedz);
        // A Brak case queues no dialog answer, because the zero-amount Nie ends the command before
        // the dialog would open.
        if (c.dialog == Dialog::Anuluj)
            anulujDrukowanie();
        else if (c.dialog == Dialog::BezWzoru)
            drukujZ(QString(), c.batchTicked);
        else if (c.dialog == Dialog::Drukuj)
            drukujZ(WzorOgolny4, c.batchTicked);
        // Only the PLN case with the batch box ticked is offered the batch query; the EUR case
        // ticks the box but gets no offer.
        if (c.batchQueries > 0)
            zapytanieZbiorowki(true);
        // The snapshots are taken after the answers are queued but before the click, so only the
        // click's own writes show up in the differences.
        const auto przed = pliki();
        const size_t historiaPrzed = historia().size(), zbiorowkaPrzed = zbiorowka().size();
        const int dialogowPrzed = modals.count(OknoDrukowania);

        okno->bbtnDrukuj->click();

        EXPECT_TRUE(messages.allAnswered());
        // Cancel and the missing template both still open the dialog once; only Brak opens it zero
        // times.
        EXPECT_EQ(modals.count(OknoDrukowania) - dialogowPrzed, c.dialog == Dialog::Brak ? 0 : 1);
        EXPECT_EQ(historia().size() - historiaPrzed, c.newHistory);
        EXPECT_EQ(zbiorowka().size() - zbiorowkaPrzed, c.newBatch);
        if (c.filesUnchanged) {
            EXPECT_EQ(pliki(), przed);
        }
        // A PDF file exists only when the dialog ended with a template selected and "&Drukuj".
        EXPECT_EQ(QFileInfo::exists(pdf), c.dialog == Dialog::Drukuj);
        QFile::remove(pdf);
    }
    // Over all seven cases the batch query opens exactly once, in the PLN-with-batch case.
    EXPECT_EQ(modals.count(OknoZbiorowki), 1);
}

// A ZUS transfer printed on a general form. The dialog lists only .wzo templates and the window
// switches to the general kind. The history row is stored as WZO with its ZUS columns empty, and
// the chosen file becomes the WZO template setting.
TEST_F(DrukujTest, ZusTransferIsPrintedOnGeneralFormsAndRecordedAsGeneral) {
    TTransfer t = PrzykladowyPrzelew();
    t.TYP_WYDRUK = QStringLiteral("WZZ");
    t.NAZWADSKR1 = QStringLiteral("KOWALSKI JAN");
    t.TYP_IDENTD_ZUS = QStringLiteral("P");
    okno->UstawPrzelew(t);
    QStringList listed;
    // The callback runs while the dialog is open, so it records the template list exactly as
    // offered.
    drukujZ(WzorOgolny4, false, [&](TFrmDrukuj& d) {
        for (int i = 0; i < d.FileListBox1->count(); ++i)
            listed << d.FileListBox1->item(i)->text();
    });
    okno->bbtnDrukuj->click();
    for (const QString& f : listed)
        EXPECT_TRUE(f.endsWith(QLatin1String(".wzo"))) << f.toStdString();
    EXPECT_TRUE(listed.contains(WzorOgolny4));
    EXPECT_TRUE(okno->rbZUS->isChecked());
    EXPECT_EQ(okno->Rodzaj(), QStringLiteral("WZO"));
    const auto h = historia();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].at("TYP_WYDRUK"), QStringLiteral("WZO"));
    EXPECT_EQ(h[0].at("NAZWADSKR1"), QString());
    EXPECT_EQ(h[0].at("TYP_IDENTD"), QString());
    EXPECT_EQ(okno->ustawienia().WzorWydrukuWZO, dir.file(WzorOgolny4));
}

TEST_F(DrukujTest, PrintingRemembersTheTitlesAndClearsTheUseAgainFlag) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    okno->UstawUzyjPonownie(true);
    // With RePrintInHistory off, the dialog's CheckBox1 starts unticked and no history row is
    // written. The title is still stored as the first line of tytulem1.txt and added to ComboBox3.
    okno->ustawienia().RePrintInHistory = false;
    drukujZ(WzorOgolny4, false, [](TFrmDrukuj& d) { EXPECT_FALSE(d.CheckBox1->isChecked()); });
    okno->bbtnDrukuj->click();
    EXPECT_FALSE(okno->UzyjPonownie());
    EXPECT_TRUE(historia().empty());
    const auto tytuly = CzytajLinie(folderDanych() + QStringLiteral("/tytulem1.txt"));
    ASSERT_TRUE(tytuly.has_value());
    EXPECT_EQ(tytuly->value(0), QStringLiteral("Faktura 12/2026"));
    EXPECT_GE(okno->ComboBox3->findText(QStringLiteral("Faktura 12/2026")), 0);
}

TEST_F(DrukujTest, ABrokenTemplateIsReportedAndNothingIsPrintedOrRecorded) {
    const QString zepsuty = QStringLiteral("Zepsuty.wzo");
    // The template fails on its seventh line: counting from 1, Opis, two empty lines, ZZ, TEX and
    // EOP come before "LIN,x,...". Field 1, counted from 0, is the "x" that is not an integer.
    dir.write(zepsuty, "Opis\r\n\r\n\r\nZZ\r\nTEX,0,0,3000,300,ARI,NOR,10,BLK,WN1\r\nEOP\r\n"
                       "LIN,x,0,10,10,SOL,1,BLK\r\n");
    okno->UstawPrzelew(PrzykladowyPrzelew());
    drukujZ(zepsuty, true);
    messages.expect(QStringLiteral("Błąd w pliku formularza \"Zepsuty.wzo\", wiersz 7, pole 1: "
                                   "\"x\" nie jest liczbą całkowitą."),
                    QStringLiteral(" BŁĄD !"));
    okno->bbtnDrukuj->click();
    // The error must come before any page is output, so not even the first page, which ends at
    // EOP, reaches the PDF file.
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "the first page went to the printer";
    EXPECT_TRUE(historia().empty());
    EXPECT_TRUE(zbiorowka().empty());
}

TEST_F(DrukujTest, ANameThatDoesNotFitIsShownAndNoGoesBackToEditing) {
    TTransfer t = PrzykladowyPrzelew();
    t.NAZWAW1 = QStringLiteral("PRZEDSIĘBIORSTWO PRODUKCYJNO-HANDLOWE ŻW");
    t.NAZWAW2 = QStringLiteral("SPÓŁKA KOMANDYTOWA ODDZIAŁ W ŁODZI ŻYTNA");
    okno->UstawPrzelew(t);
    const QString pytanie =
        QStringLiteral("Tekst nie mieści się w polach formularza i zostanie obcięty.\r\n"
                       "\r\nNazwa wierzyciela – na formularzu:\r\n"
                       "PRZEDSIĘBIORSTWO\r\nPRODUKCYJNO-HANDLOWE ŻW\r\n"
                       "\r\nCzy mimo to drukować przelew ?");
    // Both answers run on the same window. After Nie, nothing is printed and the long name stays
    // in Edit5 for editing; after Tak, the single history row and the PDF file appear.
    for (const Odpowiedz odpowiedz : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        const bool drukuj = odpowiedz == Odpowiedz::Tak;
        drukujZ(WzorOgolny4);
        messages.expect(pytanie, QStringLiteral("UWAGA !"), odpowiedz);
        okno->bbtnDrukuj->click();
        EXPECT_TRUE(messages.allAnswered());
        EXPECT_EQ(QFileInfo::exists(pdf), drukuj);
        EXPECT_EQ(historia().size(), drukuj ? 1u : 0u);
        EXPECT_EQ(okno->Edit5->text(), t.NAZWAW1) << "the transfer stays for editing";
    }
}

TEST_F(DrukujTest, StartingTheWindowRemovesObsoleteTemplates) {
    const QString nowy = dir.file(QStringLiteral("Przelew nowy.wzo"));
    const QString stary = dir.file(QStringLiteral("Przelew podatku BR 2004.wzp"));
    dir.write(QStringLiteral("Przelew nowy.wzo"), "x");
    dir.write(QStringLiteral("Przelew podatku BR 2004.wzp"), "x");
    auto drugie = uruchom();
    EXPECT_FALSE(QFileInfo::exists(nowy));
    // The 2004 tax template survives the start only while the current month is January or
    // February. "Przelew nowy.wzo" is removed in every month.
    EXPECT_EQ(QFileInfo::exists(stary), QDate::currentDate().month() <= 2);
    drugie->FormClose();
}

} // namespace
} // namespace kw::test
