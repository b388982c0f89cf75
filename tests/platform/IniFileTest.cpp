/*
 * Tests IniFile, which parses, queries and rewrites INI text kept as bytes. ZBajtow parses bytes
 * and Bajty returns them, Wczytaj and Zapisz go through a file in Cp1250 with CRLF, and
 * ZapiszKlucz and ZapiszKlucze update single keys of a file in place. The cases pin the lookup
 * rules, the fallback to defaults on junk and the tolerance of damaged files. They also require
 * that setting a key changes only the lines it must.
 */
#include "platform/IniFile.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Lets the cases be written with "\n" and compared with the CRLF text IniFile produces.
QByteArray crlf(const char* tekst) {
    return QByteArray(tekst).replace("\n", "\r\n");
}

TEST(IniFile, LookupFollowsPrivateProfileRules) {
    const IniFile ini = IniFile::ZBajtow(crlf("Zgubiony=przed sekcjami\n"
                                              "[Parametry]\n"
                                              "  Drukarka  =   I   \n"
                                              "drukarka=drugi\n"
                                              ";Komentarz=nie klucz\n"
                                              "bez rownosci\n"
                                              "=bez klucza\n"
                                              "Pusty=\n"
                                              "[ parametry ]\n"
                                              "Przesuw=100\n"));
    struct Przypadek {
        const char *sekcja, *klucz;
        std::optional<QString> oczekiwana;
    };
    // Names match whatever their case. "  Drukarka  =   I   " yields a trimmed "I" and wins over
    // the later "drukarka=drugi". "Pusty=" gives an empty but present value, unlike nullopt for a
    // missing key. Lines starting with ";" or lacking "=" are not keys. "[ parametry ]" opens a
    // second section of the same name, whose keys are not seen. A key before any section is not
    // found, even with an empty section name.
    const Przypadek przypadki[] = {
        {"Parametry", "Drukarka", QStringLiteral("I")},
        {"PARAMETRY", "DRUKARKA", QStringLiteral("I")},
        {"Parametry", "Pusty", QString()},
        {"Parametry", ";Komentarz", std::nullopt},
        {"Parametry", "bez rownosci", std::nullopt},
        {"Parametry", "Przesuw", std::nullopt}, // only the first section of a name counts
        {"", "Zgubiony", std::nullopt},
        {"Brak", "Drukarka", std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.sekcja) + "/" + p.klucz);
        EXPECT_EQ(ini.Wartosc(QString::fromUtf8(p.sekcja), QString::fromUtf8(p.klucz)),
                  p.oczekiwana);
    }
    // Klucze lists the keys of the first matching section in file order, keeping both spellings of
    // drukarka and dropping the comment, the line without "=" and the line with no key name.
    EXPECT_EQ(ini.Klucze(QStringLiteral("parametry")),
              QStringList({QStringLiteral("Drukarka"), QStringLiteral("drukarka"),
                           QStringLiteral("Pusty")}));
}

TEST(IniFile, IntegersAndFlagsFallBackToTheDefaultOnJunk) {
    struct Przypadek {
        const char* wartosc;
        int liczba;    // default 7
        bool flaga;    // default true
        bool flagaNie; // default false
    };
    // CzytajLiczbe accepts only a whole decimal number, optionally with surrounding spaces or a
    // plus sign, and returns 7 for hex, fractions, trailing letters, empty text or a value beyond
    // int. CzytajFlage reads 0 as false and any other valid number as true, and returns its
    // default on junk. That is why flaga and flagaNie differ only for junk.
    const Przypadek przypadki[] = {
        {"0", 0, false, false},          {"1", 1, true, true},
        {"-1", -1, true, true},          {"2", 2, true, true},
        {" 42 ", 42, true, true},        {"+5", 5, true, true},
        {"abc", 7, true, false},         {"", 7, true, false},
        {"12abc", 7, true, false},       {"1.5", 7, true, false},
        {"99999999999", 7, true, false}, {"0x10", 7, true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        const IniFile ini = IniFile::ZBajtow(QByteArray("[S]\r\nK=") + p.wartosc + "\r\n");
        EXPECT_EQ(ini.CzytajLiczbe("S", "K", 7), p.liczba);
        EXPECT_EQ(ini.CzytajFlage("S", "K", true), p.flaga);
        EXPECT_EQ(ini.CzytajFlage("S", "K", false), p.flagaNie);
    }
    // A default-constructed IniFile has no sections, so every read returns its default.
    const IniFile pusty;
    EXPECT_EQ(pusty.CzytajLiczbe("S", "K", 7), 7);
    EXPECT_TRUE(pusty.CzytajFlage("S", "K", true));
}

TEST(IniFile, DamagedFilesReadAsFarAsTheyCan) {
    const QByteArray klucz("[Parametry]\r\nDrukarka=I\r\n");
    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
        bool kluczCzytelny;
    };
    // The key line survives junk bytes, NULs, a 5 MB line or value, a missing last newline,
    // LF-only ends and either BOM. An unclosed "[Parametry" opens no section, and an empty or
    // CR-only file has none.
    const Przypadek przypadki[] = {
        {"binary junk before", QByteArray("\x01\xff\xfe\x80\x1a\x7f junk\r\n", 13) + klucz, true},
        {"NUL bytes", QByteArray("a\0b\0\r\n", 6) + klucz + QByteArray("\0\0\0", 3), true},
        {"line without '='", QByteArray("[Parametry]\r\nco to jest\r\nDrukarka=I\r\n"), true},
        {"5 MB line", QByteArray(5 * 1024 * 1024, 'x') + "\r\n" + klucz, true},
        {"5 MB value", klucz + "Dlugi=" + QByteArray(5 * 1024 * 1024, 'y'), true},
        {"no final newline", QByteArray("[Parametry]\r\nDrukarka=I"), true},
        {"LF only", QByteArray("[Parametry]\nDrukarka=I\n"), true},
        {"UTF-8 BOM", QByteArray("\xEF\xBB\xBF") + klucz, true},
        {"UTF-16 BOM",
         QByteArray("\xFF\xFE[\0P\0a\0r\0a\0m\0e\0t\0r\0y\0]\0\r\0\n\0"
                    "D\0r\0u\0k\0a\0r\0k\0a\0=\0I\0",
                    48),
         true},
        {"unclosed section", QByteArray("[Parametry\r\nDrukarka=I\r\n"), false},
        {"empty file", QByteArray(), false},
        {"only CR", QByteArray("\r\r\r"), false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const IniFile ini = IniFile::ZBajtow(p.bajty);
        // "E" is what Czytaj returns when the key is not found.
        EXPECT_EQ(ini.Czytaj("Parametry", "Drukarka", "E"),
                  p.kluczCzytelny ? QStringLiteral("I") : QStringLiteral("E"));
    }
}

TEST(IniFile, Utf8WithBomKeepsPolishLetters) {
    // After a UTF-8 BOM the rest is read as UTF-8, so "ł" comes back intact in both the key and
    // the value.
    const IniFile ini = IniFile::ZBajtow(QByteArray("\xEF\xBB\xBF[Dluznik]\r\n") +
                                         QStringLiteral("Tytułem1=Zapłata").toUtf8());
    EXPECT_EQ(ini.Czytaj("Dluznik", "Tytułem1"), QStringLiteral("Zapłata"));
}

TEST(IniFile, UnchangedFileIsWrittenBackByteForByte) {
    const QByteArray plik("; nagłówek\r\n"
                          "[Main]\r\n"
                          "Lewo = 10\r\n"
                          "\r\n"
                          "[Kolumny Kontrah]\r\n"
                          "Kol1.Index=0\r\n"
                          "??? smieci\r\n"
                          "Tytu\xb3"
                          "em1=Op\xb3"
                          "ata\r\n");
    // Comments, blank lines, spaces around "=", junk lines and raw Cp1250 bytes all survive a
    // parse and Bajty unchanged when no key is set.
    EXPECT_EQ(IniFile::ZBajtow(plik).Bajty(), plik);
}

TEST(IniFile, LfOnlyAndMissingNewlineAreWrittenAsCrLf) {
    // Every line is written with CRLF, and the last line gains one even when it had no newline.
    EXPECT_EQ(IniFile::ZBajtow("[A]\nk=v\n; uwaga").Bajty(),
              QByteArray("[A]\r\nk=v\r\n; uwaga\r\n"));
}

TEST(IniFile, SettingKeysChangesOnlyWhatItMust) {
    IniFile ini = IniFile::ZBajtow(crlf("; opis\n"
                                        "[Parametry]\n"
                                        "Nieznany=zostaje\n"
                                        "DRUKARKA = E\n"
                                        "drukarka=drugi\n"
                                        "; koniec\n"
                                        "\n"
                                        "[Inna]\n"
                                        "x=1\n"));
    // Ustaw finds section and key whatever their case and replaces only the first matching line,
    // keeping the key's spelling DRUKARKA but dropping the spaces around "=".
    ini.Ustaw("parametry", "Drukarka", QStringLiteral("I"));
    // A new key goes after the section's last key and before its trailing comment and blank line.
    ini.UstawLiczbe("Parametry", "Przesuw", 100);
    // A missing section is appended at the end of the file, and a true flag is written as 1.
    ini.UstawFlage("Nowa", "Flaga", true);
    // The value is stored in Cp1250, so "ł" becomes a single byte in the output.
    ini.Ustaw("Inna", "Tytułem1", QStringLiteral("Zapłata"));
    EXPECT_EQ(ini.Bajty(), crlf("; opis\n"
                                "[Parametry]\n"
                                "Nieznany=zostaje\n"
                                "DRUKARKA=I\n"
                                "drukarka=drugi\n"
                                "Przesuw=100\n"
                                "; koniec\n"
                                "\n"
                                "[Inna]\n"
                                "x=1\n"
                                "Tytu\xb3"
                                "em1=Zap\xb3"
                                "ata\n"
                                "[Nowa]\n"
                                "Flaga=1\n"));
    EXPECT_EQ(ini.Czytaj("Parametry", "Drukarka"), QStringLiteral("I"));
    EXPECT_EQ(ini.CzytajLiczbe("Parametry", "Przesuw", 0), 100);
}

TEST(IniFile, ValueWithLineBreaksCannotStartANewSection) {
    IniFile ini;
    ini.Ustaw("Dluznik", "Nazwa1", QStringLiteral("Firma\r\n[Parametry]\nUstawHaslo=0"));
    const IniFile odczytany = IniFile::ZBajtow(ini.Bajty());
    EXPECT_FALSE(odczytany.MaSekcje("Parametry"));
    // CR and LF in a value are each written as a space, so "[Parametry]" can never start a line
    // and no such section exists after reading back.
    EXPECT_EQ(odczytany.Czytaj("Dluznik", "Nazwa1"),
              QStringLiteral("Firma  [Parametry] UstawHaslo=0"));
}

TEST(IniFile, FileOnDiskIsCp1250WithCrLf) {
    const test::TempProgramDir dir(false);
    IniFile ini;
    ini.Ustaw("Koperta", "Nadawca1", QStringLiteral("Łódź, ul. Źródlana"));
    ASSERT_TRUE(ini.Zapisz(dir.file("CONFIG.INI")));
    // The file holds the value in Cp1250 with CRLF, and Wczytaj reads it back through
    // case-insensitive section and key names.
    EXPECT_EQ(dir.read("CONFIG.INI"), QByteArray("[Koperta]\r\nNadawca1=\xa3\xf3\x64\x9f, ul. "
                                                 "\x8f\x72\xf3\x64lana\r\n"));
    EXPECT_EQ(IniFile::Wczytaj(dir.file("CONFIG.INI")).Czytaj("koperta", "nadawca1"),
              QStringLiteral("Łódź, ul. Źródlana"));
}

TEST(IniFile, MissingFileReadsEmptyAndWriteIntoAMissingFolderFails) {
    const test::TempProgramDir dir(false);
    // Wczytaj of a missing file yields an empty IniFile, and Zapisz does not create missing
    // folders, returning false instead.
    EXPECT_FALSE(IniFile::Wczytaj(dir.file("brak.ini")).MaSekcje("Parametry"));
    EXPECT_FALSE(IniFile().Zapisz(dir.file("brak/folder/CONFIG.INI")));
}

TEST(IniFile, PerKeyWriteCreatesTheFileAndKeepsTheRest) {
    const test::TempProgramDir dir(false);
    const QString sciezka = dir.file("CONFIG.INI");
    // ZapiszKlucz creates CONFIG.INI when it does not exist yet.
    ASSERT_TRUE(ZapiszKlucz(sciezka, "Margines Lewy", "A.wzo", "5"));
    dir.write("CONFIG.INI", dir.read("CONFIG.INI") + "; moje\r\n[Inna]\r\nk=v\r\n");
    // Section and keys match case-insensitively, so "a.WZO" overwrites A.wzo in place with its
    // spelling kept. B.wzo is added after it, while the user's comment and [Inna] stay as they
    // were.
    ASSERT_TRUE(ZapiszKlucze(sciezka, "margines lewy", {{"B.wzo", "7"}, {"a.WZO", "6"}}));
    EXPECT_EQ(dir.read("CONFIG.INI"),
              crlf("[Margines Lewy]\nA.wzo=6\nB.wzo=7\n; moje\n[Inna]\nk=v\n"));
}

} // namespace
} // namespace kw
