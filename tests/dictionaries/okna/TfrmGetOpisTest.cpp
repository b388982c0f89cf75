/*
 * Tests the description-picking dialog TfrmGetOpis by filling it with three lines and driving its
 * list "lbLista" with synthetic key and mouse events. The events go straight to the list through
 * QApplication::sendEvent, so no event loop has to run. The fixture builds the dialog and finds
 * the list, and each test shows the window, sends its events, then reads result(), visibility and
 * WybranaLinia(). Enter, Return and a double click are expected to accept with the current line,
 * Escape to reject and hide, and any other key to reach the list's own navigation.
 */
#include "dictionaries/okna/TfrmGetOpis.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace kw {
namespace {

class TfrmGetOpisTest : public ::testing::Test {
protected:
    TfrmGetOpisTest() {
        // The middle line is an empty QString, yet the first test expects three rows, so an empty
        // line is still shown as a row.
        okno.UstawLinie({QStringLiteral("S - składka"), QString(), QStringLiteral("M - więcej")});
        // findChild returns null when no child has this object name; only the first test asserts
        // the pointer before it is used.
        lista = okno.findChild<QListWidget*>(QStringLiteral("lbLista"));
    }

    void nacisnij(int klawisz) {
        // Only a key press is sent, with no release, and it goes to the list itself, as if the
        // list had focus.
        QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier);
        QApplication::sendEvent(lista, &wcisniety);
    }

    void kliknijDwaRazy(int wiersz) {
        // Item views take mouse input on their viewport, so the point is the centre of the row's
        // rectangle in viewport coordinates, mapped to global coordinates for the event.
        const QPoint gdzie = lista->visualItemRect(lista->item(wiersz)).center();
        const QPointF punkt(gdzie);
        const QPointF globalny(lista->viewport()->mapToGlobal(gdzie));
        QMouseEvent nacisk(QEvent::MouseButtonPress, punkt, globalny, Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lista->viewport(), &nacisk);
        // The release carries Qt::NoButton as its button state because no button is held after it.
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, punkt, globalny, Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lista->viewport(), &puszczenie);
        // Press, release and then double click follow the order of a real double click, which the
        // list needs before it reacts to the double click.
        QMouseEvent podwojny(QEvent::MouseButtonDblClick, punkt, globalny, Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lista->viewport(), &podwojny);
    }

    TfrmGetOpis okno;
    QListWidget* lista = nullptr;
};

TEST_F(TfrmGetOpisTest, ShowsTheLinesInCourierWithNoneSelected) {
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Informacja"));
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(lista->font().pixelSize(), 13);
    // Before any accept the chosen line is empty.
    EXPECT_TRUE(okno.WybranaLinia().isEmpty());
}

TEST_F(TfrmGetOpisTest, EnterTakesTheSelectedLine) {
    okno.show();
    lista->setCurrentRow(2);
    nacisnij(Qt::Key_Return);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.WybranaLinia(), QStringLiteral("M - więcej"));
}

TEST_F(TfrmGetOpisTest, EnterWithNothingSelectedGivesAnEmptyLine) {
    okno.show();
    // Key_Enter is the keypad key and Return the main one; with no current row the dialog still
    // accepts and gives an empty line.
    nacisnij(Qt::Key_Enter);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_TRUE(okno.WybranaLinia().isEmpty());
}

TEST_F(TfrmGetOpisTest, EscCancels) {
    okno.show();
    lista->setCurrentRow(0);
    nacisnij(Qt::Key_Escape);
    EXPECT_EQ(okno.result(), QDialog::Rejected);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(TfrmGetOpisTest, DoubleClickTakesTheLineLikeEnter) {
    okno.show();
    kliknijDwaRazy(0);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.WybranaLinia(), QStringLiteral("S - składka"));
}

TEST_F(TfrmGetOpisTest, OtherKeysMoveInTheList) {
    okno.show();
    lista->setCurrentRow(0);
    // Down moves from row 0 to row 1 and leaves the window open, so the dialog lets keys other
    // than Enter and Escape through to the list.
    nacisnij(Qt::Key_Down);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(lista->currentRow(), 1);
}

} // namespace
} // namespace kw
