// A transfer that was neither printed nor saved leaves no history row and is not offered to the
// batch, whichever step of the dot-matrix road stopped it.
#include "DrukFixture.h"

#include "support/CupsQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <optional>

namespace kw::test {
namespace {

// The dot-matrix template in the print window's list, picked there by exact name.
const QString WzorIglowy = QStringLiteral("Przelew ogólny - drukarka igłowa.wzo");
// The name under which the settings window is scripted and counted.
const QString OknoUstawien = QStringLiteral("kw::TFrmUstaw");

// The system's temporary folder moved elsewhere for the life of the object.
class FolderTymczasowy {
public:
    // Keeps the old TMPDIR before overwriting it, so the destructor can restore it.
    explicit FolderTymczasowy(const QString& folder) : dawny_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", folder.toUtf8());
    }
    ~FolderTymczasowy() {
        // An empty saved value is treated as unset, so the variable is removed rather than set to
        // empty.
        if (dawny_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", dawny_);
    }

private:
    QByteArray dawny_;
};

class BezWydrukuTest : public DrukFixture {
protected:
    // Points the window's printer at the test CUPS queue instead of the PDF file the fixture set;
    // the file name is cleared so native output goes to the queue.
    void drukarkaIglowa() {
        QPrinter& drukarka = okno->Drukarka();
        drukarka.setOutputFileName(QString());
        drukarka.setOutputFormat(QPrinter::NativeFormat);
        drukarka.setPrinterName(cupsQueueName());
    }
};

TEST_F(BezWydrukuTest, OnlyAPrintThatHappenedIsRecordedAndOffered) {
    // Without the CUPS queue no case can reach a printer, so the test stops here.
    ASSERT_TRUE(cupsQueueAvailable()) << "run scripts/test-services.sh first";
    const QString tymczasowy = dir.file(QStringLiteral("tmp"));
    // A folder is created under the print file's own name, so writing Wydruk.txt in the redirected
    // temporary folder fails.
    QDir().mkpath(tymczasowy + QStringLiteral("/Wydruk.txt"));
    // The expected message holds the canonical path, with links resolved, so the compared text
    // does not depend on links in the test folder's path.
    const QString plikWydruku = QDir(tymczasowy).canonicalPath() + QStringLiteral("/Wydruk.txt");
    enum class Przeszkoda { Zadna, AnulowaneUstawienia, PlikWydruku, Spooler, PlikPdf, Gif };
    struct Przypadek {
        const char* nazwa;
        Przeszkoda przeszkoda;
        QString tekst, tytul; // the message shown, if any
        bool tylkoPoczatek;   // the text goes on with the spooler's own words
    } przypadki[] = {
        {"printed", Przeszkoda::Zadna, {}, {}, false},
        {"the settings window cancelled", Przeszkoda::AnulowaneUstawienia, {}, {}, false},
        {"the print file cannot be written", Przeszkoda::PlikWydruku,
         QStringLiteral("Nie można zapisać pliku wydruku \"%1\".").arg(plikWydruku),
         QStringLiteral(" BŁĄD !"), false},
        {"the spooler cannot be reached", Przeszkoda::Spooler,
         QStringLiteral("Nie można wysłać wydruku do drukarki \"kwitarka-test\": nie można "
                        "utworzyć zadania wydruku.\r\n"),
         QStringLiteral(" BŁĄD !"), true},
        {"the printer writes a PDF file", Przeszkoda::PlikPdf,
         QStringLiteral("Nie można drukować formularza dla drukarki igłowej do pliku."),
         QStringLiteral(" INFORMACJA"), false},
        {"a GIF file of a dot-matrix template", Przeszkoda::Gif,
         QStringLiteral("Nie można eksportować formularza przelewu dla drukarki igłowej."),
         QStringLiteral(" INFORMACJA"), false},
    };
    const QString gif = dir.file(QStringLiteral("przelew.gif"));
    okno->UstawPrzelew(PrzykladowyPrzelew());
    // The cases run in order on one window and one transfer. Each case rearranges the printer, the
    // settings tick and the expected messages, so no setup carries over from the case before.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        drukarkaIglowa();
        // Only this case sends the printer to the PDF file; the check at the end then shows
        // nothing was written there.
        if (p.przeszkoda == Przeszkoda::PlikPdf) {
            okno->Drukarka().setOutputFormat(QPrinter::PdfFormat);
            okno->Drukarka().setOutputFileName(pdf);
        }
        // Only the cancelled case shows the settings window, which is why that window is counted
        // once at the end.
        okno->ustawienia().NiePokazujDrukarka = p.przeszkoda != Przeszkoda::AnulowaneUstawienia;
        if (p.przeszkoda == Przeszkoda::AnulowaneUstawienia)
            modals.on(OknoUstawien, [](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        std::optional<FolderTymczasowy> tmp;
        if (p.przeszkoda == Przeszkoda::PlikWydruku)
            tmp.emplace(tymczasowy);
        std::optional<UnreachableSpooler> spooler;
        if (p.przeszkoda == Przeszkoda::Spooler)
            spooler.emplace();
        // The spooler message ends with the system's own words, so only the title is expected
        // here, and the start of the text is checked after the click.
        if (p.tylkoPoczatek)
            messages.expectAny(p.tytul);
        else if (!p.tekst.isEmpty())
            messages.expect(p.tekst, p.tytul);
        // Every case arranges the print window to choose the dot-matrix template with the batch
        // tick on.
        drukujZ(WzorIglowy, true);
        // Only a real print reaches the batch question. It is answered with cancel, so the batch
        // stays empty at the end.
        if (p.przeszkoda == Przeszkoda::Zadna)
            zapytanieZbiorowki(false);
        // Taking the counts now, before the click, makes the checks below apply to this case
        // alone.
        const size_t historiaPrzed = historia().size();
        const size_t komunikatowPrzed = messages.shown().size();

        if (p.przeszkoda == Przeszkoda::Gif) {
            modals.onFile([gif](const ZapytanieOPlik&) { return WyborPliku{gif, 0}; });
            okno->bbtmGIF->click();
        } else {
            okno->bbtnDrukuj->click();
        }

        EXPECT_TRUE(messages.allAnswered());
        if (p.tylkoPoczatek) {
            ASSERT_EQ(messages.shown().size(), komunikatowPrzed + 1);
            EXPECT_TRUE(messages.shown().back().tekst.startsWith(p.tekst))
                << messages.shown().back().tekst.toStdString();
        }
        // The printed case adds exactly one history row, and each obstacle adds none.
        EXPECT_EQ(historia().size() - historiaPrzed, p.przeszkoda == Przeszkoda::Zadna ? 1u : 0u);
        EXPECT_FALSE(QFileInfo::exists(gif));
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    // Across the six cases, the settings window and the batch question each appeared once.
    EXPECT_EQ(modals.count(OknoUstawien), 1);
    EXPECT_EQ(modals.count(OknoZbiorowki), 1);
    EXPECT_TRUE(zbiorowka().empty());
}

} // namespace
} // namespace kw::test
