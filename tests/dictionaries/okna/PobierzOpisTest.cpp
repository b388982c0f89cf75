/*
 * Tests the window that lists the lines of a Windows-1250 text file from the program folder and
 * returns the chosen line. It also tests KodZOpisu and WybierzKodDoPola, which cut a code out of a
 * line and put it into a field. The window is never really shown. ScriptedModals runs the function
 * registered for the dialog's object name and takes its return value as the dialog result. The
 * list is found by its object name.
 */
#include "dictionaries/okna/PobierzOpis.h"

#include "platform/Cp1250.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Okno = QStringLiteral("kw::TfrmGetOpis");

QListWidget* listaOkna(QDialog& okno) {
    return okno.findChild<QListWidget*>(QStringLiteral("lbLista"));
}

// Picks a row of the list and closes the window with OK.
std::function<int(QDialog&)> wybierz(int wiersz) {
    return [wiersz](QDialog& okno) {
        // The current row set before accepting is what the window reads back as the choice.
        listaOkna(okno)->setCurrentRow(wiersz);
        return static_cast<int>(QDialog::Accepted);
    };
}

int anuluj(QDialog&) {
    return QDialog::Rejected;
}

class PobierzOpisTest : public ::testing::Test {
protected:
    // Files are written the way they ship: UTF-8 text converted to Windows-1250 bytes.
    void zapisz(const QString& plik, const char* utf8) {
        dir.write(plik, toCp1250(QString::fromUtf8(utf8)));
    }

    test::TempProgramDir dir{false};
    test::ScriptedModals modals;
};

TEST_F(PobierzOpisTest, ReturnsTheChosenLineWhole) {
    zapisz(QStringLiteral("typwpla.txt"), "S - składka za miesiąc\r\nM - dłużej\r\n");
    QStringList pokazane;
    modals.on(Okno, [&](QDialog& okno) {
        for (int i = 0; i < listaOkna(okno)->count(); ++i)
            pokazane << listaOkna(okno)->item(i)->text();
        return wybierz(1)(okno);
    });
    // The whole line is returned, description included, and not just its code.
    EXPECT_EQ(PobierzOpis(dir.path(), QStringLiteral("typwpla.txt")), QStringLiteral("M - dłużej"));
    EXPECT_EQ(pokazane, QStringList({QStringLiteral("S - składka za miesiąc"),
                                     QStringLiteral("M - dłużej")}));
}

TEST_F(PobierzOpisTest, FindsTheFileWhateverTheCaseOfItsName) {
    zapisz(QStringLiteral("SYMBOL.TXT"), "VAT7\r\n");
    modals.on(Okno, wybierz(0));
    // Written in capitals, requested in mixed case.
    EXPECT_EQ(PobierzOpis(dir.path(), QStringLiteral("Symbol.txt")), QStringLiteral("VAT7"));
}

TEST_F(PobierzOpisTest, MissingFileShowsAnEmptyListAndCancelGivesNothing) {
    int wierszy = -1;
    modals.on(Okno, [&](QDialog& okno) {
        wierszy = listaOkna(okno)->count();
        return anuluj(okno);
    });
    // A missing file is not an error: the window opens with no rows, and cancelling gives an empty
    // string.
    EXPECT_TRUE(PobierzOpis(dir.path(), QStringLiteral("NrDecy.txt")).isEmpty());
    EXPECT_EQ(wierszy, 0);
}

TEST_F(PobierzOpisTest, EmptyLinesAreEntriesToo) {
    // The blank middle line is a row of its own and a bare LF also ends a line, so PIT4R is row 2
    // of three.
    zapisz(QStringLiteral("Symbol.txt"), "VAT7\r\n\r\nPIT4R\n");
    int wierszy = -1;
    modals.on(Okno, [&](QDialog& okno) {
        wierszy = listaOkna(okno)->count();
        return wybierz(2)(okno);
    });
    EXPECT_EQ(PobierzOpis(dir.path(), QStringLiteral("Symbol.txt")), QStringLiteral("PIT4R"));
    EXPECT_EQ(wierszy, 3);
}

TEST_F(PobierzOpisTest, HourglassWhileOpenRestoredAfter) {
    Qt::CursorShape wTrakcie = Qt::ArrowCursor;
    modals.on(Okno, [&](QDialog& okno) {
        if (QApplication::overrideCursor() != nullptr)
            wTrakcie = QApplication::overrideCursor()->shape();
        return anuluj(okno);
    });
    // The wait cursor is on while the window is open and gone once it closes, here after a cancel.
    PobierzOpis(dir.path(), QStringLiteral("Okres.txt"));
    EXPECT_EQ(wTrakcie, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(KodZOpisu, CutsToTheFieldBeforeTrimming) {
    struct Przypadek {
        const char* linia;
        int dlugosc;
        const char* kod;
    } przypadki[] = {
        {"1 - dowód osobisty", 1, "1"}, {" 1 - dowód osobisty", 1, ""},
        {"01 - deklaracja", 2, "01"},   {"26M03   - marzec 2026", 7, "26M03"},
        {"VAT7 - VAT", 7, "VAT7 -"},    {"123456789012345678 opis", 15, "123456789012345"},
        {"  ABC  ", 21, "ABC"},         {"", 7, ""},
    };
    // The line is cut to the field length before trimming. So a leading space in a one-character
    // field leaves an empty code, and a 7-character cut of VAT7 - VAT keeps the dash.
    for (const auto& p : przypadki)
        EXPECT_EQ(KodZOpisu(QString::fromUtf8(p.linia), p.dlugosc).toStdString(), p.kod) << p.linia;
}

class WybierzKodDoPolaTest : public PobierzOpisTest {
protected:
    WybierzKodDoPolaTest() {
        // Row 1 starts with a space, so its one-character code is blank, and row 2 is empty.
        zapisz(QStringLiteral("typdrug.txt"), "R - REGON\r\n P - PESEL\r\n\r\n");
        pole.setText(QStringLiteral("X"));
    }
    QLineEdit pole;
};

TEST_F(WybierzKodDoPolaTest, TakesTheCodeOfTheChosenLine) {
    modals.on(Okno, wybierz(0));
    WybierzKodDoPola(pole, dir.path(), QStringLiteral("typdrug.txt"), 1);
    EXPECT_EQ(pole.text(), QStringLiteral("R"));
}

TEST_F(WybierzKodDoPolaTest, BlankCodeOrCancelKeepsTheField) {
    // Three scripted answers in order: the blank-code row, the empty row, then cancel; none of
    // them changes the field.
    modals.on(Okno, wybierz(1)).on(Okno, wybierz(2)).on(Okno, anuluj);
    for (int i = 0; i < 3; ++i) {
        WybierzKodDoPola(pole, dir.path(), QStringLiteral("typdrug.txt"), 1);
        EXPECT_EQ(pole.text(), QStringLiteral("X")) << i;
    }
    // The window opened each of the three times, so the field was kept by the choice and not by
    // skipping the window.
    EXPECT_EQ(modals.count(Okno), 3);
}

} // namespace
} // namespace kw
