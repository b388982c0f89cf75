/*
 * Tests drawing transfer templates into page images and exporting them as GIF or PDF files.
 * RysujObrazyStron turns a template and a ZrodloWydruku into one QImage per page, either returned
 * as a list or passed to a callback with the page number. ZapiszGif and KodujGif encode a single
 * image. ZapiszPrzelewDoPliku runs the whole save flow: it asks for a file through the Pytania of
 * a UczestnikWydruku and reports through message boxes. The fixture writes each template into a
 * temporary program folder, and every save test lists its expected messages in the order they must
 * appear.
 */
#include "printing/ObrazStrony.h"
#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/EksportGif.h"
#include "printing/SekwencjaWydruku.h"
#include "printing/ZapisGif.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace kw {
namespace {

using test::ScriptedQuestions;
using test::TempProgramDir;

const QString Sukces = QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie.");
const QString Informacja = QStringLiteral(" INFORMACJA");
const QString Linia = QStringLiteral("LIN,0,0,600,0,SOL,6,BLK");

// Stands in for the printing participant. It always offers the one template it was built with,
// accepts the dot-matrix printer setup, and counts PoWydruku calls so a test can tell whether the
// save was reported as done.
class Uczestnik : public UczestnikWydruku {
public:
    Uczestnik(Pytania& pytania, QString wzor) : pytania_(pytania), wzor_(std::move(wzor)) {}
    Pytania& pytania() override { return pytania_; }
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku&) override {
        // The save flow is expected to ask for the general template kind only.
        EXPECT_EQ(rodzaj, QStringLiteral("@WZO"));
        return wzor_;
    }
    bool UstawDrukarkeIglowa(Ustawienia&) override { return true; }
    void PoWydruku(const OpcjeWydruku&) override { ++poWydruku; }
    int poWydruku = 0;

private:
    Pytania& pytania_;
    QString wzor_;
};

class ObrazStrony : public ::testing::Test {
protected:
    TempProgramDir dir{false};
    TTransfer przelew;
    Ustawienia u;

    // A non-zero amount keeps the zero-amount question out of every test that does not set an
    // amount of its own.
    ObrazStrony() { przelew.KWOTA = Kwota::zGroszy(12345); }

    QString Wzor(const QString& nazwa, const QStringList& linie) {
        QByteArray bajty;
        // Each line is converted to CP1250 and ended with CRLF.
        for (const QString& l : linie)
            bajty += toCp1250(l) + "\r\n";
        dir.write(nazwa, bajty);
        return dir.file(nazwa);
    }
    // The transfer and settings are the fixture's own members, so changes made during drawing stay
    // visible to the test afterwards.
    ZrodloWydruku Zrodlo() { return {przelew, u, dir.file(QStringLiteral("CONFIG.INI"))}; }
    // Saves the transfer as GIF with a template given beforehand; true when the file was made.
    bool Gif(ScriptedQuestions& komunikaty, const QString& wzor) {
        Uczestnik uczestnik(komunikaty, wzor);
        const bool zrobiony =
            ZapiszPrzelewDoPliku(Zrodlo(), RodzajPrzelewu::Ogolny, dir.path(), uczestnik).stan ==
            StanWydruku::Wykonany;
        // PoWydruku must run exactly once after a finished save, and not at all after a refused or
        // cancelled one.
        EXPECT_EQ(uczestnik.poWydruku, zrobiony ? 1 : 0) << "the batch and the history follow";
        return zrobiony;
    }
    void WybierzPlik(ScriptedQuestions& okna, const QString& nazwa, int typ = 0) {
        // Answers the save-file question with a file in the temporary folder. typ chooses the
        // filter: 0 is the first filter (GIF) and 1 the second (PDF).
        okna.onFile([this, nazwa, typ](const ZapytanieOPlik& z) {
            EXPECT_EQ(z.rodzaj, QStringLiteral("save"));
            EXPECT_EQ(z.filtry,
                      (QStringList{"Plik graficzny GIF Image (*.gif)", "Dokument PDF (*.pdf)"}));
            return WyborPliku{dir.file(nazwa), typ};
        });
    }
    bool Jest(const QString& nazwa) const { return QFile::exists(dir.file(nazwa)); }
};

int PierwszyCzarnyX(const QImage& obraz, int y) {
    // Scans one row from left to right; -1 means the row has no pure black pixel.
    for (int x = 0; x < obraz.width(); ++x) {
        if (obraz.pixel(x, y) == qRgb(0, 0, 0))
            return x;
    }
    return -1;
}

TEST_F(ObrazStrony, SizeFollowsTheOrientationAndMarginsUseOneHundredDpi) {
    u.MarginesLewy = 10;
    // A single 600-unit line along the top of the template gives a landscape page by default.
    const auto poziome = RysujObrazyStron(Wzor("a.wzo", {Linia}), Zrodlo());
    ASSERT_EQ(poziome.size(), 1u);
    EXPECT_EQ(poziome[0].size(), QSize(1188, 840));
    // With margin 10 the line starts at x 39 and runs about 100 pixels, so x 139 is black and x
    // 141 is white. A point away from the line stays white.
    EXPECT_EQ(PierwszyCzarnyX(poziome[0], 0), 39);
    EXPECT_EQ(poziome[0].pixel(139, 0), qRgb(0, 0, 0));
    EXPECT_EQ(poziome[0].pixel(141, 0), qRgb(255, 255, 255));
    EXPECT_EQ(poziome[0].pixel(500, 500), qRgb(255, 255, 255));

    // The "prt" line turns the page to portrait, which swaps width and height.
    const auto pionowe = RysujObrazyStron(Wzor("b.wzo", {"prt", Linia}), Zrodlo());
    EXPECT_EQ(pionowe[0].size(), QSize(840, 1188));
}

TEST_F(ObrazStrony, PagesComeOneAtATimeEachWithItsOwnDrawingOnly) {
    // EOP closes a page. This template gives page 1 with the top line, page 2 with a line at y
    // 600, an empty page 3 from two EOPs in a row, and page 4 with the top line again.
    const QString wzor =
        Wzor("s.wzo", {Linia, "EOP", "LIN,0,600,600,600,SOL,6,BLK", "EOP", "EOP", Linia});
    struct Strona {
        int numer;
        bool gorna, dolna;
    };
    std::vector<Strona> strony;
    RysujObrazyStron(wzor, Zrodlo(), [&strony](const QImage& obraz, int numer) {
        // Template y 600 lands on pixel row 100, so the two flags tell the top line from the lower
        // one.
        strony.push_back({numer, PierwszyCzarnyX(obraz, 0) >= 0, PierwszyCzarnyX(obraz, 100) >= 0});
    });
    const std::vector<std::tuple<int, bool, bool>> oczekiwane{
        {1, true, false}, {2, false, true}, {3, false, false}, {4, true, false}};
    ASSERT_EQ(strony.size(), oczekiwane.size());
    for (std::size_t i = 0; i < strony.size(); ++i) {
        EXPECT_EQ(std::make_tuple(strony[i].numer, strony[i].gorna, strony[i].dolna), oczekiwane[i])
            << "page " << i + 1;
    }
}

TEST_F(ObrazStrony, PerTemplateMarginFromConfigStaysInEffect) {
    // A section entry named after the template file overrides the left margin for that template
    // only.
    dir.write("CONFIG.INI", "[Margines Lewy]\r\nc.wzo=20\r\n");
    const auto strony = RysujObrazyStron(Wzor("c.wzo", {Linia}), Zrodlo());
    // Margin 20 moves the first black pixel to x 79, compared with x 39 for margin 10.
    EXPECT_EQ(PierwszyCzarnyX(strony[0], 0), 79);
    // The per-template value is written into the settings that were passed in, not only used for
    // the drawing.
    EXPECT_EQ(u.MarginesLewy, 20);
}

TEST_F(ObrazStrony, GifKeepsEveryColourExactly) {
    // Colour and shading are both on, so the page holds several colours, coloured text with Polish
    // letters, and the amount field KWO.
    u.DrukujKolor = true;
    u.Cieniowanie = true;
    const auto strony = RysujObrazyStron(
        Wzor("d.wzo", {"RCW,100,100,2000,900,SOL,6,GRE", "KRA,200,200,120,120,10,SOL,6,RED",
                       "TEX,200,400,3000,600,ARI,BOL,12,BLU,\"Zażółć gęślą jaźń\"",
                       "TEX,200,600,3000,800,ARI,NOR,12,LYE,KWO"}),
        Zrodlo());
    const QString plik = dir.file("d.gif");
    ASSERT_TRUE(ZapiszGif(strony[0], plik));
    const QImage odczytany(plik, "GIF");
    ASSERT_EQ(odczytany.size(), strony[0].size());
    const QImage a = strony[0].convertToFormat(QImage::Format_RGB32);
    const QImage b = odczytany.convertToFormat(QImage::Format_RGB32);
    // Converting both images to RGB32 makes this a pixel-by-pixel comparison that ignores the
    // stored format.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.pixelColor(0, 0) == QColor(Qt::white));

    QProcess identify;
    // An outside tool confirms that the file is a real GIF of the full page size, 1188 by 840.
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%m %w %h"), plik});
    // The test fails if the tool has not finished within 30 seconds.
    ASSERT_TRUE(identify.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()), QStringLiteral("GIF 1188 840"));
}

TEST_F(ObrazStrony, ManyColoursAreReducedNotRefused) {
    QImage obraz(64, 64, QImage::Format_RGB32);
    // Every pixel gets its own colour, 4096 in all, far more than the 256 a GIF palette can hold.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            obraz.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    // The encoder must reduce the palette and still return data.
    EXPECT_FALSE(KodujGif(obraz).isEmpty());
}

TEST_F(ObrazStrony, TwoPagesGiveTwoGifsAndTheImagesAreRemoved) {
    ScriptedQuestions komunikaty;
    WybierzPlik(komunikaty, "przelew.gif");
    komunikaty.expect(Sukces, Informacja);
    // A two-page template saves the second page under the chosen name with _2 added.
    EXPECT_TRUE(Gif(komunikaty, Wzor("e.wzo", {Linia, "EOP", Linia})));
    EXPECT_TRUE(Jest("przelew.gif"));
    EXPECT_TRUE(Jest("przelew_2.gif"));
    // The intermediate page bitmaps plik1.bmp and plik2.bmp must not be left behind.
    EXPECT_FALSE(Jest("plik1.bmp"));
    EXPECT_FALSE(Jest("plik2.bmp"));
    EXPECT_TRUE(komunikaty.allAnswered());
}

TEST_F(ObrazStrony, ThirdPageImageStaysAndFirstPageOnlyGivesOneGif) {
    {
        ScriptedQuestions komunikaty;
        WybierzPlik(komunikaty, "trzy.gif");
        komunikaty.expect(Sukces, Informacja);
        // Three pages still give only two GIF files, and the third page's bitmap plik3.bmp stays
        // in the folder.
        Gif(komunikaty, Wzor("f.wzo", {Linia, "EOP", Linia, "EOP", Linia}));
    }
    EXPECT_TRUE(Jest("trzy_2.gif"));
    EXPECT_TRUE(Jest("plik3.bmp"));

    // With the one-page setting only the first page is saved, so no _2 file appears.
    u.DrukujJednaStrona = true;
    ScriptedQuestions komunikaty;
    WybierzPlik(komunikaty, "jedna.gif");
    komunikaty.expect(Sukces, Informacja);
    Gif(komunikaty, Wzor("g.wzo", {Linia, "EOP", Linia}));
    EXPECT_TRUE(Jest("jedna.gif"));
    EXPECT_FALSE(Jest("jedna_2.gif"));
}

TEST_F(ObrazStrony, SecondPageNameGoesBeforeTheExtensionOfTheFileName) {
    // The suffix goes before the last extension in the file name and keeps the extension's case. A
    // dot in a folder name is ignored, and a name without an extension gets the suffix at its end.
    EXPECT_EQ(NazwaDrugiejStrony("/a/b.gif"), QStringLiteral("/a/b_2.gif"));
    EXPECT_EQ(NazwaDrugiejStrony("/a/B.GIF"), QStringLiteral("/a/B_2.GIF"));
    EXPECT_EQ(NazwaDrugiejStrony("/x.gif.d/b.gif"), QStringLiteral("/x.gif.d/b_2.gif"));
    EXPECT_EQ(NazwaDrugiejStrony("/a/b"), QStringLiteral("/a/b_2"));
}

// The extension typed wins; without one the type chosen in the dialog decides and is added.
TEST_F(ObrazStrony, SaveDialogOffersPdfBesideGif) {
    // Every case uses the same two-page template, so the output type decides whether a second file
    // appears.
    const QString wzor = Wzor("d.wzo", {Linia, "EOP", Linia});
    struct Przypadek {
        const char* nazwa;
        int typ;
        const char* plik;
        QByteArray poczatek;
    } przypadki[] = {
        {"a.pdf", 0, "a.pdf", "%PDF"}, {"b", 1, "b.pdf", "%PDF"},     {"c", 0, "c.gif", "GIF8"},
        {"d.GIF", 1, "d.GIF", "GIF8"}, {"e.Pdf", 0, "e.Pdf", "%PDF"},
    };
    // "b" with filter 1 becomes b.pdf. "d.GIF" with filter 1 still writes a GIF, because a typed
    // extension wins in any letter case. Each file is checked by its first bytes, "%PDF" or
    // "GIF8".
    for (const Przypadek& p : przypadki) {
        ScriptedQuestions komunikaty;
        WybierzPlik(komunikaty, p.nazwa, p.typ);
        komunikaty.expect(Sukces, Informacja);
        EXPECT_TRUE(Gif(komunikaty, wzor)) << p.nazwa;
        EXPECT_TRUE(dir.read(p.plik).startsWith(p.poczatek)) << p.nazwa;
        EXPECT_TRUE(komunikaty.allAnswered()) << p.nazwa;
    }
    // The PDF keeps both pages in one file, while the GIF case c also gets c_2.gif.
    EXPECT_FALSE(Jest("b_2.pdf")) << "one document holds every page";
    EXPECT_TRUE(Jest("c_2.gif"));
    EXPECT_FALSE(Jest("plik1.bmp"));
}

TEST_F(ObrazStrony, DotMatrixTemplateMakesNoPdfEither) {
    ScriptedQuestions komunikaty;
    // The PDF filter is chosen to show that the refusal does not depend on the output type.
    WybierzPlik(komunikaty, "igla.pdf", 1);
    komunikaty.expect("Nie można eksportować formularza przelewu dla drukarki igłowej.",
                      Informacja);
    // This template name is treated as a dot-matrix template, so it is refused with an information
    // box and no file.
    EXPECT_FALSE(Gif(komunikaty, Wzor("Przelew igłowa.wzo", {Linia})));
    EXPECT_FALSE(Jest("igla.pdf"));
    EXPECT_TRUE(komunikaty.allAnswered());
}

TEST_F(ObrazStrony, DotMatrixTemplateIsRefusedWithoutSuccess) {
    ScriptedQuestions komunikaty;
    WybierzPlik(komunikaty, "igla.gif");
    komunikaty.expect("Nie można eksportować formularza przelewu dla drukarki igłowej.",
                      Informacja);
    // After the refusal Gif returns false, and PoWydruku is not called.
    EXPECT_FALSE(Gif(komunikaty, Wzor("Przelew igłowa.wzo", {Linia})))
        << "nothing was saved, so nothing follows";
    EXPECT_FALSE(Jest("igla.gif"));
    EXPECT_TRUE(komunikaty.allAnswered());
}

TEST_F(ObrazStrony, ZeroAmountAnsweredNoStillWarnsOfTheOldZusAccount) {
    // An empty amount plus an old-style payee account give three messages in a fixed order: the
    // account error, the zero-amount question, then the outdated ZUS account warning.
    przelew.KWOTA = Kwota();
    przelew.KONTOW = QStringLiteral("10101023-26-139-51");
    ScriptedQuestions komunikaty;
    komunikaty.expect("Niepoprawny numer konta wierzyciela", " BŁĄD !")
        .expect("Wartość przelewu <= 0,00 zł.\r\nCzy mimo to utworzyć plik przelewu ?", "UWAGA !",
                Odpowiedz::Nie)
        .expect("PRZELEW NA NIEAKTUALNE KONTO ZUS !", "UWAGA");
    // Answering No to the zero-amount question still leads to the ZUS warning; the result of the
    // save is not checked here.
    Gif(komunikaty, Wzor("h.wzo", {Linia}));
    EXPECT_TRUE(komunikaty.allAnswered());
}

TEST_F(ObrazStrony, MissingTemplateAndBrokenTemplateAreReported) {
    {
        ScriptedQuestions komunikaty;
        WybierzPlik(komunikaty, "brak.gif");
        komunikaty.expect("Aby utworzyć dokument, należy wybrać formularz",
                          "BŁĄD - Nie wybrano formularza");
        // A template path that does not exist gives the no-template error box.
        Gif(komunikaty, dir.file("nie-ma.wzo"));
        EXPECT_TRUE(komunikaty.allAnswered());
    }
    ScriptedQuestions komunikaty;
    WybierzPlik(komunikaty, "zly.gif");
    komunikaty.expect("Błąd w pliku formularza \"i.wzo\", wiersz 3, pole 6: \"x\" nie jest liczbą "
                      "całkowitą.",
                      " BŁĄD !");
    EXPECT_FALSE(Gif(komunikaty, Wzor("i.wzo", {Linia, "EOP", "LIN,0,0,1,1,SOL,x,BLK"})));
    EXPECT_FALSE(Jest("zly.gif"));
    // The first page was valid, but its bitmap must not remain after the error on the next page.
    EXPECT_FALSE(Jest("plik1.bmp")) << "the page before the wrong line";
    EXPECT_TRUE(komunikaty.allAnswered());
}

TEST_F(ObrazStrony, CancelledSaveDialogWritesNothing) {
    ScriptedQuestions komunikaty;
    // An empty WyborPliku stands for a cancelled dialog, so nothing is saved and no bitmap is
    // left.
    komunikaty.onFile([](const ZapytanieOPlik&) { return WyborPliku{}; });
    EXPECT_FALSE(Gif(komunikaty, Wzor("j.wzo", {Linia})));
    EXPECT_FALSE(Jest("plik1.bmp"));
}

} // namespace
} // namespace kw
