/*
 * Tests the simplified print preview. PodgladPrzel draws a template onto a RecordingCanvas, which
 * keeps every drawing operation for inspection, and TPodgladFrm is the window that shows it. The
 * fixture writes template lines as CP1250 text with CRLF endings to p.wzo in a temporary
 * directory. The tests check how units scale at screen resolution, where the payment code is
 * placed, how the window shows itself and closes, and that a broken template is reported only once
 * however often the window paints.
 */
#include "platform/Cp1250.h"
#include "printing/RecordingCanvas.h"
#include "printing/okna/TPodgladFrm.h"
#include "support/Przelewy.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

namespace kw {
namespace {

class Podglad : public ::testing::Test {
protected:
    test::TempProgramDir dir{false};
    TTransfer przelew;
    Ustawienia u;

    // Each call overwrites p.wzo, so a test holds exactly one template, and returns its full path.
    QString Wzor(const QStringList& linie) {
        QByteArray bajty;
        for (const QString& l : linie)
            bajty += toCp1250(l) + "\r\n";
        dir.write("p.wzo", bajty);
        return dir.file("p.wzo");
    }
};

TEST_F(Podglad, ScreenResolutionMakesSixHundredUnitsOneInchWithoutMargins) {
    u.MarginesLewy = 20;
    RecordingCanvas canvas(96, 96);
    // Six hundred units make one inch: at 96 dpi the line's end at x=600 lands on pixel 96. The
    // left margin of 20 is set, yet the line still starts at 0, so the preview draws without
    // margins.
    PodgladPrzel(Wzor({"LIN,0,0,600,0,SOL,1,BLK"}), canvas, przelew, u);
    const auto linie = canvas.operacje(OperacjaRysowania::Rodzaj::Linia);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].p1, QPoint(0, 0));
    EXPECT_EQ(linie[0].p2, QPoint(96, 0));
}

TEST_F(Podglad, ShowsThePaymentCodeInsideItsSquare) {
    przelew = test::PrzykladowyPrzelew();
    RecordingCanvas canvas(96, 96);
    // The square starts at 600 units (96 px) and is 600 units (96 px) wide, so the code's filled
    // cells must fit inside QRect(96, 0, 96, 96) and together span more than 70 px.
    PodgladPrzel(Wzor({"QRC,600,0,600"}), canvas, przelew, u);
    const auto kody = canvas.operacje(OperacjaRysowania::Rodzaj::Wypelnienie);
    ASSERT_EQ(kody.size(), 1u);
    QRect razem;
    for (const QRect& r : kody[0].prostokaty)
        razem |= r;
    EXPECT_TRUE(QRect(96, 0, 96, 96).contains(razem)) << razem.x() << " " << razem.width();
    EXPECT_GT(razem.width(), 70);
}

TEST_F(Podglad, WindowFillsTheScreenShowsTheTemplateInColourAndClosesOnEsc) {
    // Colour printing is off, yet the test expects red on screen: the preview shows the template's
    // colours regardless.
    u.DrukujKolor = false;
    const QString wzor = Wzor({"REC,0,0,600,600,SOL,12,RED"});
    test::ScriptedModals okna;
    okna.on("kw::TPodgladFrm", [](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Uproszczony podgląd wydruku"));
        EXPECT_TRUE(okno.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(okno.geometry(), okno.screen()->availableGeometry());
        okno.resize(300, 300);
        QImage obraz(300, 300, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        okno.render(&obraz);
        // Half an inch across the top row falls inside the rectangle's 12-unit border, where the
        // RED line is expected as QColor(255, 80, 64).
        EXPECT_EQ(obraz.pixelColor(okno.logicalDpiX() / 2, 0), QColor(255, 80, 64));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &esc);
        // Esc closes the dialog, and the result it leaves is returned as the outcome of the modal
        // run.
        return okno.result();
    });
    PokazPodglad(wzor, przelew, u);
    EXPECT_EQ(okna.count("kw::TPodgladFrm"), 1);
}

TEST_F(Podglad, BrokenTemplateIsReportedOnceAndTheWindowStays) {
    // The third field "x" cannot be read as an integer, which gives the error expected below.
    const QString wzor = Wzor({"LIN,0,0,x,0,SOL,1,BLK"});
    test::ScriptedMessages komunikaty;
    komunikaty.expect("Błąd w pliku formularza \"p.wzo\", wiersz 1, pole 3: \"x\" nie jest "
                      "liczbą całkowitą.",
                      " BŁĄD !");
    TPodgladFrm okno(wzor, przelew, u);
    okno.resize(200, 200);
    QImage obraz(200, 200, QImage::Format_RGB32);
    okno.render(&obraz);
    // Painting twice checks that the error is reported only once, and processEvents lets any
    // queued report appear before the check.
    okno.render(&obraz);
    QCoreApplication::processEvents();
    EXPECT_TRUE(komunikaty.allAnswered());
}

} // namespace
} // namespace kw
