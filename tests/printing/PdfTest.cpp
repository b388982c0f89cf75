/*
 * Compares PDF output with page images and inspects PDF files using pdftoppm, pdfinfo and
 * pdftotext, each run as a separate process. DrukujDoPdf writes a template's pages to a PDF file.
 * The first test rasterises that file at 100 dpi and matches its dark pixels against
 * RysujObrazyStron's image of the same source. The second checks the file size, page format and
 * searchable text of a shipped four-form template, and the third checks that a template failing on
 * a later page leaves no file behind.
 */
#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/ObrazStrony.h"
#include "printing/WydrukPdf.h"
#include "support/Przelewy.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kw {
namespace {

bool Ciemny(const QImage& obraz, int x, int y) {
    // Points outside the image count as light, so neighbour checks at the edges need no separate
    // bounds test.
    return x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height() &&
           qGray(obraz.pixel(x, y)) < 128;
}

// Dark pixels of `a` that have no dark pixel of `b` within one pixel.
int Niedopasowane(const QImage& a, const QImage& b) {
    int ile = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!Ciemny(a, x, y))
                continue;
            bool jest = false;
            // Looks at the 3 by 3 block around (x, y) in b and stops at the first dark pixel
            // found.
            for (int dy = -1; dy <= 1 && !jest; ++dy)
                for (int dx = -1; dx <= 1 && !jest; ++dx)
                    jest = Ciemny(b, x + dx, y + dy);
            ile += jest ? 0 : 1;
        }
    }
    return ile;
}

TEST(WydrukPdf, RasterisedPdfMatchesThePageImageWithinAPixel) {
    test::TempProgramDir dir(false);
    QByteArray wzor;
    // The template holds a rectangle, a KRA shape, two lines of different widths and an empty
    // text, and is drawn with margins 10 and 5.
    for (const char* l : {"Opis", "", "", "XX", "REC,600,600,3000,1800,SOL,12,BLK",
                          "KRA,700,700,106,118,27,SOL,12,BLK", "LIN,600,2400,6000,2400,SOL,12,BLK",
                          "LIN,6000,300,6000,4200,SOL,18,BLK", "TXT,0,0,0,0,0,0,COU,BOL,11,\"\""})
        wzor += QByteArray(l) + "\r\n";
    dir.write("g.wzo", wzor);
    TTransfer przelew;
    Ustawienia u;
    u.MarginesLewy = 10;
    u.MarginesGorny = 5;
    ZrodloWydruku zrodlo{przelew, u, QString()};

    const QImage obraz = RysujObrazyStron(dir.file("g.wzo"), zrodlo).at(0);
    DrukujDoPdf(dir.file("g.wzo"), zrodlo, dir.file("g.pdf"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), dir.file("g.pdf"), dir.file("g")});
    // Because of -singlefile, pdftoppm writes g.png next to the PDF.
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage pdf(dir.file("g.png"));
    ASSERT_FALSE(pdf.isNull());
    // An A4 landscape page at 100 dpi is 1169 by 827 pixels; one pixel either way is allowed for
    // rounding.
    EXPECT_LE(std::abs(pdf.width() - 1169), 1);
    EXPECT_LE(std::abs(pdf.height() - 827), 1);
    // Checking in both directions catches dark pixels missing from either image, not only extra
    // ones.
    EXPECT_EQ(Niedopasowane(obraz, pdf), 0);
    EXPECT_EQ(Niedopasowane(pdf, obraz), 0);
}

struct Wynik {
    int kod;
    QString wyjscie, bledy;
};

Wynik Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    // A minute is allowed. A timeout is reported as a failure, but the result is still returned.
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A four-form page with its four codes: small, vector (the text stays text), true A4 size,
// and poppler has nothing to say about it.
TEST(WydrukPdf, FourFormPageIsSmallSearchableA4) {
    test::TempProgramDir dir(false);
    const TTransfer przelew = test::PrzykladowyPrzelew();
    Ustawienia u;
    DrukujDoPdf(QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny BR - 4 na stronie A4.wzo"),
                {przelew, u, QString()}, dir.file("s.pdf"));
    EXPECT_LT(QFileInfo(dir.file("s.pdf")).size(), 200 * 1024);
    const Wynik info = Uruchom(QStringLiteral("pdfinfo"), {dir.file("s.pdf")});
    EXPECT_EQ(info.kod, 0);
    EXPECT_EQ(info.bledy, QString());
    // 842 by 595 points is A4 in landscape.
    EXPECT_TRUE(info.wyjscie.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)")))
        << info.wyjscie.toStdString();
    const Wynik tekst = Uruchom(QStringLiteral("pdftotext"), {dir.file("s.pdf"), "-"});
    EXPECT_EQ(tekst.kod, 0);
    EXPECT_EQ(tekst.bledy, QString());
    // Each of the four forms must carry its heading and payee label as extractable text.
    EXPECT_EQ(tekst.wyjscie.count(QStringLiteral("POLECENIE PRZELEWU / WPŁATA GOTÓWKOWA")), 4);
    EXPECT_EQ(tekst.wyjscie.count(QStringLiteral("nazwa odbiorcy")), 4);
}

TEST(WydrukPdf, TemplateWrongOnItsSecondPageWritesNoDocument) {
    test::TempProgramDir dir(false);
    // The KRA line on the second page has "$1G" where a number is expected, so drawing fails after
    // the first page was fine.
    dir.write("z.wzo", "LIN,0,0,600,0,SOL,6,BLK\r\nEOP\r\nKRA,0,0,10,10,3,SOL,$1G,BLK\r\n");
    TTransfer przelew;
    Ustawienia u;
    ZrodloWydruku zrodlo{przelew, u, QString()};
    EXPECT_THROW(DrukujDoPdf(dir.file("z.wzo"), zrodlo, dir.file("z.pdf")), BladWzoru);
    // No partly written document may remain.
    EXPECT_FALSE(QFileInfo::exists(dir.file("z.pdf")));
}

} // namespace
} // namespace kw
