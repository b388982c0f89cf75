// The payment code drawn by the QRC command on every surface, and read back by a scanner.
#include "przelew/zasady/KodQR.h"
#include "printing/BladWzoru.h"
#include "printing/InterpreterWzoru.h"
#include "printing/ObrazStrony.h"
#include "printing/RecordingCanvas.h"
#include "printing/SymbolQR.h"
#include "printing/WydrukPdf.h"
#include "support/Przelewy.h"
#include "support/TempDir.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace kw {
namespace {

using Rodzaj = OperacjaRysowania::Rodzaj;

// Payment text supplied to QRC through the QRT field; tests compare the drawn symbol against
// SymbolQR built from it.
const QString TekstKodu = QStringLiteral("|PL|61109010140000071219812874|001200|Jan|FV 1|||");

struct Przebieg {
    Ustawienia u;
    // The canvas is 600 dpi across and 300 down, so a square comes out half as tall in pixels as
    // it is wide.
    RecordingCanvas canvas{600, 300};
    QString tekst = TekstKodu;

    std::vector<OperacjaRysowania> Wykonaj(const QStringList& linie) {
        // Only QRT has a value, so QRC draws from it and every other field is empty.
        const WartosciPol wartosci = [this](const QString& kod) {
            return kod == QLatin1String("QRT") ? tekst : QString();
        };
        InterpreterWzoru(canvas, u, PolitykaWzoru::Wydruk(), wartosci, QStringLiteral("q.wzo"))
            .Wykonaj(linie);
        // Returns just the fill operations, which is where the symbol's dark modules are recorded.
        return canvas.operacje(Rodzaj::Wypelnienie);
    }
};

// Module edges are rounded one by one: on 600 × 300 dpi a square of 600 units is 600 × 300
// pixels, the quiet zone of four modules stays white and the finder's top row starts after it.
TEST(KodQRWzoru, FillsTheSquareWithTheSymbolAfterTheQuietZone) {
    Przebieg p;
    // MarginesLewy of 10 adds 10 × 600 / 25.4 ≈ 236 pixels across, and a y of 1200 becomes 600
    // pixels at 300 dpi.
    p.u.MarginesLewy = 10;
    const auto wypelnienia = p.Wykonaj({"QRC,600,1200,600"});
    ASSERT_EQ(wypelnienia.size(), 1u);
    const int n = SymbolQR(TekstKodu).bokZeStrefaCiszy();
    // Each module edge k of n is rounded on its own, so neighbouring modules share edges with no
    // gap, though their widths may differ by a pixel.
    const auto krawedzX = [n](int k) { return 236 + 600 + qRound(k * 600.0 / n); };
    const auto krawedzY = [n](int k) { return 600 + qRound(k * 300.0 / n); };
    const OperacjaRysowania& op = wypelnienia.front();
    EXPECT_EQ(op.kolor, QColor(Qt::black));
    // The first rectangle is the finder's top row: modules 4 to 11, one module high.
    EXPECT_EQ(op.prostokaty.front(),
              QRect(QPoint(krawedzX(4), krawedzY(4)), QPoint(krawedzX(11) - 1, krawedzY(5) - 1)));
    QRect razem;
    for (const QRect& r : op.prostokaty)
        razem |= r;
    // Taken together, the dark modules stay inside the four-module quiet zone on every side.
    EXPECT_EQ(razem, QRect(QPoint(krawedzX(4), krawedzY(4)),
                           QPoint(krawedzX(n - 4) - 1, krawedzY(n - 4) - 1)));
}

TEST(KodQRWzoru, DrawsNothingWhenSwitchedOffOrWithoutText) {
    Przebieg wylaczony;
    wylaczony.u.DrukujKodQR = false;
    // Nothing is drawn when DrukujKodQR is off, when QRT is empty, or when the side is zero or
    // negative; lower-case qrc is accepted too.
    EXPECT_TRUE(wylaczony.Wykonaj({"QRC,0,0,600"}).empty());
    Przebieg bezTekstu;
    bezTekstu.tekst.clear();
    EXPECT_TRUE(bezTekstu.Wykonaj({"qrc,0,0,600", "QRC,0,0,0"}).empty());
    Przebieg zeroweBoki;
    EXPECT_TRUE(zeroweBoki.Wykonaj({"QRC,0,0,0", "QRC,0,0,-600"}).empty());
}

TEST(KodQRWzoru, FollowsTheBlockShiftAndRefusesAWrongNumber) {
    Przebieg p;
    p.u.MniejszyOdstepBR = true;
    const auto wypelnienia = p.Wykonaj({"QRC,0,0,600", "N_B", "QRC,0,0,600"});
    ASSERT_EQ(wypelnienia.size(), 2u);
    // With MniejszyOdstepBR, N_B moves the second code 35 units down: 35 × 300 / 600 = 17.5, which
    // rounds to 18 pixels.
    EXPECT_EQ(wypelnienia[1].prostokaty.front().top() - wypelnienia[0].prostokaty.front().top(),
              qRound(35 * 300 / 600.0));
    Przebieg zly;
    // A space inside the number means it is not an integer, so the line throws BladWzoru.
    EXPECT_THROW(zly.Wykonaj({"QRC,0,0,6 00"}), BladWzoru);
}

// What a scanner reads from what the user gets.
class KodQRSkaner : public ::testing::Test {
protected:
    // Temporary directory for the pictures handed to the scanner.
    test::TempProgramDir dir{false};

    // Every symbol zbarimg finds in the picture, as UTF-8 text.
    QStringList Odczytaj(const QString& obraz) {
        QProcess zbar;
        // --raw prints each symbol's data alone on its own line; the call waits up to 60 seconds.
        zbar.start(QStringLiteral("zbarimg"), {"--nodbus", "--quiet", "--raw", obraz});
        EXPECT_TRUE(zbar.waitForFinished(60000));
        return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QString Wzor(const char* nazwa) {
        // Templates are taken from the dist folder of the source tree.
        return QDir(QStringLiteral(KW_SOURCE_DIR "/dist")).filePath(QString::fromUtf8(nazwa));
    }
};

struct Przypadek {
    const char* nazwa;
    QString odbiorca1, odbiorca2, tytul1, tytul2;
    Kwota kwota;
};

// The cases cover Polish letters, long two-line names and titles, and the amounts 12,00, 9 999,99
// and 0,01, all given in grosze.
const Przypadek Przypadki[] = {
    {"short", "Jan Nowak", "", "FV 1/2026", "", Kwota::zGroszy(1200)},
    {"Polish letters, long name and title, largest amount", "Zakład Usług Różnych", "Spółka z o.o.",
     "Składka za październik", "i listopad 2026 rok", Kwota::zGroszy(999999)},
    {"only Polish letters", "ŻÓŁĆĘŚĄŹŃżółćęśąźńąą", "", "ŻÓŁĆĘŚĄŹŃżółćęśąźńąąŻÓŁĆĘŚĄŹŃżó", "",
     Kwota::zGroszy(1)},
};

TTransfer PrzelewZ(const Przypadek& p) {
    // Starts from a sample transfer and overrides only the name lines, title lines and amount.
    TTransfer t = test::PrzykladowyPrzelew();
    t.NAZWAW1 = p.odbiorca1;
    t.NAZWAW2 = p.odbiorca2;
    t.TYTULEM1 = p.tytul1;
    t.TYTULEM2 = p.tytul2;
    t.KWOTA = p.kwota;
    return t;
}

TEST_F(KodQRSkaner, ReadsTheTextFromThePageImageOfTheOneFormTemplate) {
    for (const Przypadek& p : Przypadki) {
        const TTransfer t = PrzelewZ(p);
        Ustawienia u;
        const QImage strona =
            RysujObrazyStron(Wzor("Przelew ogólny - 1 formularz.wzo"), {t, u, QString()}).at(0);
        ASSERT_TRUE(strona.save(dir.file("s.png")));
        // The page must hold exactly one symbol, and its text must equal TrescKoduQR of the same
        // transfer.
        EXPECT_EQ(Odczytaj(dir.file("s.png")), QStringList{TrescKoduQR(t)}) << p.nazwa;
    }
}

// Each form of a four-form page carries its code; printed at 300 dpi a scanner reads all four.
TEST_F(KodQRSkaner, ReadsEveryFormOfTheFourFormPagesAsPrinted) {
    const TTransfer t = PrzelewZ(Przypadki[1]);
    for (const char* wzor :
         {"Przelew ogólny BR - 4 na stronie A4.wzo", "Przelew ZUS BR - 4 na stronie A4.wzz",
          "Przelew do urzędu skarbowego BR - 4 na stronie A4.wzp"}) {
        Ustawienia u;
        DrukujDoPdf(Wzor(wzor), {t, u, QString()}, dir.file("s.pdf"));
        QProcess pdftoppm;
        // With -singlefile, the first page is written as s.png with no page number, and Odczytaj
        // then reads that file.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {"-r", "300", "-png", "-singlefile", dir.file("s.pdf"), dir.file("s")});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000));
        // Four identical symbols are expected, one for each form.
        EXPECT_EQ(Odczytaj(dir.file("s.png")), QStringList(4, TrescKoduQR(t))) << wzor;
    }
}

} // namespace
} // namespace kw
