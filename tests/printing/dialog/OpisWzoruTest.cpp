/*
 * Tests that CzytajOpisWzoru returns the first four lines of a template as a four-element array,
 * whatever the file's kind. The cases show a single semicolon at the very start of a line is
 * dropped in the "Przelew - igłowa" files but kept in "Przelew BR.wzo". The second test reads
 * every template shipped in the source's dist directory and checks the rules its code line must
 * keep.
 */
#include "printing/dialog/OpisWzoru.h"

#include "platform/Cp1250.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(OpisWzoru, DotMatrixHeaderLinesLoseTheirCommentMarkOnly) {
    struct Przypadek {
        const char* plik;
        const char* tresc;
        // The expected four lines: a file with fewer lines gives empty strings for the rest, and
        // lines after the fourth (such as "; uwaga") are never read.
        std::array<QString, 4> opis;
    } przypadki[] = {
        {"Przelew - igłowa.wzo",
         ";Opis 1\r\n;Opis 2\r\n;\r\n;IO\r\n; uwaga\r\n",
         {"Opis 1", "Opis 2", "", "IO"}},
        {"Przelew - igłowa.wzp",
         ";;Opis\r\nOpis 2\r\n ;Opis 3\r\n;IP\r\n",
         {";Opis", "Opis 2", " ;Opis 3", "IP"}},
        {"Przelew - igłowa.wzz", ";Tylko opis\r\n", {"Tylko opis", "", "", ""}},
        {"Przelew BR.wzo",
         ";Opis 1\r\nOpis 2\r\nOpis 3\r\nP4\r\n",
         {";Opis 1", "Opis 2", "Opis 3", "P4"}},
    };
    test::TempProgramDir dir(false);
    for (const Przypadek& p : przypadki) {
        const QString plik = QString::fromUtf8(p.plik);
        dir.write(plik, p.tresc);
        // Only the first character is dropped, so ";;Opis" keeps one semicolon, and a line
        // starting with a space keeps its semicolon.
        EXPECT_EQ(CzytajOpisWzoru(dir.file(plik)), p.opis) << p.plik;
    }
}

// The history keeps two characters of the code.
TEST(OpisWzoru, ShippedTemplatesHaveCodesOfAtMostTwoCharacters) {
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    const auto wzory = dist.entryInfoList({"*.wzo", "*.wzp", "*.wzz"}, QDir::Files);
    // Without this check an empty or missing dist directory would make the loop below pass with
    // nothing tested.
    ASSERT_FALSE(wzory.isEmpty());
    for (const QFileInfo& wzor : wzory) {
        const auto opis = CzytajOpisWzoru(wzor.absoluteFilePath());
        EXPECT_FALSE(opis[0].startsWith(QLatin1Char(';'))) << wzor.fileName().toStdString();
        EXPECT_FALSE(opis[3].isEmpty()) << wzor.fileName().toStdString();
        EXPECT_LE(opis[3].size(), 2) << wzor.fileName().toStdString();
        EXPECT_EQ(opis[3].trimmed(), opis[3]) << wzor.fileName().toStdString();
        EXPECT_FALSE(opis[3].startsWith(QLatin1Char(';'))) << wzor.fileName().toStdString();
    }
}

} // namespace
} // namespace kw
