/*
 * Tests saving the batch table to a file chosen by the user and opening such a file in place of
 * the current batch. Each test starts with one row whose recipient is Bieżący, and wybierz queues
 * the answer to the next file dialog. Opening asks for confirmation first; a No, a cancelled
 * dialog, or a foreign or damaged file leaves the current batch as it was.
 */
#include "batch/PlikiZbiorowki.h"
#include "dbf/Table.h"
#include "support/ScriptedQuestions.h"
#include "support/Zbiorowki.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QString PytanieOtwarcia = QStringLiteral(
    "Czy na pewno otworzyć zbiorówke z pliku ?\r\nUwaga: treść bieżącej zbiorówki zostanie "
    "skasowana.");

Wiersz przelew(const QString& wierzyciel) {
    return {{"RODZAJ", "ZB"}, {"NAZWAW1", wierzyciel}, {"KWOTA", "10.00"}};
}

class PlikiZbiorowki : public ::testing::Test {
protected:
    PlikiZbiorowki() { ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", {przelew("Bieżący")}); }

    // Recipient names in table order, used to tell which batch is current.
    QStringList wierzyciele() const {
        QStringList w;
        for (const Wiersz& wiersz : Wiersze(dane.path(), "zbiorowk.dbf"))
            w << wiersz.at("NAZWAW1");
        return w;
    }
    // Each call queues one file dialog answer; the path is captured by value.
    void wybierz(const QString& sciezka) {
        pytania.onFile([sciezka](const ZapytanieOPlik&) { return WyborPliku{sciezka, 0}; });
    }

    QTemporaryDir dane, obok;
    ScriptedQuestions pytania;
};

TEST_F(PlikiZbiorowki, ASavedBatchOpensAgainInPlaceOfTheCurrentOne) {
    // The name is given without an extension; the save adds .zbrk, as the expected message shows.
    wybierz(obok.filePath("marzec"));
    pytania.expect("Plik zbiorówki zapisany poprawnie w pliku " + obok.filePath("marzec.zbrk"),
                   " INFORMACJA");
    ASSERT_TRUE(ZapiszZbiorowkeWPliku(dane.path(), pytania));

    // Two other rows replace the current batch before opening, so the check below shows that
    // opening brings back the saved one.
    ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", {przelew("Inny"), przelew("Drugi")});
    wybierz(obok.filePath("marzec.zbrk"));
    pytania.expect(PytanieOtwarcia, " PYTANIE", Odpowiedz::Tak);
    EXPECT_TRUE(OtworzZbiorowkeZPliku(dane.path(), pytania));
    EXPECT_EQ(wierzyciele(), QStringList{"Bieżący"});
}

TEST_F(PlikiZbiorowki, AFailedSaveIsReportedNotPraised) {
    const QString zly = obok.filePath("brak/marzec.zbrk");
    wybierz(zly);
    pytania.expect("Nie można zapisać zbiorówki w pliku " + zly + ".", " BŁĄD !");
    EXPECT_FALSE(ZapiszZbiorowkeWPliku(dane.path(), pytania));
}

TEST_F(PlikiZbiorowki, AForeignOrDamagedFileLeavesTheBatchIntact) {
    // One file is a table of a foreign layout; the other is a real batch with its last 200 bytes
    // cut off.
    dbf::Table::Create(obok.path().toStdString(), "obcy.zbrk", {dbf::Character("NAZWA", 10)});
    ZapiszZbiorowke(obok.path(), "uciety.zbrk", {przelew("A"), przelew("B")});
    QFile::resize(obok.filePath("uciety.zbrk"), QFile(obok.filePath("uciety.zbrk")).size() - 200);
    for (const QString& plik : {obok.filePath("obcy.zbrk"), obok.filePath("uciety.zbrk")}) {
        wybierz(plik);
        // A confirmation followed by an error of any text; the last message shown must end with
        // the phrase saying the batch is unchanged.
        pytania.expect(PytanieOtwarcia, " PYTANIE", Odpowiedz::Tak).expectAny(" BŁĄD !");
        EXPECT_FALSE(OtworzZbiorowkeZPliku(dane.path(), pytania)) << plik.toStdString();
        EXPECT_TRUE(
            pytania.shown().back().tekst.endsWith(" Bieżąca zbiorówka pozostała bez zmian."));
        EXPECT_EQ(wierzyciele(), QStringList{"Bieżący"});
    }
    // Index 1 is the error for the foreign file, which comes right after its confirmation at index
    // 0.
    EXPECT_EQ(pytania.shown().at(1).tekst, "Plik " + obok.filePath("obcy.zbrk") +
                                               " nie jest plikiem zbiorówki. Bieżąca zbiorówka "
                                               "pozostała bez zmian.");
}

TEST_F(PlikiZbiorowki, NoOrCancelKeepsTheBatch) {
    // A No comes before any file dialog, so no file answer is queued for this call.
    pytania.expect(PytanieOtwarcia, " PYTANIE", Odpowiedz::Nie);
    EXPECT_FALSE(OtworzZbiorowkeZPliku(dane.path(), pytania));
    // An empty path from the dialog counts as a cancel even after Yes.
    wybierz("");
    pytania.expect(PytanieOtwarcia, " PYTANIE", Odpowiedz::Tak);
    EXPECT_FALSE(OtworzZbiorowkeZPliku(dane.path(), pytania));
    EXPECT_EQ(wierzyciele(), QStringList{"Bieżący"});
}

} // namespace
} // namespace kw::test
