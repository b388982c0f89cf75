/*
 * Tests ZIP backup and restore of the data folder. ZapiszKopieZip writes an archive,
 * SprawdzKopieZip checks it and OdtworzDaneZZip replaces the data folder from it, and each returns
 * the file count. The tests check that a stopped or refused operation throws BladKopii with a
 * fixed message and leaves both the archive target and the data folder as they were. Damaged
 * archives are built with libarchive helpers, or by cutting and editing the bytes of a real
 * backup. A table-driven test pins which entry names SciezkaWDanych maps into the data folder, and
 * the last test drives the window commands through scripted dialogs.
 */
#include "archiver/BladKopii.h"
#include "archiver/DaneTestowe.h"
#include "archiver/OdczytKopiiZip.h"
#include "archiver/OdtworzenieDanych.h"
#include "archiver/PoleceniaZip.h"
#include "archiver/ZapisKopiiZip.h"
#include "support/ScriptedQuestions.h"
#include "support/ZapisPostepu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <archive.h>
#include <archive_entry.h>
#include <functional>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// One entry for zapiszZip: its path inside the archive, its bytes (for a link, the link target)
// and its libarchive file type, which defaults to a regular file.
struct WpisZip {
    std::string nazwa;
    QByteArray dane;
    mode_t rodzaj = AE_IFREG;
};

// Entries are stored, not compressed, so a test can find and change their bytes.
void zapiszZip(const QString& plik, const std::vector<WpisZip>& wpisy) {
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=store");
    archive_write_open_filename(a, QFile::encodeName(plik).constData());
    for (const WpisZip& w : wpisy) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, w.nazwa.c_str());
        archive_entry_set_filetype(e, w.rodzaj);
        archive_entry_set_perm(e, 0644);
        // A link carries its target in the header and has no data, so a size is set only for the
        // other types.
        if (w.rodzaj == AE_IFLNK)
            archive_entry_set_symlink(e, w.dane.constData());
        else
            archive_entry_set_size(e, w.dane.size());
        archive_write_header(a, e);
        // Only regular files get a data block; other entry types are written as a header alone.
        if (w.rodzaj == AE_IFREG)
            archive_write_data(a, w.dane.constData(), w.dane.size());
        archive_entry_free(e);
    }
    // archive_write_free closes the archive and writes the ZIP central directory; until then the
    // file is not a complete archive.
    archive_write_free(a);
}

// Returns an empty array when the file cannot be opened, so a missing archive compares equal to
// QByteArray() in the tests.
QByteArray czytaj(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure, not the calling test.
void zapisz(const QString& plik, const QByteArray& bajty) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

// Returns the BladKopii message as a QString, or a fixed marker text when nothing throws, so one
// EXPECT_EQ covers both outcomes; exceptions of other types propagate.
template <typename F> QString bladZ(F&& dzialanie) {
    try {
        dzialanie();
    } catch (const BladKopii& blad) {
        return QString::fromUtf8(blad.what());
    }
    return QStringLiteral("(bez błędu)");
}

// Fresh test data plus a separate temporary folder for the archive, so archive files never land
// inside the folder being backed up.
class KopiaZip : public ::testing::Test {
protected:
    QString zip() const { return obok.filePath("kopia.zip"); }
    // After a failed operation, the data contents must equal the snapshot and the program folder
    // must still hold only Dane, so no temporary or leftover folder stayed beside it.
    void niczegoNieZastapiono(const std::map<QString, QByteArray>& przed) const {
        EXPECT_EQ(Zawartosc(dane.dane()), przed);
        EXPECT_EQ(QDir(dane.program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Dane"});
    }

    DaneTestowe dane;
    QTemporaryDir obok;
};

TEST_F(KopiaZip, ARestoreBringsBackTheDataFolderExactly) {
    const QString wzor = obok.filePath("wzor");
    // A cp -a copy taken before the backup is the reference, because the files change after the
    // backup and the restore must bring back the earlier state.
    ASSERT_TRUE(QProcess::execute("cp", {"-a", dane.dane(), wzor}) == 0);
    EXPECT_EQ(ZapiszKopieZip(dane.dane(), zip()), 3);
    // Editing one file and adding another after the backup checks that a restore both reverts
    // edits and removes files the archive does not hold.
    dane.zapisz("Dane/Inne/kontrah.dbf", "zmieniona po kopii");
    dane.zapisz("Dane/nowy.txt", "dopisany po kopii");

    // The 3 is the file count of the test data, reported the same way by the backup, the check and
    // the restore.
    EXPECT_EQ(SprawdzKopieZip(zip()), 3);
    EXPECT_EQ(OdtworzDaneZZip(zip(), dane.program()), 3);

    EXPECT_TRUE(TakieSame(wzor, dane.dane()));
    EXPECT_EQ(QDir(dane.program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Dane"});
}

TEST_F(KopiaZip, AStoppedBackupWritesNothingAndKeepsTheOlderFile) {
    // Runs once with no earlier archive and once with an older file in place; po 0 and po 2 stop
    // the backup at two different points of its progress.
    for (const bool byla : {false, true}) {
        // Removing the archive first makes each outer pass start from a known state.
        QFile::remove(zip());
        if (byla)
            zapisz(zip(), "starsza kopia");
        for (int po : {0, 2}) {
            PrzerwaniePo postep;
            postep.po = po;
            EXPECT_EQ(
                bladZ([&] { ZapiszKopieZip(dane.dane(), zip(), postep); }),
                QStringLiteral("Kopię danych przerwano. Plik %1 nie został zapisany.").arg(zip()));
            // czytaj gives an empty array for a missing file, so with no earlier file this checks
            // that nothing was created.
            EXPECT_EQ(czytaj(zip()), byla ? QByteArray("starsza kopia") : QByteArray()) << po;
            // Listing the whole folder also catches leftover temporary files, not only the target
            // name.
            EXPECT_EQ(QDir(obok.path()).entryList(QDir::Files),
                      byla ? QStringList{"kopia.zip"} : QStringList())
                << po;
        }
    }
}

TEST_F(KopiaZip, AStoppedRestoreLeavesTheDataUntouched) {
    ASSERT_EQ(ZapiszKopieZip(dane.dane(), zip()), 3);
    dane.zapisz("Dane/nowy.txt", "dopisany po kopii");
    const auto przed = Zawartosc(dane.dane());
    // The restore is stopped at three points, and each time the folder must match the snapshot,
    // including the file written after the backup.
    for (int po : {0, 1, 2}) {
        PrzerwaniePo postep;
        postep.po = po;
        EXPECT_EQ(bladZ([&] { OdtworzDaneZZip(zip(), dane.program(), postep); }),
                  QStringLiteral("Odtwarzanie przerwane. Dane programu zostały bez zmian."))
            << po;
        niczegoNieZastapiono(przed);
    }
}

// One damaged-archive case: a label for SCOPED_TRACE, a step that writes the bad archive, and the
// expected message.
struct ZlyZip {
    const char* opis;
    std::function<void(const QString& zip, const DaneTestowe& dane)> przygotuj;
    QString blad; // %1 = the archive
};

TEST_F(KopiaZip, ADamagedArchiveIsRefusedWithNothingReplaced) {
    // With 4000 bytes in the entry, offset 100 into it lands well inside the stored data.
    const QByteArray tresc(4000, 'k');
    const std::vector<ZlyZip> przypadki = {
        {"cut short",
         [](const QString& z, const DaneTestowe& d) {
             ZapiszKopieZip(d.dane(), z);
             QByteArray b = czytaj(z);
             // Dropping the last 30 bytes cuts into the end of the archive, so it no longer opens
             // as a ZIP.
             zapisz(z, b.left(b.size() - 30));
         },
         "Plik %1 nie jest poprawnym archiwum ZIP."},
        {"wrong checksum",
         [&](const QString& z, const DaneTestowe&) {
             zapiszZip(z, {{"Dane/a.txt", tresc}});
             QByteArray b = czytaj(z);
             // Changing one stored byte keeps the structure readable but no longer matches the
             // entry's checksum.
             b[b.indexOf(tresc) + 100] = 'x';
             zapisz(z, b);
         },
         "Archiwum %1 jest uszkodzone."},
        {"a path with ..",
         [](const QString& z, const DaneTestowe&) {
             // The first entry is valid, so the data must stay untouched even though a bad path
             // comes only later in the archive.
             zapiszZip(z, {{"Dane/a.txt", "a"}, {"Dane/../poza.txt", "b"}});
         },
         "Archiwum %1 zawiera niedozwoloną ścieżkę „Dane/../poza.txt”."},
        {"an absolute path",
         [](const QString& z, const DaneTestowe&) {
             zapiszZip(z, {{"/tmp/Dane/a.txt", "a"}});
         },
         "Archiwum %1 zawiera niedozwoloną ścieżkę „/tmp/Dane/a.txt”."},
        {"outside the data folder",
         [](const QString& z, const DaneTestowe&) {
             zapiszZip(z, {{"CONFIG.INI", "a"}});
         },
         "Archiwum %1 zawiera niedozwoloną ścieżkę „CONFIG.INI”."},
        {"a link",
         [](const QString& z, const DaneTestowe&) {
             zapiszZip(z, {{"Dane/kontrah.dbf", "/etc/passwd", AE_IFLNK}});
         },
         "Archiwum %1 zawiera „Dane/kontrah.dbf”, który nie jest zwykłym plikiem."},
        {"a damaged table",
         [](const QString& z, const DaneTestowe&) {
             // A valid path and a regular file whose content is not a table; only the message
             // prefix before the trailing * is compared.
             zapiszZip(z, {{"Dane/kontrah.dbf", "to nie jest tabela"}});
         },
         "Archiwum %1 zawiera uszkodzoną tabelę. *"},
        {"no data", [](const QString& z, const DaneTestowe&) { zapiszZip(z, {}); },
         "Plik %1 nie jest poprawnym archiwum ZIP."},
        {"not a zip", [](const QString& z, const DaneTestowe&) { zapisz(z, "PK nic"); },
         "Plik %1 nie jest poprawnym archiwum ZIP."},
    };
    for (const ZlyZip& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Every case writes to the same archive path, so each case's file replaces the previous
        // one.
        p.przygotuj(zip(), dane);
        const auto przed = Zawartosc(dane.dane());

        const QString blad = bladZ([&] { OdtworzDaneZZip(zip(), dane.program()); });

        const QString oczekiwany = p.blad.arg(zip());
        // A trailing * marks a prefix match: chopped(1) drops it and startsWith compares the rest,
        // while all other cases must match exactly.
        if (oczekiwany.endsWith('*'))
            EXPECT_TRUE(blad.startsWith(oczekiwany.chopped(1))) << blad.toStdString();
        else
            EXPECT_EQ(blad.toStdString(), oczekiwany.toStdString());
        niczegoNieZastapiono(przed);
    }
}

TEST_F(KopiaZip, ARestoreWhileTheMainProgramHoldsATableIsRefused) {
    ZapiszKopieZip(dane.dane(), zip());
    dane.zapisz("Dane/nowy.txt", "po kopii");
    const auto przed = Zawartosc(dane.dane());
    // Opening one table stands in for the main program holding it; the object stays alive until
    // after the check.
    const dbf::Table otwarta = dane.otworz("Biuro.firma/kontrah.dbf");

    // The refusal names the held table by its full path under the data folder.
    EXPECT_EQ(bladZ([&] { OdtworzDaneZZip(zip(), dane.program()); }),
              "Program KWITARKA ma otwarte tabele: " + dane.dane() +
                  "/Biuro.firma/kontrah.dbf. Proszę zamknąć program KWITARKA i powtórzyć "
                  "odtwarzanie.");
    niczegoNieZastapiono(przed);
}

TEST_F(KopiaZip, ABackupWhileTheMainProgramHoldsATableLeavesThePreviousFile) {
    zapisz(zip(), "poprzednia kopia");
    const dbf::Table otwarta = dane.otworz("kontrah.dbf");

    EXPECT_EQ(bladZ([&] { ZapiszKopieZip(dane.dane(), zip()); }),
              "Program KWITARKA ma otwarte tabele: " + dane.dane() +
                  "/kontrah.dbf. Proszę zamknąć program KWITARKA i powtórzyć kopię.");
    // The earlier archive file keeps its exact bytes after the refused backup.
    EXPECT_EQ(czytaj(zip()), "poprzednia kopia");
}

// Accepted names map to a path relative to the data folder: the Dane prefix matches in any letter
// case, the folder itself maps to empty, and a trailing slash is dropped. Parent steps, dot steps,
// empty steps, backslashes, absolute paths, a longer first name and names outside Dane all give
// nullopt.
TEST(SciezkaWDanych, OnlyPathsThatStayInsideTheDataFolderPass) {
    const std::vector<std::pair<QString, std::optional<QString>>> przypadki = {
        {"Dane/kontrah.dbf", "kontrah.dbf"},
        {"dane/Biuro.firma/kontrah.dbf", "Biuro.firma/kontrah.dbf"},
        {"Dane/", ""},
        {"Dane/Inne/", "Inne"},
        {"Dane/../CONFIG.INI", std::nullopt},
        {"Dane/a/../../b", std::nullopt},
        {"Dane/./a", std::nullopt},
        {"Dane//a", std::nullopt},
        {"Dane\\..\\a", std::nullopt},
        {"Dane/a\\..\\..\\b", std::nullopt},
        {"/Dane/a", std::nullopt},
        {"Danex/a", std::nullopt},
        {"kontrah.dbf", std::nullopt},
    };
    for (const auto& [nazwa, sciezka] : przypadki)
        EXPECT_EQ(SciezkaWDanych(nazwa), sciezka) << nazwa.toStdString();
}

TEST_F(KopiaZip, TheWindowCommandsProposeADatedFileAndConfirmBeforeReplacing) {
    ScriptedQuestions pytania;
    QString proponowany;
    // The two onFile handlers answer the two file dialogs in order; the first also records the
    // proposed file so the test can check its name.
    pytania
        .onFile([&](const ZapytanieOPlik& z) {
            proponowany = z.katalog;
            return WyborPliku{zip()};
        })
        .onFile([&](const ZapytanieOPlik&) { return WyborPliku{zip()}; });
    pytania.expect("Zapisano kopię danych w pliku " + zip() + " (plików: 3).", " INFORMACJA");
    const QString pytanie = "Dane programu KWITARKA zostaną zastąpione danymi z pliku " + zip() +
                            ". Czy na pewno odtworzyć dane ?";
    // The restore question is answered No first and Yes on the second run, so the file added after
    // the backup must survive the first run and be gone after the second.
    pytania.expect(pytanie, " PYTANIE", Odpowiedz::Nie);
    pytania.expect(pytanie, " PYTANIE", Odpowiedz::Tak);
    pytania.expect("Odtworzono dane z pliku " + zip() + " (plików: 3).", " INFORMACJA");

    // The fixed date passed here ends up in the proposed file name checked at the end.
    KopiaDoPlikuZip(dane.program(), obok.path(), QDate(2026, 12, 13), pytania);
    dane.zapisz("Dane/nowy.txt", "po kopii");
    OdtworzZPlikuZip(dane.program(), obok.path(), pytania);
    // After the No answer, the data are untouched.
    EXPECT_TRUE(QFileInfo::exists(dane.sciezka("Dane/nowy.txt")));
    OdtworzZPlikuZip(dane.program(), obok.path(), pytania);

    EXPECT_EQ(proponowany.toStdString(),
              obok.filePath("Kwitarka Dane 2026-12-13.zip").toStdString());
    EXPECT_FALSE(QFileInfo::exists(dane.sciezka("Dane/nowy.txt")));
}

} // namespace
} // namespace kw::test
