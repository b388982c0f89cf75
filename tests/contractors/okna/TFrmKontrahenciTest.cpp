/*
 * Drives the contractor register dialog through PokazKontrahentow, with scripted dialogs and
 * message boxes standing in for the user, and checks what the dialog shows and returns. The
 * fixture seeds four contractors, closes its table handle and sends every register dialog to the
 * handler that pokaz stored last. Each test's lambda therefore runs while the dialog is open, and
 * its return value becomes the dialog's result. Editor, search, list-choice and envelope dialogs
 * are answered by further modals.on handlers, and expected boxes are queued on boxes in the order
 * they must appear. State that carries from one run to the next is read back from pamiec,
 * sortujWgNazw, ustawienia and CONFIG.INI.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/okna/TFrmEditKontrahe.h"
#include "contractors/okna/TFrmKontrahenci.h"
#include "contractors/okna/TSzukajFrm.h"
#include "contractors/okna/TfrmWyborZestKont.h"
#include "platform/IniFile.h"
#include "platform/Pomoc.h"
#include "printing/okna/TfrmKoperta.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gmock/gmock.h>

namespace kw::test {
namespace {

// Keys by which modals.on and modals.count pick out the register, editor and search dialogs.
const QString Rejestr = QStringLiteral("kw::TFrmKontrahenci");
const QString Edytor = QStringLiteral("kw::TFrmEditKontrahe");
const QString Szukaj = QStringLiteral("kw::TSzukajFrm");

// Handlers receive a plain QDialog, and the Rejestr key routes only the register here, so the
// static cast matches what arrives.
TFrmKontrahenci& rejestr(QDialog& okno) {
    return static_cast<TFrmKontrahenci&>(okno);
}

// The names the grid shows, top to bottom.
QStringList siatka(TFrmKontrahenci& r) {
    QStringList n;
    // Column 0 is the name column, whose header is Nazwa in the layout test.
    for (int i = 0; i < r.DBGrid1->model()->rowCount(); ++i)
        n << r.DBGrid1->model()->index(i, 0).data().toString();
    return n;
}

// Reads NAZWA1 from the table's current record rather than from the grid selection, so tests can
// check that the table cursor itself moved.
QString biezacy(TFrmKontrahenci& r) {
    return CzytajTekst(r.apKontrahe, "NAZWA1");
}

// sendEvent delivers the press synchronously, so the widget has handled it before the call
// returns. tekst carries the typed character, if there is one.
void nacisnij(QWidget* w, int klawisz, const QString& tekst = {},
              Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, klawisz, mod, tekst);
    QApplication::sendEvent(w, &e);
}

// Every character goes out with the key code Key_A and its real text, so the grid has to act on
// the text and not on the key code.
void wpisz(TFrmKontrahenci& r, const char* tekst) {
    for (const QChar z : QString::fromUtf8(tekst))
        nacisnij(r.DBGrid1, Qt::Key_A, z);
}

class TFrmKontrahenciTest : public KontrahenciTest {
protected:
    TFrmKontrahenciTest() {
        // The two booleans are the debtor and creditor roles. For example, Nowak (true, false) is
        // listed only among debtors and Kowalski (false, true) only among creditors. The remarks a
        // to d fix the default order, Kowalski, Nowak, Kot, kowalczyk, and X, X, Y and empty are
        // the group codes.
        dodaj({kontrahent("Nowak", "b", true, false, "X"),
               kontrahent("Kowalski", "a", false, true, "X"),
               kontrahent("kowalczyk", "d", true, true, "Y"),
               kontrahent("Kot", "c", true, true, "")});
        // Closed before any dialog runs, so the register opens the file itself through the folder
        // paths in kontekst.
        tabela.Close();
        // Every register dialog goes to obsluga_, and whatever that handler returns becomes the
        // dialog's exec result.
        modals.on(Rejestr, [this](QDialog& okno) { return obsluga_(rejestr(okno)); });
    }
    // The handler has to be stored before the call, because the register opens modally inside
    // PokazKontrahentow. rodzaj is D, W or A, and wybor turns on selection mode. The result is a
    // contractor code, or 0.
    int pokaz(QChar rodzaj, bool wybor, std::function<int(TFrmKontrahenci&)> obsluga) {
        obsluga_ = std::move(obsluga);
        return PokazKontrahentow(kontekst(), rodzaj, wybor);
    }
    // A new context is built for each call, but it points at the same pamiec, sortujWgNazw,
    // settings, printer and CONFIG.INI, which is how choices outlive a run.
    KontekstRejestru kontekst() {
        return {dir.path(), folder(),     dir.filePath(QStringLiteral("CONFIG.INI")),
                pamiec,     sortujWgNazw, &ustawienia,
                &drukarka};
    }

    // Remembered between runs: group code, search text, copied contractor and export file.
    PamiecKontrahentow pamiec;
    // Written back by the register on close, and read when the next run opens.
    bool sortujWgNazw = false;
    Ustawienia ustawienia;
    QPrinter drukarka;
    // Both answer dialogs and message boxes in place of a user.
    ScriptedModals modals;
    ScriptedMessages boxes;

private:
    std::function<int(TFrmKontrahenci&)> obsluga_;
};

TEST_F(TFrmKontrahenciTest, KindChoosesTheRoleAndSelectionReturnsTheCurrentCode) {
    // Each case gives a kind, the radio expected checked, the names listed in remarks order and
    // the code returned on accept. Nowak, listed first among debtors, was added first and has code
    // 1. Kowalski, listed first for W and A, has code 2, and A returns it even with wybor off.
    const struct {
        char rodzaj;
        bool wybor;
        const char* radio;
        const char* widoczni;
        int wynik;
    } przypadki[] = {
        {'D', true, "rbDluznikow", "Nowak|Kot|kowalczyk", 1},
        {'W', true, "rbWierzycieli", "Kowalski|Kot|kowalczyk", 2},
        {'A', false, "rbWszystkich", "Kowalski|Nowak|Kot|kowalczyk", 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        const int kod = pokaz(QLatin1Char(p.rodzaj), p.wybor, [&](TFrmKontrahenci& r) {
            EXPECT_TRUE(r.findChild<QRadioButton*>(QString::fromLatin1(p.radio))->isChecked());
            EXPECT_EQ(r.bbtnWybierz->isVisibleTo(&r), p.wybor);
            EXPECT_TRUE(r.rbUwagi->isChecked());
            EXPECT_EQ(siatka(r).join(QLatin1Char('|')), QString::fromLatin1(p.widoczni));
            EXPECT_TRUE(r.bbtnPopraw->isEnabled());
            // Accepting from the handler makes PokazKontrahentow return the current row's code.
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_EQ(kod, p.wynik);
    }
}

TEST_F(TFrmKontrahenciTest, EnterOrDoubleClickChoosesOnlyInSelectionMode) {
    EXPECT_EQ(pokaz(QLatin1Char('A'), true,
                    [](TFrmKontrahenci& r) {
                        // Row 2 in remarks order is Kot, the fourth contractor added, so Enter
                        // accepts with code 4.
                        r.DBGrid1->setCurrentIndex(r.DBGrid1->model()->index(2, 0));
                        nacisnij(r.DBGrid1, Qt::Key_Return);
                        EXPECT_EQ(r.result(), QDialog::Accepted);
                        return r.result();
                    }),
              4);
    // A handler that returns 0 closes the dialog without a choice, and the call returns 0.
    EXPECT_EQ(pokaz(QLatin1Char('A'), true, [](TFrmKontrahenci&) { return 0; }), 0);
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        // Outside selection mode, neither a double click nor Enter accepts the dialog.
        emit r.DBGrid1->doubleClicked(r.DBGrid1->model()->index(0, 0));
        nacisnij(r.DBGrid1, Qt::Key_Return);
        EXPECT_NE(r.result(), QDialog::Accepted);
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmKontrahenciTest, EmptyListDisablesTheRowCommandsAndChoosesNothing) {
    // No contractor belongs to group ZZZ, so the remembered filter leaves the grid empty from the
    // start.
    pamiec.kodGrupy = QStringLiteral("ZZZ");
    const int kod = pokaz(QLatin1Char('D'), true, [](TFrmKontrahenci& r) {
        EXPECT_TRUE(siatka(r).isEmpty());
        // Every row command is disabled on an empty list, and only adding a contractor stays
        // possible.
        for (QPushButton* b : {r.bbtnPopraw, r.bbtnPokaz, r.btnSzukaj, r.bbtnUsun, r.bbtnWybierz})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(r.bbtnNowy->isEnabled());
        r.PoprawClick(); // the menu commands stay enabled and do nothing
        r.UsunClick();
        return static_cast<int>(QDialog::Accepted);
    });
    // Even an accepted dialog returns 0 when there is no current row.
    EXPECT_EQ(kod, 0);
}

TEST_F(TFrmKontrahenciTest, GroupFilterStaysInForceForTheRun) {
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        // A lower-case x appears as X, so the filter field upper-cases its input.
        nacisnij(r.edtFiltr, Qt::Key_X, QStringLiteral("x"));
        EXPECT_EQ(r.edtFiltr->text(), QStringLiteral("X"));
        r.btnFiltr->click();
        EXPECT_EQ(r.btnFiltr->text(), QStringLiteral("Wyłącz"));
        EXPECT_TRUE(r.edtFiltr->font().bold());
        // Group X holds Kowalski (remarks a) and Nowak (remarks b), in that order.
        EXPECT_EQ(siatka(r), QStringList({"Kowalski", "Nowak"}));
        return static_cast<int>(QDialog::Rejected);
    });
    // Closing leaves the code in pamiec, so the next run opens already filtered.
    EXPECT_EQ(pamiec.kodGrupy, QStringLiteral("X"));
    pokaz(QLatin1Char('D'), false, [](TFrmKontrahenci& r) {
        EXPECT_EQ(r.edtFiltr->text(), QStringLiteral("X"));
        EXPECT_EQ(r.btnFiltr->text(), QStringLiteral("Wyłącz"));
        // Among debtors only Nowak is in group X, because Kowalski is not a debtor.
        EXPECT_EQ(siatka(r), QStringList({"Nowak"}));
        r.btnFiltr->click();
        EXPECT_EQ(r.btnFiltr->text(), QStringLiteral("Włącz"));
        EXPECT_FALSE(r.edtFiltr->font().bold());
        // With the filter off, all three debtors are listed again.
        EXPECT_EQ(siatka(r).size(), 3);
        r.edtFiltr->clear();
        r.btnFiltr->click(); // an empty code: "Wyłącz", and no group filter
        EXPECT_EQ(r.btnFiltr->text(), QStringLiteral("Wyłącz"));
        EXPECT_EQ(siatka(r).size(), 3);
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmKontrahenciTest, SortByNameAndColumnLayoutAreKept) {
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        r.rbNazwa->click();
        // Name order ignores case, so kowalczyk sorts before Kowalski: at the sixth letter, c
        // comes before s.
        EXPECT_EQ(siatka(r), QStringList({"Kot", "kowalczyk", "Kowalski", "Nowak"}));
        // Column 2 is Adres, and its width is saved as ADRES.DisplayWidth in the Kolumny Kontrah
        // section.
        r.DBGrid1->horizontalHeader()->resizeSection(2, 333);
        r.rbDluznikow->click(); // a new view keeps the order chosen
        // Switching to debtors rebuilds the view but keeps the name order.
        EXPECT_EQ(siatka(r), QStringList({"Kot", "kowalczyk", "Nowak"}));
        return static_cast<int>(QDialog::Rejected);
    });
    // The register writes the name-order choice back when it closes.
    EXPECT_TRUE(sortujWgNazw);
    const IniFile ini = IniFile::Wczytaj(dir.filePath(QStringLiteral("CONFIG.INI")));
    EXPECT_EQ(ini.CzytajLiczbe(QStringLiteral("Kolumny Kontrah"),
                               QStringLiteral("ADRES.DisplayWidth"), 0),
              333);
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        EXPECT_TRUE(r.rbNazwa->isChecked());
        // Name order is the NAZWA1 index tag of the table.
        EXPECT_EQ(r.apKontrahe.IndexName(), "NAZWA1");
        EXPECT_EQ(r.DBGrid1->horizontalHeader()->sectionSize(2), 333);
        const QStringList tytuly = [&] {
            QStringList t;
            for (int i = 0; i < r.DBGrid1->model()->columnCount(); ++i)
                t << r.DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
            return t;
        }();
        EXPECT_EQ(tytuly,
                  QStringList({"Nazwa", " ", "Adres", "Uwagi", "Konto I", "Konto II", "NIP"}));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmKontrahenciTest, TypingIntoTheGridSeeksByNameAndDropsWhatNoNameContinues) {
    sortujWgNazw = true;
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        // In name order, kow first reaches kowalczyk at row 1, below Kot at row 0.
        wpisz(r, "kow");
        EXPECT_EQ(r.Label1->text(), QStringLiteral("kow"));
        EXPECT_EQ(biezacy(r), QStringLiteral("kowalczyk"));
        EXPECT_EQ(r.DBGrid1->currentIndex().row(), 1);
        // a, l and s extend the text to kowals, which moves the cursor to Kowalski at row 2. x
        // would continue no name, so it is dropped.
        wpisz(r, "alsx");
        EXPECT_EQ(r.Label1->text(), QStringLiteral("kowals"));
        EXPECT_EQ(biezacy(r), QStringLiteral("Kowalski"));
        EXPECT_EQ(r.DBGrid1->currentIndex().row(), 2);
        // Four backspaces shorten kowals to ko.
        for (int i = 0; i < 4; ++i)
            nacisnij(r.DBGrid1, Qt::Key_Backspace);
        EXPECT_EQ(r.Label1->text(), QStringLiteral("ko"));
        r.rbUwagi->click(); // the typed text outlives a change of order
        EXPECT_EQ(r.Label1->text(), QStringLiteral("ko"));
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmKontrahenciTest, F3ShowsTheSearchBarWhichSeeksInTheOrderShown) {
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        EXPECT_FALSE(r.edtPasekSzukania->isVisibleTo(&r));
        EXPECT_EQ(r.pnlSzukaj->toolTip(),
                  QStringLiteral("Pasek wyszukiwania w górnej części okna"));
        // F3 pressed on the grid makes the hidden search bar visible.
        nacisnij(r.DBGrid1, Qt::Key_F3);
        EXPECT_TRUE(r.edtPasekSzukania->isVisibleTo(&r));
        for (const char* litera : {"C", "z"}) // remarks "c" of Kot, then nothing
            nacisnij(r.edtPasekSzukania, Qt::Key_A, QString::fromLatin1(litera));
        // Unlike typing into the grid, the bar keeps a letter that matches nothing, and the cursor
        // stays on Kot, row 2.
        EXPECT_EQ(r.edtPasekSzukania->text(), QStringLiteral("Cz"));
        EXPECT_EQ(biezacy(r), QStringLiteral("Kot"));
        EXPECT_EQ(r.DBGrid1->currentIndex().row(), 2);
        return static_cast<int>(QDialog::Rejected);
    });
}

TEST_F(TFrmKontrahenciTest, NewContractorGetsTheNextCodeOfTheWholeTableAndTheViewStays) {
    // The group filter X is in force while the new contractor is added.
    pamiec.kodGrupy = QStringLiteral("X");
    modals.on(Edytor, [](QDialog& okno) {
        auto& e = static_cast<TFrmEditKontrahe&>(okno);
        EXPECT_TRUE(e.Edit1->text().isEmpty());
        EXPECT_TRUE(e.CheckBox1->isChecked());
        EXPECT_TRUE(e.CheckBox2->isChecked());
        // A new contractor starts with an empty name, both roles checked and this identity type
        // chosen.
        EXPECT_EQ(e.cbIdent->currentText(), QStringLiteral("1 - Dowód osobisty"));
        e.Edit1->setText(QStringLiteral("Żabka"));
        // In the default remarks order, Żabka is listed ahead of Kowalski's a, so the new row
        // comes first.
        e.Edit4->setText(QStringLiteral("0 pierwsza"));
        // Group X keeps the new row visible under the active filter.
        e.edtFiltr->setText(QStringLiteral("X"));
        return static_cast<int>(QDialog::Accepted);
    });
    const int kod = pokaz(QLatin1Char('A'), true, [](TFrmKontrahenci& r) {
        nacisnij(r.DBGrid1, Qt::Key_Insert);
        EXPECT_EQ(siatka(r), QStringList({"Żabka", "Kowalski", "Nowak"}));
        EXPECT_EQ(biezacy(r), QStringLiteral("Żabka"));
        return static_cast<int>(QDialog::Accepted);
    });
    // Four rows already exist, so the new code is 5, although only two rows were visible under the
    // filter.
    EXPECT_EQ(kod, 5);
}

TEST_F(TFrmKontrahenciTest, CorrectingWritesTheRowAndShowingWritesNothing) {
    modals.on(Edytor, [](QDialog& okno) {
        auto& e = static_cast<TFrmEditKontrahe&>(okno);
        // Each editor opening adds the suffix, so a doubled suffix would show that a second edit
        // was written.
        e.Edit1->setText(e.Edit1->text() + QStringLiteral(" i S-ka"));
        return static_cast<int>(QDialog::Accepted);
    });
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        r.bbtnPopraw->click();
        EXPECT_EQ(biezacy(r), QStringLiteral("Kowalski i S-ka"));
        // Show opens the same editor and its handler accepts, yet the name stays single-suffixed,
        // so nothing from that opening was written.
        r.bbtnPokaz->click();
        EXPECT_EQ(siatka(r).front(), QStringLiteral("Kowalski i S-ka"));
        return static_cast<int>(QDialog::Rejected);
    });
    // Popraw and Pokaz open the editor once each.
    EXPECT_EQ(modals.count(Edytor), 2);
}

TEST_F(TFrmKontrahenciTest, DeletingAsksFirstAndNoKeepsTheRow) {
    const QString pytanie = QStringLiteral("Czy chcesz usunąć zaznaczonego kontrahenta ?");
    // The first deletion is answered No and the second Yes. The button and the Delete key ask the
    // same question.
    boxes.expect(pytanie, QStringLiteral("Usuwanie !"), Odpowiedz::Nie)
        .expect(pytanie, QStringLiteral("Usuwanie !"), Odpowiedz::Tak);
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        r.bbtnUsun->click();
        EXPECT_EQ(siatka(r).size(), 4);
        nacisnij(r.DBGrid1, Qt::Key_Delete);
        // Kowalski, the current first row, is the one removed.
        EXPECT_EQ(siatka(r), QStringList({"Nowak", "Kot", "kowalczyk"}));
        return static_cast<int>(QDialog::Rejected);
    });
    // The deletion question defaults to No.
    EXPECT_EQ(boxes.shown().front().domyslna, Odpowiedz::Nie);
}

TEST_F(TFrmKontrahenciTest, FullTextSearchAsksWhereToStartAndRemembersTheText) {
    const QString pytanie =
        QStringLiteral("Czy chcesz rozpocząć przeszukiwanie od pierwszego kontrahenta (TAK),\r\n"
                       "czy od tego na którym się znajdujesz (NIE) ?\r\n\r\nCzy ustawić się na "
                       "początku ?");
    // Yes starts from the first contractor and No from the current one. The last box reports that
    // nothing was found.
    boxes.expect(pytanie, QStringLiteral("Opcje wyszukiwania"), Odpowiedz::Tak)
        .expect(pytanie, QStringLiteral("Opcje wyszukiwania"), Odpowiedz::Nie)
        .expect(QStringLiteral("Niestety, nie znaleziono szukanej informacji"),
                QStringLiteral("Szukanie zakończone"));
    // The remembered text is what the search box offers first.
    pamiec.szukanyTekst = QStringLiteral("stare");
    QStringList podane;
    modals.on(Szukaj, [&](QDialog& okno) {
        auto& s = static_cast<TSzukajFrm&>(okno);
        podane << s.Edit1->text();
        s.Edit1->setText(QStringLiteral("KOWALCZ"));
        // Starts the search from inside the handler, the same way a click on its button would.
        s.btnSzukajClick();
        return s.result();
    });
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        r.btnSzukaj->click();
        EXPECT_EQ(biezacy(r), QStringLiteral("kowalczyk"));
        // Starting from the first row, KOWALCZ matches kowalczyk regardless of case, at row 3.
        EXPECT_EQ(r.DBGrid1->currentIndex().row(), 3);
        r.btnSzukaj->click(); // from the last row: nothing is left
        EXPECT_EQ(biezacy(r), QStringLiteral("kowalczyk"));
        return static_cast<int>(QDialog::Rejected);
    });
    // The second search box offers the text typed in the first.
    EXPECT_EQ(podane, QStringList({"stare", "KOWALCZ"}));
    EXPECT_EQ(pamiec.szukanyTekst, QStringLiteral("KOWALCZ"));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(TFrmKontrahenciTest, CopyToClipboardFeedsTheEditor) {
    modals.on(Edytor, [](QDialog& okno) {
        auto& e = static_cast<TFrmEditKontrahe&>(okno);
        EXPECT_TRUE(e.btnSchowek->isEnabled());
        // The clipboard button fills the new record from pamiec.schowek, so the accepted new row
        // is a second Kowalski.
        e.btnSchowek->click();
        return static_cast<int>(QDialog::Accepted);
    });
    pokaz(QLatin1Char('A'), false, [](TFrmKontrahenci& r) {
        // Copies the current row, Kowalski, into pamiec.schowek.
        r.KopiujDoSchowkaClick();
        r.NowyClick();
        // The copy has Kowalski's remarks a, so it sorts beside the original.
        EXPECT_EQ(siatka(r), QStringList({"Kowalski", "Kowalski", "Nowak", "Kot", "kowalczyk"}));
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_EQ(pamiec.schowek.NAZWA1, QStringLiteral("Kowalski"));
}

TEST_F(TFrmKontrahenciTest, MissingTableIsReportedAndChoosesNothing) {
    // Without the table file, only the error box appears, the register never opens, and the call
    // returns 0.
    QFile::remove(dir.filePath(QStringLiteral("kontrah.dbf")));
    boxes.expectAny(QStringLiteral(" BŁĄD !"));
    EXPECT_EQ(PokazKontrahentow(kontekst(), QLatin1Char('D'), true), 0);
    EXPECT_EQ(modals.count(Rejestr), 0);
}

TEST_F(TFrmKontrahenciTest, EksportujWritesTheListedPayersAndOpensTheFile) {
    // Creates an empty expkont table with the export schema in the local folder.
    dbf::Table::Create(NazwaLokalna(dir.path()), "expkont", SchematEksportuKontrahentow().kolumny);
    const QString plik = dir.filePath(QStringLiteral("kontrahenci.dbf"));
    QStringList otwarte;
    // Swaps in a launcher that records each program and its arguments and reports success. The
    // returned previous launcher is put back afterwards.
    const auto poprzednie = ZamienUruchamianie([&](const QString& program, const QStringList& a) {
        otwarte << program + ' ' + a.join(' ');
        return true;
    });
    boxes.expectAny(QStringLiteral("Eksport pliku kontrahentów"), Odpowiedz::Tak);
    // The file dialog answers with kontrahenci.dbf in the temp folder.
    modals.onFile([&](const ZapytanieOPlik&) { return WyborPliku{plik, 0}; });
    pokaz(QLatin1Char('D'), false, [](TFrmKontrahenci& r) {
        r.bbtnEksportuj->click();
        EXPECT_EQ(biezacy(r), QStringLiteral("Nowak"));
        return static_cast<int>(QDialog::Rejected);
    });
    ZamienUruchamianie(poprzednie);
    // The written file is opened with xdg-open.
    EXPECT_EQ(otwarte, QStringList{"xdg-open " + plik});
    EXPECT_EQ(pamiec.plikEksportu, plik);
    dbf::Table eksport;
    eksport.Open(NazwaLokalna(dir.path()), "kontrahenci.dbf");
    QStringList nazwy;
    for (eksport.First(); !eksport.Eof(); eksport.Next())
        nazwy << CzytajTekst(eksport, "NAZWA");
    // Exactly the listed debtors are exported, in the shown remarks order, and the register stays
    // on Nowak.
    EXPECT_EQ(nazwy, (QStringList{"Nowak", "Kot", "kowalczyk"}));
}

// "Drukuj": the list kind dialog offers "Inne" only when the setting says so; the chosen list
// walks the register as shown and leaves it on its row.
TEST_F(TFrmKontrahenciTest, DrukujPrintsTheChosenListOfTheShownRows) {
    // Copies the list templates from the source tree's dist folder next to the table.
    for (const char* wzor : {"Kontrahp.zsk", "Kontraha.zsk", "Kontrahi.zsk"})
        QFile::copy(QStringLiteral(KW_SOURCE_DIR "/dist/") + wzor, dir.filePath(wzor));
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // Printing goes to a PDF, so whether the file exists tells whether anything was printed.
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);
    struct Przypadek {
        bool inne;
        const char* przycisk;
        bool drukuje;
    };
    // The chooser handler reads the current case through this pointer, which the loop sets.
    const Przypadek* p = nullptr;
    modals.on(QStringLiteral("kw::TfrmWyborZestKont"), [&](QDialog& okno) {
        auto& wybor = dynamic_cast<TfrmWyborZestKont&>(okno);
        EXPECT_EQ(wybor.windowTitle(), QStringLiteral("Zestawienie kontrahentów"));
        EXPECT_EQ(wybor.btnInne->isVisibleTo(&wybor), p->inne);
        wybor.findChild<QPushButton*>(QString::fromLatin1(p->przycisk))->click();
        return wybor.result();
    });
    // Cancel prints nothing and each of the other three choices prints. Only the Inne case turns
    // on the setting that shows that button.
    const Przypadek przypadki[] = {{false, "btnAnuluj", false},
                                   {false, "btnPelne", true},
                                   {true, "btnInne", true},
                                   {false, "btnAdresowe", true}};
    for (const Przypadek& przypadek : przypadki) {
        p = &przypadek;
        SCOPED_TRACE(p->przycisk);
        // Removed before every case, so an existing file can only come from that case.
        QFile::remove(pdf);
        ustawienia.InneZestKontrah = p->inne;
        pokaz(QLatin1Char('D'), false, [](TFrmKontrahenci& r) {
            // Row 1 among debtors in remarks order is Kot, and printing must leave it current.
            r.DBGrid1->setCurrentIndex(r.DBGrid1->model()->index(1, 0));
            r.bbtnDrukuj->click();
            EXPECT_EQ(biezacy(r), QStringLiteral("Kot"));
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_EQ(QFile::exists(pdf), p->drukuje);
    }
}

TEST_F(TFrmKontrahenciTest, WydrukKopertyAddressesTheCurrentContractorWithTheSendersMargins) {
    QFile::copy(QStringLiteral(KW_SOURCE_DIR "/dist/koperta.kop"), dir.filePath("koperta.kop"));
    const QString pdf = dir.filePath(QStringLiteral("koperta.pdf"));
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);
    // The margins set here must be unchanged once the envelope is printed.
    ustawienia.MarginesLewy = 17;
    ustawienia.NadLewyMarg = 9;
    modals.on(QStringLiteral("kw::TfrmWyborZestKont"), [](QDialog& okno) {
        // The list chooser's envelope button leads to the envelope dialog.
        dynamic_cast<TfrmWyborZestKont&>(okno).btnKoperta->click();
        return okno.result();
    });
    modals.on(QStringLiteral("kw::TfrmKoperta"), [](QDialog& okno) {
        auto& k = dynamic_cast<TfrmKoperta&>(okno);
        // The first addressee line starts as the current debtor's name, Nowak.
        EXPECT_EQ(k.edtAdresat[0]->text(), QStringLiteral("Nowak"));
        k.BitBtn1->click();
        return k.result();
    });
    pokaz(QLatin1Char('D'), false, [](TFrmKontrahenci& r) {
        r.bbtnDrukuj->click();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(QFile::exists(pdf));
    // The addressee used for the envelope is kept in the settings.
    EXPECT_EQ(ustawienia.Adresat[0], QStringLiteral("Nowak"));
    EXPECT_EQ(ustawienia.MarginesLewy, 17);
}

} // namespace
} // namespace kw::test
