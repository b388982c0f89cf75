/*
 * Drives the archiving window TFrmArchiwizacja through child widgets found by object name, with
 * ScriptedMessages answering each message box in the expected order. The window is built from an
 * OtoczenieArchiwum holding the program folder, a target folder, an optional removable medium and
 * an optional CD writer. The tests cover the starting state, the blinking notice, the search that
 * fills the list and enables copying, copies to a folder or a medium, the ZIP buttons, and the
 * question asked on close when no copy was made.
 */
#include "archiver/okna/TFrmArchiwizacja.h"
#include "archiver/DaneTestowe.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Text of the message box shown after each search; szukaj queues it before clicking.
const QString Znalezione = QStringLiteral(
    "Przeszukiwanie zakończone. Proszę wybrać nośnik i wcisnąć przycisk KOPIUJ POWYŻSZE..");
const QString Pytanie =
    QStringLiteral("Nie wykonano kopii, czy na pewno opuścić MODUŁ ARCHIWIZACJI ?");

class OknoArchiwizacji : public ::testing::Test {
protected:
    // Records a failure when no child has that object name; callers use the pointer directly, so
    // the names must match the window's.
    template <typename T> T* pole(const char* nazwa) {
        T* p = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(p, nullptr) << nazwa;
        return p;
    }
    // An empty medium or writer means none is present; each call replaces any earlier window.
    void otworz(const QString& nosnik = {}, const QString& nagrywarka = {}) {
        okno = std::make_unique<TFrmArchiwizacja>(
            OtoczenieArchiwum{dane.program(), cel.path(), nosnik, nagrywarka, {}});
        okno->show();
    }
    void szukaj() {
        komunikaty.expect(Znalezione, " INFORMACJA");
        pole<QPushButton>("bbtnSzukaj")->click();
    }
    // The copy goes into this subfolder under the chosen root, whether that root is a folder or a
    // medium.
    QString archiwum(const QString& korzen) const { return korzen + "/Archiwum KWITARKA/Dane"; }

    DaneTestowe dane;
    QTemporaryDir cel;
    ScriptedMessages komunikaty;
    std::unique_ptr<TFrmArchiwizacja> okno;
};

struct Start {
    const char* opis;
    QString nosnik, nagrywarka;
    QString opisNosnika;
    bool nosnikWybrany, plytaWidoczna;
};

TEST_F(OknoArchiwizacji, StartsWithTheCopyDisabledAndOnlyTheMediaThatArePresent) {
    // With nothing present, the medium option is disabled and the folder option is selected; with
    // both present, the medium is selected and the CD option is shown.
    const std::vector<Start> starty = {
        {"nothing plugged in", "", "", "na nośnik wymienny (nie podłączono żadnego)", false, false},
        {"a stick and a CD writer", "/media/usb", "/dev/sr0", "na nośnik wymienny /media/usb", true,
         true},
    };
    for (const Start& s : starty) {
        SCOPED_TRACE(s.opis);
        otworz(s.nosnik, s.nagrywarka);

        EXPECT_EQ(okno->windowTitle(), "Moduł archiwizacji programu KWITARKA");
        EXPECT_FALSE(pole<QPushButton>("bbtnKopiuj")->isEnabled());
        EXPECT_TRUE(pole<QLabel>("lblCzekaj")->isHidden());
        EXPECT_EQ(pole<QTimer>("Timer1")->interval(), 500);
        EXPECT_EQ(pole<QRadioButton>("rbNosnik")->text(), s.opisNosnika);
        EXPECT_EQ(pole<QRadioButton>("rbNosnik")->isEnabled(), s.nosnikWybrany);
        EXPECT_EQ(pole<QRadioButton>("rbNosnik")->isChecked(), s.nosnikWybrany);
        EXPECT_EQ(pole<QRadioButton>("rbFolder")->isChecked(), !s.nosnikWybrany);
        EXPECT_EQ(pole<QRadioButton>("rbCD")->isHidden(), !s.plytaWidoczna);
        EXPECT_EQ(pole<QLineEdit>("DirectoryEdit1")->text(), cel.path());
        // Closing before any search asks nothing, so close returns true with no scripted answer.
        EXPECT_TRUE(okno->close());
    }
}

TEST_F(OknoArchiwizacji, TheNoticeBlinksRedAndBlackOnYellow) {
    otworz();
    QLabel* czekaj = pole<QLabel>("lblCzekaj");
    const auto kolor = [&] { return czekaj->palette().color(QPalette::WindowText); };
    EXPECT_TRUE(czekaj->font().bold());
    EXPECT_EQ(czekaj->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(kolor(), QColor(Qt::red));

    // Invoking timeout directly steps the blink without waiting for the 500 ms interval; each tick
    // toggles the text colour.
    QMetaObject::invokeMethod(pole<QTimer>("Timer1"), "timeout");
    EXPECT_EQ(kolor(), QColor(Qt::black));
    QMetaObject::invokeMethod(pole<QTimer>("Timer1"), "timeout");
    EXPECT_EQ(kolor(), QColor(Qt::red));
}

TEST_F(OknoArchiwizacji, ASearchListsTheDataAndLeavingThenAsksUntilAnswered) {
    otworz();
    szukaj();

    const QString d = dane.dane() + '/';
    // The list starts with a header line and ends with a line of four spaces after the last file.
    EXPECT_EQ(pole<QPlainTextEdit>("Memo1")->toPlainText(),
              "[Pliki Danych]\n" + d + "kontrah.dbf\n" + d + "Biuro.firma/kontrah.dbf\n" + d +
                  "Inne/kontrah.dbf\n    ");
    EXPECT_TRUE(pole<QPushButton>("bbtnKopiuj")->isEnabled());
    EXPECT_TRUE(pole<QLabel>("lblCzekaj")->isHidden());
    EXPECT_TRUE(pole<QLabel>("lblUwaga")->isHidden());
    // The first No keeps the window open, so close returns false; the second close gets Yes and
    // succeeds.
    komunikaty.expect(Pytanie, " PYTANIE", Odpowiedz::Nie)
        .expect(Pytanie, " PYTANIE", Odpowiedz::Tak);
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->close());
}

TEST_F(OknoArchiwizacji, ACopyToTheFolderBoxAndThenLeavingAsksNothing) {
    otworz();
    szukaj();
    pole<QRadioButton>("rbFolder")->setChecked(true);
    komunikaty.expect("Kopiowanie zakończone.", " INFORMACJA");

    pole<QPushButton>("bbtnKopiuj")->click();

    // TakieSame compares the data folder with the copy made under the target folder.
    EXPECT_TRUE(TakieSame(dane.dane(), archiwum(cel.path())));
    // After a finished copy, closing asks nothing.
    EXPECT_TRUE(okno->close());
}

// A memory file system mounted by the system stands in for a plugged-in stick.
TEST_F(OknoArchiwizacji, ACopyToTheRemovableMediumGoesToItsTop) {
    const QString nosnik = QStringLiteral("/dev/shm");
    // The test needs a mount root at exactly this path and is skipped otherwise.
    if (QStorageInfo(nosnik).rootPath() != nosnik)
        GTEST_SKIP() << "no memory file system mounted at " << nosnik.toStdString();
    otworz(nosnik);
    szukaj();
    komunikaty.expect("Kopiowanie zakończone.", " INFORMACJA");

    pole<QPushButton>("bbtnKopiuj")->click();

    EXPECT_TRUE(TakieSame(dane.dane(), archiwum(nosnik)));
    // The copy lands outside the temporary folders, so it is removed here.
    QDir(nosnik + "/Archiwum KWITARKA").removeRecursively();
}

TEST_F(OknoArchiwizacji, AMediumPulledOutIsReportedAndNothingWrittenInItsPlace) {
    // A path that was never created stands for a medium that was pulled out.
    const QString nosnik = cel.filePath("pendrive");
    otworz(nosnik);
    szukaj();
    komunikaty.expect("Nie znaleziono nośnika wymiennego " + nosnik + ".", " BŁĄD !")
        .expect(Pytanie, " PYTANIE", Odpowiedz::Tak);

    pole<QPushButton>("bbtnKopiuj")->click();

    // Nothing may be created at the missing medium's path.
    EXPECT_FALSE(QFileInfo::exists(nosnik));
    EXPECT_TRUE(okno->close());
}

TEST_F(OknoArchiwizacji, ACopyLackingAHeldTableStillAsksBeforeLeaving) {
    otworz();
    szukaj();
    const dbf::Table otwarta = dane.otworz("kontrah.dbf");
    // Any UWAGA text is accepted here; the check below looks for the held table in it.
    komunikaty.expectAny("UWAGA !").expect(Pytanie, " PYTANIE", Odpowiedz::Tak);

    pole<QPushButton>("bbtnKopiuj")->click();

    // The warning must name the held table; because the copy lacked it, closing still asks the
    // question.
    EXPECT_TRUE(komunikaty.shown().back().tekst.contains(
        "kontrah.dbf – tabela jest otwarta w programie KWITARKA"));
    EXPECT_TRUE(okno->close());
}

TEST_F(OknoArchiwizacji, TheZipButtonsWriteAndRestoreABackup) {
    otworz();
    ScriptedModals okna;
    const QString zip = cel.filePath("kopia.zip");
    // The same archive is chosen in both file dialogs, so the restore reads what the backup wrote.
    okna.onFile([&](const ZapytanieOPlik&) { return WyborPliku{zip}; });
    komunikaty.expect("Zapisano kopię danych w pliku " + zip + " (plików: 3).", " INFORMACJA")
        .expect("Dane programu KWITARKA zostaną zastąpione danymi z pliku " + zip +
                    ". Czy na pewno odtworzyć dane ?",
                " PYTANIE", Odpowiedz::Tak)
        .expect("Odtworzono dane z pliku " + zip + " (plików: 3).", " INFORMACJA");

    pole<QPushButton>("bbtnKopiaZip")->click();
    dane.zapisz("Dane/nowy.txt", "po kopii");
    // The restore must remove the file added after the backup.
    pole<QPushButton>("bbtnOdtworzZip")->click();

    EXPECT_FALSE(QFile::exists(dane.sciezka("Dane/nowy.txt")));
}

} // namespace
} // namespace kw::test
