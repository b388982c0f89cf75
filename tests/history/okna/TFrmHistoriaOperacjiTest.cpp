/*
 * Drives the operation-history dialog end to end over records the fixture writes into its history
 * table. Each test seeds records, queues handlers for nested dialogs on modals and expected
 * message boxes on boxes, then calls pokaz with a handler that runs once the history dialog opens,
 * works its widgets and returns the result the dialog ends with. Several handlers may be queued
 * for one dialog name, and each opening takes the next; boxes must match text and title in order.
 * Filter prefixes, search text, settings and callbacks passed through pokaz live in the fixture,
 * so tests check them after the dialog closes.
 */
#include "history/PrzegladHistoriiFixture.h"

#include "contractors/okna/TSzukajFrm.h"
#include "history/okna/TFrmHistoriaOperacji.h"
#include "history/okna/TFrmUsunHist.h"
#include "history/okna/TfrmFiltrHistOper.h"
#include "platform/IniFile.h"
#include "printing/okna/TfrmKoperta.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedUi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace kw::test {
namespace {

// Object names the scripted modals match when a dialog opens; the history window and its filter
// dialog are registered under these.
const QString Okno = QStringLiteral("kw::TFrmHistoriaOperacji");
const QString Filtr = QStringLiteral("kw::TfrmFiltrHistOper");
// Titles and texts are compared with the shown message boxes exactly, \r\n breaks included.
const QString Sortowanie = QStringLiteral("Sortowanie");
const QString OpcjeWyszukiwania = QStringLiteral("Opcje wyszukiwania");
const QString PytanieSzukania = QStringLiteral(
    "Czy rozpocząć szukanie od początku -> TAK\r\nczy od aktualnej pozycji -> NIE ?\r\n\r\n"
    "Czy ustawić się na początku ?");
const QString UzyjPonownie = QStringLiteral("Użyj ponownie");
const QString PytanieUzycia = QStringLiteral(
    "Czy chcesz ponownie utworzyć dokument\r\nwzorując się na podświetlonej operacji ?");

// The scripted hook hands over a plain QDialog; only the one registered under Okno is the history
// form, so the downcast holds only there.
TFrmHistoriaOperacji& okno(QDialog& d) {
    return static_cast<TFrmHistoriaOperacji&>(d);
}

// One column of the grid, top to bottom.
QStringList kolumna(TFrmHistoriaOperacji& h, int k) {
    // Hidden rows found while the grid is painted leave it right after.
    for (int i = 0; i < h.DBGrid1->model()->rowCount(); ++i)
        h.DBGrid1->model()->index(i, k).data();
    // Lets that deferred removal happen, so the second pass counts and reads only the rows that
    // stay and deleted records do not show.
    QApplication::processEvents();
    QStringList n;
    for (int i = 0; i < h.DBGrid1->model()->rowCount(); ++i)
        n << h.DBGrid1->model()->index(i, k).data().toString();
    return n;
}

// Column 3 is titled Nazwa wierzyciela and its width is saved as NAZWAW1, so this lists creditor
// names in grid order.
QStringList siatkaWierzycieli(TFrmHistoriaOperacji& h) {
    return kolumna(h, 3);
}

// Reads the table's record cursor rather than the grid, so tests can check that the grid row and
// the current record move together.
QString biezacy(TFrmHistoriaOperacji& h) {
    return CzytajTekst(h.apHistOper, "NAZWAW1");
}

// Moving the grid's current index is what makes the form follow with its current record, labels
// and detail group.
void wybierz(TFrmHistoriaOperacji& h, int wiersz) {
    h.DBGrid1->setCurrentIndex(h.DBGrid1->model()->index(wiersz, 0));
}

class TFrmHistoriaOperacjiTest : public PrzegladHistoriiTest {
protected:
    TFrmHistoriaOperacjiTest() {
        // Every history window opened in a test runs the handler the latest pokaz call stored; its
        // return value becomes what pokaz returns, as the reuse test reads Accepted from it.
        modals.on(Okno, [this](QDialog& d) { return obsluga_(okno(d)); });
    }
    // Three records, oldest first: a general one, a ZUS one and a tax one.
    void trzy() {
        // The double quotes stored in this name show as two apostrophes in the grid and labels,
        // while the transfer handed back for reuse, the batch entry and the envelope get them
        // unchanged.
        TTransfer ogolny = przelew("Sklep \"Zet\"");
        ogolny.NAZWAD1 = QStringLiteral("Nowak");
        // Dates run 2025-01-10, 2026-05-02, 2026-06-01, so on opening grid rows 0 to 2 hold the
        // general, ZUS and tax records.
        zapisz(ogolny, QDate(2025, 1, 10));
        TTransfer zus = przelew("ZUS", QStringLiteral("WZZ"));
        zus.NAZWAD1 = QStringLiteral("Adamski");
        zapisz(zus, QDate(2026, 5, 2), QStringLiteral("Z1"));
        TTransfer podatek = przelew("Urząd Skarbowy", QStringLiteral("WZP"));
        podatek.NAZWAD1 = QStringLiteral("Kowalski");
        zapisz(podatek, QDate(2026, 6, 1));
    }
    int pokaz(std::function<int(TFrmHistoriaOperacji&)> obsluga) {
        // Stored before the dialog opens, since the hook set in the constructor reads obsluga_
        // when the form appears.
        obsluga_ = std::move(obsluga);
        // Passes the config path, settings, printer and sample transfer, collects reused transfers
        // in przejety and batch displays in zbiorowkaPokazana, and hands filtr and szukany by
        // address so their last values survive the dialog.
        return PokazHistorie({folder(), program, dir.filePath(QStringLiteral("CONFIG.INI")),
                              ustawienia, [this]() -> QPrinter& { return drukarka; },
                              [] { return PrzykladowyPrzelew(); },
                              [this](const TTransfer& t) { przejety.push_back(t); },
                              [this] { ++zbiorowkaPokazana; }, &filtr, &szukany});
    }

    // Defaults to the fixture folder; the printing test sets it to the build's program folder
    // before calling pokaz.
    QString program = folder();
    Ustawienia ustawienia;
    QPrinter drukarka;
    // Debtor and creditor prefixes the filter dialog opens with; the last accepted pair is written
    // back here.
    FiltrNazw filtr;
    // Search text the search dialog opens with and leaves its last entry in.
    QString szukany;
    std::vector<TTransfer> przejety;
    int zbiorowkaPokazana = 0;
    ScriptedModals modals;
    // Expected message boxes, each with its text, title and scripted answer; allAnswered tells
    // whether every one was shown.
    ScriptedMessages boxes;

private:
    // Replaced by every pokaz call and read only by the hook the constructor registers.
    std::function<int(TFrmHistoriaOperacji&)> obsluga_;
};

TEST_F(TFrmHistoriaOperacjiTest, AnEmptyHistoryDisablesTheRecordCommandsAndHasNoRange) {
    pokaz([](TFrmHistoriaOperacji& h) {
        EXPECT_EQ(h.windowTitle(), QStringLiteral("Historia operacji"));
        EXPECT_EQ(h.DBGrid1->model()->rowCount(), 0);
        for (QAction* a : {h.Eksportuj, h.Usun, h.Szukaj_, h.Uzyj})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(h.sbDodaj->isEnabled());
        EXPECT_TRUE(h.Zbiorowka->isEnabled());
        // With no records there is no oldest or newest date, so both ends of the deletion range
        // stay invalid dates.
        EXPECT_FALSE(h.Stan().DataUsuwaniaOD.isValid());
        EXPECT_FALSE(h.Stan().DataUsuwaniaDO.isValid());
        // No dialog or box is scripted in this test, so these calls are expected to do nothing on
        // an empty grid.
        h.UzyjExecute(); // a double click or a key reaches nothing
        h.Szukaj_Execute();
        h.sbDodajClick();
        // The general group is still the one shown when there is no record to pick another.
        EXPECT_TRUE(h.gbOgolny->isVisibleTo(&h));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmHistoriaOperacjiTest, OpensOnTheNewestRecordWithItsColumnsPanelsAndRange) {
    trzy();
    pokaz([this](TFrmHistoriaOperacji& h) {
        QStringList tytuly;
        for (int i = 0; i < h.DBGrid1->model()->columnCount(); ++i)
            tytuly << h.DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
        // Twenty-one titles with Tytułem twice; index 3 is the creditor column, 4 the amount and 6
        // the transfer date used below.
        EXPECT_EQ(tytuly, QStringList({"KF",
                                       "Data",
                                       "Nazwa dłużnika",
                                       "Nazwa wierzyciela",
                                       "Kwota",
                                       "W",
                                       "Data na przel.",
                                       "Tytułem",
                                       "Tytułem",
                                       "T",
                                       "Identyfikator",
                                       "Typ wpłaty",
                                       "Nr dekl.",
                                       "Okres",
                                       "Symb. form.",
                                       "Ident. zobow.",
                                       "Nr decyzji",
                                       "Deklaracja",
                                       "NIPD",
                                       "Adres dłużnika",
                                       "Adres wierzyciela"}));
        EXPECT_EQ(h.DBGrid1->toolTip(), QStringLiteral("Wciśnij nagłówki kolumn w celu zmiany\r\n"
                                                       "uporządkowania (sortowania) zestawienia."));
        // Rows run oldest first, and each stored double quote shows as two apostrophes.
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Sklep ''Zet''", "ZUS", "Urząd Skarbowy"}));
        EXPECT_EQ(kolumna(h, 4).value(0), QStringLiteral("1\u00A0234,56"));
        EXPECT_EQ(kolumna(h, 1).value(1), QStringLiteral("02.05.2026"));
        // Column 6, Data na przel., shows its own date rather than the record date of column 1.
        EXPECT_EQ(kolumna(h, 6).value(0), QStringLiteral("10.12.2026"));
        // The newest record, row 2, is current on opening, and the labels below show its values.
        EXPECT_EQ(h.DBGrid1->currentIndex().row(), 2);
        EXPECT_EQ(h.lblNazwaW1->text(), QStringLiteral("Urząd Skarbowy"));
        EXPECT_EQ(h.lblNazwaD1->text(), QStringLiteral("Kowalski"));
        EXPECT_EQ(h.lblKwota->text(), QStringLiteral("1\u00A0234,56"));
        EXPECT_EQ(h.lblData->text(), QStringLiteral("10.12.2026"));
        // The deletion range starts at the oldest record's date, 2025-01-10.
        EXPECT_EQ(h.Stan().DataUsuwaniaOD, QDate(2025, 1, 10));
        EXPECT_EQ(h.Stan().DataUsuwaniaDO, QDate(2025, 6, 1));
        for (QAction* a : {h.Szukaj_, h.Uzyj})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_EQ(h.Usun->shortcut(), QKeySequence(Qt::Key_Delete));
        // Widening the creditor column to 321 pixels must reach CONFIG.INI by the time the dialog
        // closes, under the NAZWAW1 key read below.
        h.DBGrid1->horizontalHeader()->resizeSection(3, 321);
        return static_cast<int>(QDialog::Rejected);
    });
    const IniFile ini = IniFile::Wczytaj(dir.filePath(QStringLiteral("CONFIG.INI")));
    EXPECT_EQ(ini.CzytajLiczbe(QStringLiteral("Kolumny HistOper"),
                               QStringLiteral("NAZWAW1.DisplayWidth"), 0),
              321);
}

TEST_F(TFrmHistoriaOperacjiTest, TheDetailPanelShowsExactlyOneGroupForEachRecord) {
    trzy();
    // Gives the oldest record print type WZO and RODZAJ Z1, then adds a fourth record with z5 and
    // an empty print type.
    historia.First();
    popraw({{"TYP_WYDRUK", QStringLiteral("WZO")}, {"RODZAJ", QStringLiteral("Z1")}});
    zapisz(przelew("bez rodzaju"), QDate(2026, 7, 1), QStringLiteral("z5"));
    popraw({{"TYP_WYDRUK", QString()}});
    pokaz([](TFrmHistoriaOperacji& h) {
        // Worked cases: row 0 stays general despite its Z1, and row 3 shows the ZUS group though
        // its print type is empty; exactly one group is visible for each row.
        const QGroupBox* oczekiwane[] = {h.gbOgolny, h.gbZUS, h.gbPodatek, h.gbZUS};
        for (int wiersz = 0; wiersz < 4; ++wiersz) {
            wybierz(h, wiersz);
            for (const QGroupBox* g : {h.gbOgolny, h.gbZUS, h.gbPodatek})
                EXPECT_EQ(g->isVisibleTo(&h), g == oczekiwane[wiersz])
                    << wiersz << " " << g->title().toStdString();
        }
        wybierz(h, 2);
        EXPECT_EQ(h.lblSymbolFormularza->text(), QStringLiteral("VAT7"));
        EXPECT_EQ(h.lblOkres->text(), QStringLiteral("26M11"));
        wybierz(h, 1);
        // Row 1, the ZUS record, fills the short name and NIP labels of its group.
        EXPECT_EQ(h.lblNazwaSkr1->text(), QStringLiteral("KOWALSKI JAN"));
        EXPECT_EQ(h.lblNIP->text(), QStringLiteral("5260250274"));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmHistoriaOperacjiTest, ColumnTitlesSortByDateAndNamesWithTheirMessages) {
    trzy();
    // Only the three sorting columns show a message, in the order clicked: creditor, debtor, date.
    boxes.expect(QStringLiteral("Zapisy zostały posortowane według NAZWY WIERZYCIELA."), Sortowanie)
        .expect(QStringLiteral("Zapisy zostały posortowane według NAZWY DŁUŻNIKA."), Sortowanie)
        .expect(QStringLiteral("Zapisy zostały posortowane według DATY."), Sortowanie);
    pokaz([](TFrmHistoriaOperacji& h) {
        QHeaderView* naglowek = h.DBGrid1->horizontalHeader();
        emit naglowek->sectionClicked(3);
        // Sorted by creditor, the tax record moves from row 2 to row 1 and stays the current one.
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Sklep ''Zet''", "Urząd Skarbowy", "ZUS"}));
        EXPECT_EQ(biezacy(h), QStringLiteral("Urząd Skarbowy")) << "the record stays current";
        EXPECT_EQ(h.DBGrid1->currentIndex().row(), 1);
        emit naglowek->sectionClicked(2);
        EXPECT_EQ(kolumna(h, 2), QStringList({"Adamski", "Kowalski", "Nowak"}));
        emit naglowek->sectionClicked(4); // the amount orders nothing
        emit naglowek->sectionClicked(6);
        // Clicks on columns 4 and 6 keep the debtor index set by the click on column 2.
        EXPECT_EQ(h.apHistOper.IndexName(), "NAZWAD1");
        emit naglowek->sectionClicked(1);
        // Sorting by date brings back the opening order.
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Sklep ''Zet''", "ZUS", "Urząd Skarbowy"}));
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(TFrmHistoriaOperacjiTest, SearchAsksWhereToStartThenSearchesWithTheSharedText) {
    trzy();
    // The shared search text seeds the search dialog, whose scripted handler records it and types
    // skarbow instead.
    szukany = QStringLiteral("z rejestru");
    // The first search answers Tak, from the top, and finds the tax record; the second answers
    // Nie, from the current record, which is the last, so it ends with the not-found box.
    boxes.expect(PytanieSzukania, OpcjeWyszukiwania, Odpowiedz::Tak)
        .expect(PytanieSzukania, OpcjeWyszukiwania, Odpowiedz::Nie)
        .expect(QStringLiteral("Niestety, nie znaleziono szukanej informacji"),
                QStringLiteral("Szukanie zakończone"));
    QStringList podane;
    modals.on(QStringLiteral("kw::TSzukajFrm"), [&](QDialog& d) {
        auto& s = static_cast<TSzukajFrm&>(d);
        podane << s.Edit1->text();
        s.Edit1->setText(QStringLiteral("skarbow"));
        s.btnSzukajClick();
        return s.result();
    });
    pokaz([](TFrmHistoriaOperacji& h) {
        h.Szukaj_->trigger();
        EXPECT_EQ(biezacy(h), QStringLiteral("Urząd Skarbowy"));
        EXPECT_EQ(h.DBGrid1->currentIndex().row(), 2);
        EXPECT_EQ(h.lblNazwaW1->text(), QStringLiteral("Urząd Skarbowy"));
        h.Szukaj_->trigger(); // from the last record on: nothing more
        EXPECT_EQ(biezacy(h), QStringLiteral("Urząd Skarbowy"));
        return static_cast<int>(QDialog::Rejected);
    });
    // The second dialog opened with skarbow, so the typed text carries from one search to the next
    // and back into szukany.
    EXPECT_EQ(podane, QStringList({"z rejestru", "skarbow"}));
    EXPECT_EQ(szukany, QStringLiteral("skarbow"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(TFrmHistoriaOperacjiTest, TheSearchBarWrapsAroundAndMayMatchWholeWords) {
    trzy();
    pokaz([](TFrmHistoriaOperacji& h) {
        // Clicking pnlSzukaj shows the search bar with a 150-pixel edit.
        h.pnlSzukaj->click();
        EXPECT_TRUE(h.pnlPasekSzukania->isVisibleTo(&h));
        EXPECT_EQ(h.edtPasekSzukania->width(), 150);
        h.edtPasekSzukania->setText(QStringLiteral("zet"));
        // Starting on the last row, zet finds nothing after it and wraps to row 0, matching Zet
        // regardless of case.
        h.SzukajWPasku();
        EXPECT_EQ(biezacy(h), QStringLiteral("Sklep ''Zet''")) << "past the end, from the top";
        h.edtPasekSzukania->setText(QStringLiteral("skarb"));
        // With whole words on, skarb is only part of Skarbowy, so the current record does not
        // move.
        h.cbCaleSlowa->setChecked(true);
        h.SzukajWPasku();
        EXPECT_EQ(biezacy(h), QStringLiteral("Sklep ''Zet''")) << "no whole word";
        h.cbCaleSlowa->setChecked(false);
        h.SzukajWPasku();
        EXPECT_EQ(biezacy(h), QStringLiteral("Urząd Skarbowy"));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmHistoriaOperacjiTest, FilterTogglesAndKeepsItsPrefixesForTheRun) {
    trzy();
    // Debtor prefix Ko and no creditor prefix are what the first filter dialog opens with.
    filtr = {QStringLiteral("Ko"), QString()};
    QList<QStringList> podane;
    // Each call queues one filter-dialog handler; the strings and result are captured by value
    // because ustaw's parameters end when it returns, while podane outlives the run.
    auto ustaw = [&](const char* dluznik, const char* wierzyciel, int wynik) {
        modals.on(Filtr, [&podane, dluznik, wierzyciel, wynik](QDialog& d) {
            auto& f = static_cast<TfrmFiltrHistOper&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtrowanie historii operacji"));
            podane << QStringList{f.edtZleceniodawca->text(), f.edtOdbiorca->text()};
            f.edtZleceniodawca->setText(QString::fromUtf8(dluznik));
            f.edtOdbiorca->setText(QString::fromUtf8(wierzyciel));
            return wynik;
        });
    };
    // Queued in this order: cancel with x and y, accept with both fields empty, accept the
    // creditor prefix Sklep "Z.
    ustaw("x", "y", QDialog::Rejected);
    ustaw("", "", QDialog::Accepted);
    ustaw("", "Sklep \"Z", QDialog::Accepted);
    pokaz([](TFrmHistoriaOperacji& h) {
        h.bbtnFiltr->click(); // cancelled: nothing changes
        EXPECT_EQ(h.bbtnFiltr->text(), QStringLiteral("Filtruj"));
        EXPECT_EQ(siatkaWierzycieli(h).size(), 3);
        h.bbtnFiltr->click();
        EXPECT_EQ(h.bbtnFiltr->text(), QStringLiteral("Wyłącz filtr"));
        EXPECT_EQ(siatkaWierzycieli(h).size(), 3);
        // While filtering, the button turns the filter off without opening the dialog, so this
        // click takes no queued handler.
        h.bbtnFiltr->click();
        EXPECT_EQ(h.bbtnFiltr->text(), QStringLiteral("Filtruj"));
        h.bbtnFiltr->click();
        // The typed prefix with a double quote matches the stored name the grid shows as Sklep
        // ''Zet''.
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Sklep ''Zet''"}));
        EXPECT_EQ(h.DBGrid1->currentIndex().row(), 0);
        EXPECT_EQ(h.lblNazwaW1->text(), QStringLiteral("Sklep ''Zet''"));
        return static_cast<int>(QDialog::Rejected);
    });
    // The cancelled x and y were not kept, so the second dialog again opened with Ko; the third
    // opened with the empty pair accepted before.
    EXPECT_EQ(podane, QList<QStringList>({{"Ko", ""}, {"Ko", ""}, {"", ""}}));
    EXPECT_EQ(filtr.wierzyciel, QStringLiteral("Sklep \"Z"));
}

TEST_F(TFrmHistoriaOperacjiTest, FilterThatLeavesNothingDisablesTheRecordCommands) {
    trzy();
    modals.on(Filtr, [](QDialog& d) {
        // No debtor starts with Zzz, so the filter leaves no rows.
        static_cast<TfrmFiltrHistOper&>(d).edtZleceniodawca->setText(QStringLiteral("Zzz"));
        return static_cast<int>(QDialog::Accepted);
    });
    pokaz([](TFrmHistoriaOperacji& h) {
        h.bbtnFiltr->click();
        EXPECT_TRUE(siatkaWierzycieli(h).isEmpty());
        EXPECT_FALSE(h.Uzyj->isEnabled());
        EXPECT_FALSE(h.sbDodaj->isEnabled());
        // Turning the filter off brings the three rows back and the record commands with them.
        h.bbtnFiltr->click();
        EXPECT_TRUE(h.Uzyj->isEnabled()) << "the commands follow the rows shown";
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmHistoriaOperacjiTest, ReuseAsksThenHandsTheTypedNamesOverAndCloses) {
    trzy();
    // The first question, from the double click, is declined and hands nothing over; the second,
    // from the Uzyj action, is accepted.
    boxes.expect(PytanieUzycia, UzyjPonownie, Odpowiedz::Nie)
        .expect(PytanieUzycia, UzyjPonownie, Odpowiedz::Tak);
    const int wynik = pokaz([this](TFrmHistoriaOperacji& h) {
        wybierz(h, 0);
        emit h.DBGrid1->doubleClicked(h.DBGrid1->model()->index(0, 0));
        EXPECT_TRUE(przejety.empty());
        EXPECT_NE(h.result(), QDialog::Accepted);
        h.Uzyj->trigger();
        // Accepting reuse closes the dialog as Accepted, which this handler passes on as pokaz's
        // result.
        return h.result();
    });
    EXPECT_EQ(wynik, QDialog::Accepted);
    ASSERT_EQ(przejety.size(), 1u);
    // The handed-over transfer carries the name with its double quotes, not the apostrophes the
    // grid shows.
    EXPECT_EQ(przejety[0].NAZWAW1, QStringLiteral("Sklep \"Zet\""));
    EXPECT_EQ(przejety[0].NAZWAD1, QStringLiteral("Nowak"));
    EXPECT_EQ(przejety[0].TYP_WYDRUK, QStringLiteral("WZO"));
}

TEST_F(TFrmHistoriaOperacjiTest, ToTheBatchAsksWithTheStoredNameAndAddsTheTypedOne) {
    trzy();
    // The question quotes the name as stored, with two apostrophes, while the batch entry gets the
    // typed double quotes.
    boxes.expect(QStringLiteral("Czy chcesz dodać do zbiorówki przelew dla\r\nSklep ''Zet''"),
                 QStringLiteral("Dodawanie do zbiorówki"), Odpowiedz::Tak);
    pokaz([](TFrmHistoriaOperacji& h) {
        wybierz(h, 0);
        h.sbDodaj->click();
        // The batch display callback runs once here, counted in zbiorowkaPokazana.
        h.Zbiorowka->trigger();
        return static_cast<int>(QDialog::Rejected);
    });
    ASSERT_EQ(zbiorowka().size(), 1u);
    EXPECT_EQ(zbiorowka()[0].at("NAZWAW1"), QStringLiteral("Sklep \"Zet\""));
    // DATAP of the new batch entry is today's date as yyyyMMdd, not the record's date.
    EXPECT_EQ(zbiorowka()[0].at("DATAP"),
              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(zbiorowkaPokazana, 1);
}

TEST_F(TFrmHistoriaOperacjiTest, EnvelopeProposesTheTypedNamesAndCancelPrintsNothing) {
    trzy();
    ustawienia.MarginesLewy = 17;
    QStringList adresat, nadawca;
    modals.on(QStringLiteral("kw::TfrmKoperta"), [&](QDialog& d) {
        auto& k = static_cast<TfrmKoperta&>(d);
        // Reads all four addressee and sender lines the envelope dialog proposes, then cancels it.
        for (int i = 0; i < 4; ++i) {
            adresat << k.edtAdresat[i]->text();
            nadawca << k.edtNadawca[i]->text();
        }
        return static_cast<int>(QDialog::Rejected);
    });
    pokaz([](TFrmHistoriaOperacji& h) {
        wybierz(h, 0);
        h.bbtnKoperta->click();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_EQ(adresat,
              QStringList({"Sklep \"Zet\"", "SPÓŁKA AKCYJNA", "ul. Prądowa 1", "00-950 Warszawa"}));
    EXPECT_EQ(nadawca.value(0), QStringLiteral("Nowak"));
    // A cancelled envelope leaves the print margin in the settings as it was.
    EXPECT_EQ(ustawienia.MarginesLewy, 17);
}

TEST_F(TFrmHistoriaOperacjiTest, DeletedRecordsLeaveTheGrid) {
    trzy();
    zapisz(przelew("czwarty"), QDate(2026, 8, 1));
    // Marks the second record, the ZUS one, as deleted; the grid must skip it.
    historia.First();
    historia.Next();
    historia.Delete();
    pokaz([](TFrmHistoriaOperacji& h) {
        EXPECT_EQ(siatkaWierzycieli(h),
                  QStringList({"Sklep ''Zet''", "Urząd Skarbowy", "czwarty"}));
        EXPECT_EQ(biezacy(h), QStringLiteral("czwarty"));
        // The newest record, czwarty, is current on row 2 of the three rows shown.
        EXPECT_EQ(h.DBGrid1->currentIndex().row(), 2);
        // Row 1 maps to the tax record, so grid rows count only records that are not deleted.
        wybierz(h, 1);
        EXPECT_EQ(biezacy(h), QStringLiteral("Urząd Skarbowy"));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmHistoriaOperacjiTest, EnvelopePrintsWithTheSenderMarginsLeavingThePrintMargins) {
    trzy();
    // Points the program folder at the build's own before pokaz reads it, for the printed
    // envelope.
    program = QStringLiteral(KW_PROGRAM_DIR);
    const QString pdf = dir.filePath(QStringLiteral("koperta.pdf"));
    // The printer writes a PDF into the temporary folder, so a non-empty file shows the envelope
    // was printed.
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);
    ustawienia.MarginesLewy = 17;
    ustawienia.MarginesGorny = 23;
    modals.on(QStringLiteral("kw::TfrmKoperta"), [](QDialog& d) {
        auto& k = static_cast<TfrmKoperta&>(d);
        k.seNadLewyMarg->setValue(9);
        k.BitBtn1->click();
        return k.result();
    });
    pokaz([](TFrmHistoriaOperacji& h) {
        // No row is chosen, so the envelope is for the newest record, Urząd Skarbowy.
        h.bbtnKoperta->click();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The sender left margin set in the envelope dialog is saved, while the print margins keep 17
    // and 23.
    EXPECT_EQ(ustawienia.NadLewyMarg, 9);
    EXPECT_EQ(ustawienia.MarginesLewy, 17);
    EXPECT_EQ(ustawienia.MarginesGorny, 23);
    EXPECT_EQ(ustawienia.Adresat[0], QStringLiteral("Urząd Skarbowy"));
}

// The deletion runs in a filter of its own; the grid then shows what is left, in the user's
// filter, and the commands follow whether anything is.
TEST_F(TFrmHistoriaOperacjiTest, DeletionRefreshesTheGridAndTheCommands) {
    trzy();
    // Builds a handler that picks single-record or period deletion over 2025-01-01 to 2026-12-31
    // and confirms it.
    const auto usun = [](bool pojedynczy) {
        return [pojedynczy](QDialog& d) {
            auto& u = static_cast<TFrmUsunHist&>(d);
            (pojedynczy ? u.rbPojedynczy : u.rbOkres)->setChecked(true);
            u.dtpOD->setDate(QDate(2025, 1, 1));
            u.dtpDO->setDate(QDate(2026, 12, 31));
            u.bbtnOK->click();
            return u.result();
        };
    };
    // The first deletion is of the single current record, the second of the period.
    modals.on(QStringLiteral("kw::TFrmUsunHist"), usun(true))
        .on(QStringLiteral("kw::TFrmUsunHist"), usun(false));
    modals.on(Filtr, [](QDialog& d) {
        static_cast<TfrmFiltrHistOper&>(d).edtOdbiorca->setText(QStringLiteral("U"));
        return static_cast<int>(QDialog::Accepted);
    });
    // Across both deletions the boxes run: the Czy na pewno ? confirmation, any text under the
    // same title, and the count of 2 removed records.
    boxes
        .expect(QStringLiteral("Czy na pewno ?"), QStringLiteral("USUWANIE ZAPISÓW"),
                Odpowiedz::Tak)
        .expectAny(QStringLiteral("USUWANIE ZAPISÓW"), Odpowiedz::Tak)
        .expect(QStringLiteral("Liczba usuniętych zapisów: 2"), QStringLiteral("USUNIĘTO ZAPISY"));
    pokaz([](TFrmHistoriaOperacji& h) {
        wybierz(h, 1);
        // Row 1 is the ZUS record, so the single deletion leaves the general and tax records.
        h.Usun->trigger();
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Sklep ''Zet''", "Urząd Skarbowy"}));
        h.bbtnFiltr->click();
        EXPECT_EQ(siatkaWierzycieli(h), QStringList({"Urząd Skarbowy"}));
        // The period deletion removes both records left, Sklep of 2025-01-10 and the tax one of
        // 2026-06-01, including the one the creditor filter U hides, hence the count of 2.
        h.Usun->trigger();
        EXPECT_TRUE(siatkaWierzycieli(h).isEmpty());
        // The user's filter stays on, and with no rows every record command is disabled.
        EXPECT_EQ(h.bbtnFiltr->text(), QStringLiteral("Wyłącz filtr"));
        for (QAction* a : {h.Eksportuj, h.Usun, h.Szukaj_, h.Uzyj})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        h.bbtnFiltr->click();
        // With the filter off the grid is still empty, so the record the filter hid was deleted
        // too.
        EXPECT_TRUE(siatkaWierzycieli(h).isEmpty());
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace kw::test
