// The "Do pliku" command takes the same road as printing: the print dialog (in GIF mode), then
// the batch offer and the history row, for a GIF picture and a PDF document alike.
#include "DrukFixture.h"

#include "batch/okna/TfrmDoZbiorowkiQuery.h"

#include <QFile>
#include <QFileInfo>

namespace kw::test {
namespace {

class GifTest : public DrukFixture {
protected:
    void zapiszJako(const QString& plik) {
        // Every save-file question is answered with this path and filter 0.
        modals.onFile([plik](const ZapytanieOPlik&) { return WyborPliku{plik, 0}; });
    }
    // The path is built inside the staged folder from the fixture's dir, which already exists when
    // this member is initialised.
    const QString gif = dir.file(QStringLiteral("przelew.gif"));
};

TEST_F(GifTest, TheFileIsFollowedByTheBatchAndTheHistory) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    zapiszJako(gif);
    drukujZ(WzorOgolny4, true);
    zapytanieZbiorowki(true);
    messages.expect(QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie."),
                    QStringLiteral(" INFORMACJA"));
    okno->bbtmGIF->click();
    EXPECT_TRUE(QFileInfo(gif).size() > 0);
    ASSERT_EQ(zbiorowka().size(), 1u);
    const auto h = historia();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].at("RODZAJ"), QStringLiteral("P4"));
    EXPECT_EQ(h[0].at("TYP_WYDRUK"), QStringLiteral("WZO"));
}

// Choosing filter 1, "Dokument PDF", for a name with no extension produces przelew.pdf holding a
// PDF document, and it is followed by the same batch and history rows.
TEST_F(GifTest, APdfChosenByTypeTakesTheSameRoad) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    modals.onFile([this](const ZapytanieOPlik& z) {
        EXPECT_EQ(z.filtry.value(1), QStringLiteral("Dokument PDF (*.pdf)"));
        return WyborPliku{dir.file(QStringLiteral("przelew")), 1};
    });
    drukujZ(WzorOgolny4, true);
    zapytanieZbiorowki(true);
    messages.expect(QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie."),
                    QStringLiteral(" INFORMACJA"));
    okno->bbtmGIF->click();
    EXPECT_TRUE(dir.read(QStringLiteral("przelew.pdf")).startsWith("%PDF"));
    EXPECT_EQ(zbiorowka().size(), 1u);
    EXPECT_EQ(historia().size(), 1u);
}

TEST_F(GifTest, AZusTransferKeepsItsKindEvenAfterPrinting) {
    // The copy gives the dialog a template with the .wzz extension for the second run.
    QFile::copy(dir.file(WzorOgolny4), dir.file(QStringLiteral("Przelew ZUS BR.wzz")));
    okno->UstawPrzelew(PrzelewZDanymiZUSIPodatku(QStringLiteral("WZZ")));
    drukujZ(WzorOgolny4);
    okno->bbtnDrukuj->click();
    // After printing, the window's kind is WZO. Even so, the file run with the .wzz template
    // stores a WZZ row that keeps NAZWADSKR1 and TYP_IDENTD.
    ASSERT_EQ(okno->Rodzaj(), QStringLiteral("WZO"));

    zapiszJako(gif);
    drukujZ(QStringLiteral("Przelew ZUS BR.wzz"));
    messages.expect(QStringLiteral("Tworzenie pliku przelewu zakończone pomyślnie."),
                    QStringLiteral(" INFORMACJA"));
    okno->bbtmGIF->click();
    const auto h = historia();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].at("TYP_WYDRUK"), QStringLiteral("WZZ"));
    EXPECT_EQ(h[1].at("NAZWADSKR1"), QStringLiteral("KOWALSKI JAN"));
    EXPECT_EQ(h[1].at("TYP_IDENTD"), QStringLiteral("P"));
}

TEST_F(GifTest, CancellingTheDialogWritesNothing) {
    okno->UstawPrzelew(PrzykladowyPrzelew());
    zapiszJako(gif);
    // Cancelling the print dialog ends "Do pliku" before the file, the batch or the history is
    // written.
    anulujDrukowanie();
    okno->bbtmGIF->click();
    EXPECT_FALSE(QFileInfo::exists(gif));
    EXPECT_TRUE(historia().empty());
    EXPECT_TRUE(zbiorowka().empty());
}

} // namespace
} // namespace kw::test
