// From the filled window through "&Drukuj" and the print dialog to the PDF page, the history
// row and back into the window with "poprzedni".
#include "DrukFixture.h"

#include "platform/TextFile.h"
#include "printing/ObrazStrony.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kw::test {
namespace {

// Template coordinates are in 600ths of an inch, so every value is scaled by Dpi/600.
constexpr int Dpi = 100;

// One transfer kind: its template, its transfer, the RODZAJ code expected in history and the
// TYP_WYDRUK value stored there.
struct Rodzaj {
    const char* nazwa;
    QString wzor;
    TTransfer przelew;
    QString kod;
    QString zapisanyRodzaj;
};

TTransfer przelewRodzaju(const QString& rodzaj, const QString& wierzyciel) {
    TTransfer t = PrzelewZDanymiZUSIPodatku(rodzaj);
    t.NAZWAW1 = wierzyciel;
    return t;
}

// Where the field `kod` is written on the page, in pixels at `Dpi`: from the first TXT line
// of the template that prints it.
QRect PoleWzoru(const QString& wzor, const QString& kod) {
    for (const QString& linia : CzytajLinie(wzor).value_or(QStringList())) {
        const QStringList p = linia.split(QLatin1Char(','));
        // p[1] and p[2] are the start x and y, p[3] times p[5] the width, and p[10] the field
        // code; the box reaches 120 units above and below y. For example, x=600, y=1200, p[3]=60
        // and p[5]=10 give (100,180)-(200,220) at 100 dpi.
        if (p.size() > 10 && p[0] == QLatin1String("TXT") && p[10] == kod) {
            const int x = p[1].toInt(), y = p[2].toInt(), krok = p[3].toInt(), ile = p[5].toInt();
            return QRect(QPoint(x * Dpi / 600, (y - 120) * Dpi / 600),
                         QPoint((x + krok * ile) * Dpi / 600, (y + 120) * Dpi / 600));
        }
    }
    // The result is empty when the file can't be read or no TXT line prints the code; the caller
    // asserts that it is not empty.
    return {};
}

bool Czarny(QRgb c) {
    // All three channels must be under 110, so the red print of the form itself is never counted
    // as ink.
    return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110;
}

// The box around the black (not red) pixels of the region.
QRect Atrament(const QImage& obraz, const QRect& obszar) {
    // Uniting an empty QRect with a pixel gives that pixel, so the box starts at the first black
    // pixel found. The loops stop at the image's edges.
    QRect wynik;
    for (int y = obszar.top(); y <= obszar.bottom() && y < obraz.height(); ++y)
        for (int x = obszar.left(); x <= obszar.right() && x < obraz.width(); ++x)
            if (Czarny(obraz.pixel(x, y)))
                wynik |= QRect(x, y, 1, 1);
    return wynik;
}

class EndToEndTest : public DrukFixture {
protected:
    // The payee and the amount stand where the renderer's own page image puts them.
    void sprawdzStrone(const Rodzaj& r) {
        const QImage strona = Rasteryzuj(pdf, Dpi);
        ASSERT_FALSE(strona.isNull());
        EXPECT_GT(strona.width(), strona.height()); // a four-form page is landscape
        Ustawienia u = okno->ustawienia();
        const TTransfer przelew = okno->Przelew();
        // The reference image comes from the renderer, using the window's own transfer, settings
        // and configuration file. Positions are therefore checked against the renderer, not
        // against fixed numbers.
        const auto obrazy =
            RysujObrazyStron(dir.file(r.wzor), ZrodloWydruku{przelew, u, okno->PlikKonfiguracji()});
        ASSERT_FALSE(obrazy.empty());
        for (const char* kod : {"WNN", "KWZ"}) {
            const QRect pole = PoleWzoru(dir.file(r.wzor), QString::fromLatin1(kod));
            ASSERT_FALSE(pole.isEmpty()) << kod;
            const QRect naPapierze = Atrament(strona, pole);
            const QRect wzorcowy = Atrament(obrazy.front(), pole);
            ASSERT_FALSE(naPapierze.isEmpty()) << kod << " is not on the printed page";
            ASSERT_FALSE(wzorcowy.isEmpty()) << kod;
            // The tolerance is 3 pixels at 100 dpi for the position. For the width it is an eighth
            // of the width plus 3, since the rasterised PDF and the renderer's image may draw text
            // at slightly different widths.
            EXPECT_NEAR(naPapierze.left(), wzorcowy.left(), 3) << kod;
            EXPECT_NEAR(naPapierze.top(), wzorcowy.top(), 3) << kod;
            EXPECT_NEAR(naPapierze.width(), wzorcowy.width(), naPapierze.width() / 8 + 3) << kod;
        }
    }

    // The expected row has today's date in DATA, the sample amount as 1234.56 and the payment date
    // 20261210. Every ZUS and tax column is empty unless the stored kind is WZP.
    static Wiersz oczekiwanyWiersz(const Rodzaj& r) {
        const TTransfer& t = r.przelew;
        Wiersz w{
            {"RODZAJ", r.kod},
            {"DATA", QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))},
            {"NAZWAD1", t.NAZWAD1},
            {"NAZWAD2", t.NAZWAD2},
            {"ADRESD", t.ADRESD},
            {"BANKD", t.BANKD},
            {"KONTOD", t.KONTOD},
            {"NAZWAW1", t.NAZWAW1},
            {"NAZWAW2", t.NAZWAW2},
            {"ADRESW", t.ADRESW},
            {"BANKW", t.BANKW},
            {"KONTOW", t.KONTOW},
            {"KWOTA", QStringLiteral("1234.56")},
            {"WALUTA", QStringLiteral("PLN")},
            {"DATAP", QStringLiteral("20261210")},
            {"TYTULEM1", t.TYTULEM1},
            {"TYTULEM2", t.TYTULEM2},
            {"NIPD", t.NIPD},
            {"TYP_WYDRUK", r.zapisanyRodzaj},
        };
        for (const char* pole :
             {"NAZWADSKR1", "NAZWADSKR2", "TYP_IDENTD", "IDENTYFIKD", "TYP_WPLATY", "NRDEKLARA",
              "OKRES", "SYMB_FORM", "IDENT_ZOBO", "NR_DECYZJI", "DEKLARACJA"})
            w[pole] = QString();
        // Only the tax kind keeps its identifier columns. A ZUS transfer printed as general is
        // stored as WZO, so its ZUS columns stay empty.
        if (r.zapisanyRodzaj == QLatin1String("WZP")) {
            w["TYP_IDENTD"] = QStringLiteral("N");
            w["IDENTYFIKD"] = t.IDENTYFIKD_PODAT;
            w["OKRES"] = t.OKRES;
            w["SYMB_FORM"] = t.SYMB_FORM;
            w["IDENT_ZOBO"] = t.IDENT_ZOBO;
        }
        return w;
    }
};

TEST_F(EndToEndTest, EachKindFromTheWindowToPaperToHistoryAndBack) {
    // The ZUS transfer uses the general template, so its row expects code P4 and kind WZO, just
    // like the general one.
    const Rodzaj rodzaje[] = {
        {"general", WzorOgolny4,
         przelewRodzaju(QStringLiteral("WZO"), QStringLiteral("ZAKŁAD ENERGETYCZNY")),
         QStringLiteral("P4"), QStringLiteral("WZO")},
        {"ZUS", WzorOgolny4, przelewRodzaju(QStringLiteral("WZZ"), QStringLiteral("ZUS")),
         QStringLiteral("P4"), QStringLiteral("WZO")},
        {"tax", WzorPodatku4,
         przelewRodzaju(QStringLiteral("WZP"), QStringLiteral("URZĄD SKARBOWY")),
         QStringLiteral("US"), QStringLiteral("WZP")},
    };
    for (const Rodzaj& r : rodzaje) {
        SCOPED_TRACE(r.nazwa);
        okno->UstawPrzelew(r.przelew);
        drukujZ(r.wzor);
        okno->bbtnDrukuj->click();
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);
        sprawdzStrone(r);
        QFile::remove(pdf);
        const auto h = historia();
        ASSERT_FALSE(h.empty());
        EXPECT_EQ(h.back(), oczekiwanyWiersz(r));
    }

    // Printing leaves the history position on the newest row. The first Prior loads the ZUS row
    // and the second loads the general one; the two Next clicks then walk forward to the tax row.
    okno->UstawPrzelew(TTransfer{});
    okno->sbPrior->click();
    okno->sbPrior->click();
    TTransfer p = okno->Przelew();
    EXPECT_EQ(p.NAZWAW1, QStringLiteral("ZAKŁAD ENERGETYCZNY"));
    EXPECT_EQ(p.NAZWAD2, QStringLiteral("Usługi Remontowe"));
    EXPECT_EQ(p.KONTOD, KontoDluznika());
    EXPECT_EQ(p.KONTOW, KontoWierzyciela());
    EXPECT_EQ(p.KWOTA, Kwota::zGroszy(123456));
    EXPECT_EQ(p.TYTULEM2, QStringLiteral("za energię"));
    okno->sbNext->click();
    okno->sbNext->click();
    p = okno->Przelew();
    EXPECT_EQ(p.NAZWAW1, QStringLiteral("URZĄD SKARBOWY"));
    EXPECT_EQ(p.TYP_WYDRUK, QStringLiteral("WZP"));
    EXPECT_EQ(p.SYMB_FORM, QStringLiteral("VAT7"));
}

} // namespace
} // namespace kw::test
