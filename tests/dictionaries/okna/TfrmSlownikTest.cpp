// The dictionary windows through the modal-window and message-box seams.
#include "dictionaries/okna/TfrmKlasBud.h"
#include "dictionaries/okna/TfrmTytulem.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace kw {
namespace {

// These are the namespace-qualified class names that modals.on() and modals.count() match against
// when a window or editor is opened modally.
const QString OknoTytulow = QStringLiteral("kw::TfrmTytulem");
const QString OknoKlasyfikacji = QStringLiteral("kw::TfrmKlasBud");
const QString EdytorTytulu = QStringLiteral("kw::TfrmEditTytulem");
const QString EdytorKlasyfikacji = QStringLiteral("kw::TfrmEditKlasBud");

// The second part defaults to empty, so wpis("Czynsz") equals a stored entry whose second field is
// blank.
WpisSlownika wpis(const char* pierwsze, const char* drugie = "") {
    return {QString::fromUtf8(pierwsze), QString::fromUtf8(drugie)};
}

TfrmSlownik& slownik(QDialog& okno) {
    // An unchecked downcast: it is only used inside handlers registered for the two dictionary
    // window classes, which the tests treat as TfrmSlownik.
    return static_cast<TfrmSlownik&>(okno);
}

QLineEdit* pole(QDialog& okno, const char* nazwa) {
    // Returns null when no box has that object name, and callers dereference it directly, so a
    // renamed box crashes the test.
    return okno.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
}

// The editor's boxes take the entry and OK closes it.
std::function<int(QDialog&)> wpisz(const char* pole1, const char* pole2, WpisSlownika w) {
    // Captures the box names and the entry by value, because the returned handler runs later, when
    // the editor is opened; returning Accepted is the result reported for the editor.
    return [=](QDialog& edytor) {
        pole(edytor, pole1)->setText(w.pierwsze);
        pole(edytor, pole2)->setText(w.drugie);
        return static_cast<int>(QDialog::Accepted);
    };
}

// A plain function, so it can be passed to modals.on() for any window that should simply be
// cancelled.
int odrzuc(QDialog&) {
    return QDialog::Rejected;
}

// "Wybierz" as the user clicks it: the window closes itself with its result.
int wybierz(QDialog& okno) {
    // Clicking the real button lets the window's own handler set its result, and that result is
    // handed back to the modal seam.
    slownik(okno).bbtnWybierz->click();
    return okno.result();
}

void nacisnij(QWidget* w, int klawisz) {
    QKeyEvent event(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Reads the displayed text of column k for every row, in the grid's current row order.
QStringList kolumna(TfrmSlownik& okno, int k) {
    QStringList w;
    const QAbstractItemModel* m = okno.DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        w << m->index(r, k).data().toString();
    return w;
}

class TfrmSlownikTest : public ::testing::Test {
protected:
    // Creates the table file anew in the data folder, appends one record per entry, writing the
    // first part to rodzaj.pola[0] and the second to rodzaj.pola[1], and commits once after the
    // loop; an empty vector leaves a table with only its columns.
    void tabela(const RodzajSlownika& rodzaj, const SchematTabeli& schemat,
                const std::vector<WpisSlownika>& wiersze) {
        dbf::Table::Create(NazwaLokalna(dane), NazwaLokalna(rodzaj.plik), schemat.kolumny);
        dbf::Table t;
        OtworzTabele(t, dane, rodzaj.plik);
        for (const WpisSlownika& w : wiersze) {
            t.Append();
            PiszTekst(t, rodzaj.pola[0], w.pierwsze);
            PiszTekst(t, rodzaj.pola[1], w.drugie);
            t.Post();
        }
        t.Commit();
    }
    void tytuly(const std::vector<WpisSlownika>& wiersze) {
        tabela(SlownikTytulow(), SchematTytulow(), wiersze);
    }
    void klasyfikacje(const std::vector<WpisSlownika>& wiersze) {
        tabela(SlownikKlasyfikacji(), SchematKlasBud(), wiersze);
    }

    test::TempProgramDir dir{false};
    // Members are initialised in declaration order, so dir already exists when this lambda runs
    // and the "Dane" folder is made before any table is written into it.
    QString dane = [this] {
        QDir().mkpath(dir.file(QStringLiteral("Dane")));
        return dir.file(QStringLiteral("Dane"));
    }();
    // modals answers the dictionary windows and editors by class name; boxes answers message boxes
    // in the order their expectations were chained.
    test::ScriptedModals modals;
    test::ScriptedMessages boxes;
};

TEST_F(TfrmSlownikTest, BothWindowsHaveTheirCaptionsColumnsAndCommands) {
    // Both tables are created even when empty, since each window opens its own table.
    tytuly({});
    klasyfikacje({});
    struct Przypadek {
        QString klasa;
        QString tytul;
        QStringList kolumny;
    } przypadki[] = {
        {OknoTytulow,
         QStringLiteral(" Tytuły płatności"),
         {QStringLiteral("Tytułem"), QStringLiteral("  ")}},
        {OknoKlasyfikacji,
         QStringLiteral(" Klasyfikacja budżetowa"),
         {QStringLiteral("Opis"), QStringLiteral("Oznaczenie")}},
    };
    for (const auto& p : przypadki) {
        // p is captured by reference, which holds because the window opens and the handler runs
        // within the same loop pass; returning Rejected closes the window without a choice.
        modals.on(p.klasa, [&](QDialog& okno) {
            TfrmSlownik& s = slownik(okno);
            EXPECT_EQ(okno.windowTitle(), p.tytul);
            EXPECT_EQ(okno.minimumSize(), QSize(700, 460));
            QStringList naglowki;
            for (int k = 0; k < s.DBGrid1->model()->columnCount(); ++k)
                naglowki << s.DBGrid1->model()->headerData(k, Qt::Horizontal).toString();
            EXPECT_EQ(naglowki, p.kolumny);
            EXPECT_EQ(s.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_EQ(s.DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
            QStringList przyciski;
            for (QPushButton* b :
                 {s.bbtnNowy, s.bbtnPopraw, s.bbtnUsun, s.bbtnWybierz, s.bbtnWyjscie})
                przyciski << b->text();
            EXPECT_EQ(przyciski, QStringList({"Nowy", "Popraw", "Usuń", "Wybierz", "Wyjście"}));
            QStringList menu;
            for (QAction* a : s.PopupMenu1->actions())
                menu << a->text();
            EXPECT_EQ(menu, QStringList({"Nowy", "Popraw", "Usuń"}));
            return QDialog::Rejected;
        });
        // true opens the window in selection mode.
        if (p.klasa == OknoTytulow)
            WybierzTytul(true, dane);
        else
            WybierzKlasyfikacje(true, dane);
    }
}

// Active anywhere in the window, so the keys work from the grid and from the buttons alike.
TEST_F(TfrmSlownikTest, TheCommandKeysBelongToTheWindow) {
    tytuly({wpis("Czynsz")});
    modals.on(OknoTytulow, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        struct Klawisz {
            QAction* akcja;
            QKeySequence klawisz;
        } klawisze[] = {{s.Nowy, QKeySequence(Qt::Key_Insert)},
                        {s.Popraw, QKeySequence(Qt::Key_F5)},
                        {s.Usun, QKeySequence(Qt::Key_Delete)},
                        {s.Wybierz, QKeySequence()},
                        {s.Wyjscie, QKeySequence(Qt::Key_Escape)}};
        for (const auto& k : klawisze) {
            EXPECT_EQ(k.akcja->shortcut(), k.klawisz) << k.akcja->text().toStdString();
            EXPECT_EQ(k.akcja->shortcutContext(), Qt::WindowShortcut);
            EXPECT_TRUE(okno.actions().contains(k.akcja));
        }
        // Closing through Wyjscie makes WybierzTytul give no entry.
        s.Wyjscie->trigger();
        return okno.result();
    });
    EXPECT_FALSE(WybierzTytul(true, dane));
}

TEST_F(TfrmSlownikTest, AnEmptyDictionaryGetsItsFirstEntryAndGivesItBack) {
    tytuly({});
    // The editor handler is registered first because Nowy opens the editor from inside the
    // window's own handler, as a nested modal.
    modals.on(EdytorTytulu, [](QDialog& edytor) {
        EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Edycja wpisu - tytułem"));
        EXPECT_EQ(pole(edytor, "edtTytulem1")->maxLength(), 70);
        EXPECT_EQ(pole(edytor, "edtTytulem2")->maxLength(), 70);
        EXPECT_TRUE(pole(edytor, "edtTytulem1")->text().isEmpty());
        return wpisz("edtTytulem1", "edtTytulem2",
                     wpis("Faktura #12/2025", "zamówienie #7"))(edytor);
    });
    modals.on(OknoTytulow, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        EXPECT_FALSE(s.bbtnWybierz->isHidden());
        // With an empty table the three commands are disabled; after Nowy stores the first entry,
        // they are enabled.
        for (QPushButton* b : {s.bbtnPopraw, s.bbtnUsun, s.bbtnWybierz})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        s.Nowy->trigger();
        for (QPushButton* b : {s.bbtnPopraw, s.bbtnUsun, s.bbtnWybierz})
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
        return wybierz(okno);
    });
    EXPECT_EQ(WybierzTytul(true, dane), wpis("Faktura #12/2025", "zamówienie #7"));
}

TEST_F(TfrmSlownikTest, ChoosingByButtonEnterOrDoubleClickGivesTheCurrentEntry) {
    tytuly({wpis("Abonament"), wpis("Czynsz", "za maj")});
    // The three ways of choosing are the button, Return in the grid and the grid's doubleClicked
    // signal emitted directly, without mouse events.
    const std::function<void(TfrmSlownik&)> gesty[] = {
        [](TfrmSlownik& s) { s.bbtnWybierz->click(); },
        [](TfrmSlownik& s) { nacisnij(s.DBGrid1, Qt::Key_Return); },
        [](TfrmSlownik& s) { emit s.DBGrid1->doubleClicked(s.DBGrid1->model()->index(1, 0)); },
    };
    // Each gesture closes one opening of the window, in order.
    for (const auto& gest : gesty)
        modals.on(OknoTytulow, [&gest](QDialog& okno) {
            // Row 1 is selected before each gesture, so all three openings give "Czynsz" / "za
            // maj".
            slownik(okno).DBGrid1->selectRow(1);
            gest(slownik(okno));
            return okno.result();
        });
    for (size_t i = 0; i < std::size(gesty); ++i)
        EXPECT_EQ(WybierzTytul(true, dane), wpis("Czynsz", "za maj")) << i;
    // Three openings confirm that each gesture closed exactly one window.
    EXPECT_EQ(modals.count(OknoTytulow), 3);
}

// Outside selection mode "Wybierz" is hidden and the choosing gestures correct the entry.
TEST_F(TfrmSlownikTest, WithoutSelectionModeEnterCorrectsTheEntry) {
    tytuly({wpis("Abonament"), wpis("Czynsz")});
    modals.on(EdytorTytulu, [](QDialog& edytor) {
        EXPECT_EQ(pole(edytor, "edtTytulem1")->text(), QStringLiteral("Czynsz"));
        return wpisz("edtTytulem1", "edtTytulem2", wpis("Czynsz", "za czerwiec"))(edytor);
    });
    modals.on(OknoTytulow, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        EXPECT_TRUE(s.bbtnWybierz->isHidden());
        s.DBGrid1->selectRow(1);
        // Outside selection mode, Enter on row 1 opens the editor on "Czynsz" instead of choosing
        // it.
        nacisnij(s.DBGrid1, Qt::Key_Enter);
        // The edited second part lands on row 1 in place, and row 0 keeps its empty second part.
        EXPECT_EQ(kolumna(s, 1), QStringList({"", "za czerwiec"}));
        s.Wyjscie->trigger();
        return okno.result();
    });
    EXPECT_FALSE(WybierzTytul(false, dane));
}

TEST_F(TfrmSlownikTest, DeletingAsksAndTheLastDeletionDisablesTheCommands) {
    tytuly({wpis("Czynsz")});
    // The first answer, Nie, keeps the entry, and the second, Tak, deletes it; the button and the
    // action ask the same question.
    boxes
        .expect(QStringLiteral("Czy chcesz usunąć zaznaczony wpis"),
                QStringLiteral("Kasowanie wpisu"), Odpowiedz::Nie)
        .expect(QStringLiteral("Czy chcesz usunąć zaznaczony wpis"),
                QStringLiteral("Kasowanie wpisu"), Odpowiedz::Tak);
    modals.on(OknoTytulow, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        s.bbtnUsun->click();
        EXPECT_EQ(kolumna(s, 0), QStringList({"Czynsz"}));
        s.Usun->trigger();
        EXPECT_TRUE(kolumna(s, 0).isEmpty());
        // Once the last entry is deleted, the commands are disabled again, as for an empty
        // dictionary.
        for (QPushButton* b : {s.bbtnPopraw, s.bbtnUsun, s.bbtnWybierz})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        return QDialog::Rejected;
    });
    WybierzTytul(true, dane);
}

TEST_F(TfrmSlownikTest, ALetterInTheGridMovesToTheFirstEntryWithThatCapital) {
    tytuly({wpis("Abonament"), wpis("Kaucja"), wpis("Kaucja", "zwrot"), wpis("Rata")});
    modals.on(OknoTytulow, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        // K lands on row 1, the first "Kaucja", not on row 2, which also starts with K.
        nacisnij(s.DBGrid1, Qt::Key_K);
        EXPECT_EQ(s.DBGrid1->currentIndex().row(), 1);
        // No entry starts with Z, so the cursor goes to the last row, 3.
        nacisnij(s.DBGrid1, Qt::Key_Z); // none: the end of the list
        EXPECT_EQ(s.DBGrid1->currentIndex().row(), 3);
        // From the last row, K goes back to row 1, so the choice is "Kaucja" with an empty second
        // part.
        nacisnij(s.DBGrid1, Qt::Key_K);
        return wybierz(okno);
    });
    EXPECT_EQ(WybierzTytul(true, dane), wpis("Kaucja"));
}

TEST_F(TfrmSlownikTest, TheClassificationGivesItsCodeFromItsOwnEditor) {
    klasyfikacje({wpis("dz. 756 rozdz. 75616 § 0310", "Podatek od nieruchomości")});
    modals.on(EdytorKlasyfikacji, [](QDialog& edytor) {
        EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Edycja wpisu - klasyfikacja budżetowa"));
        // The code box holds 30 characters and the description box 70; wpisz puts the code "§
        // 0410" into edtOznaczenie.
        EXPECT_EQ(pole(edytor, "edtOznaczenie")->maxLength(), 30);
        EXPECT_EQ(pole(edytor, "edtOpis")->maxLength(), 70);
        return wpisz("edtOznaczenie", "edtOpis", wpis("§ 0410", "Opłata skarbowa"))(edytor);
    });
    modals.on(OknoKlasyfikacji, [](QDialog& okno) {
        TfrmSlownik& s = slownik(okno);
        s.Nowy->trigger();
        // The grid lists the new entry first, ahead of the existing one, and makes it current.
        EXPECT_EQ(kolumna(s, 0), QStringList({"Opłata skarbowa", "Podatek od nieruchomości"}));
        EXPECT_EQ(s.DBGrid1->currentIndex().row(), 0);
        s.DBGrid1->selectRow(1);
        // Row 1 is the original entry, and the window gives back only its code as a QString.
        return wybierz(okno);
    });
    EXPECT_EQ(WybierzKlasyfikacje(true, dane), QStringLiteral("dz. 756 rozdz. 75616 § 0310"));
}

TEST_F(TfrmSlownikTest, CancellingGivesNothing) {
    tytuly({wpis("Czynsz")});
    klasyfikacje({wpis("0310", "Podatek od nieruchomości")});
    // on() returns the seam itself, so both handlers can be chained.
    modals.on(OknoTytulow, odrzuc).on(OknoKlasyfikacji, odrzuc);
    EXPECT_FALSE(WybierzTytul(true, dane));
    // A cancelled classification gives an empty string, where a cancelled title gives no entry.
    EXPECT_TRUE(WybierzKlasyfikacje(true, dane).isEmpty());
}

// The index is made when missing; another user holding the table then stops the window from
// opening, with the engine's message.
TEST_F(TfrmSlownikTest, ATableThatCannotBeOpenedIsReportedAndNoWindowOpens) {
    tytuly({wpis("Czynsz")});
    // inny stays open until the end of the test, so the table is held during the whole
    // WybierzTytul call.
    dbf::Table inny;
    OtworzTabele(inny, dane, PlikTabeli::Tytuly);
    boxes.expectAny(QStringLiteral(" BŁĄD !"));
    EXPECT_FALSE(WybierzTytul(true, dane));
    EXPECT_EQ(modals.count(OknoTytulow), 0);
}

} // namespace
} // namespace kw
