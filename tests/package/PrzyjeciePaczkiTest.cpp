/*
 * Tests PrzyjmijPaczke, which takes a comma-separated package text file into paczka2.dbf in the
 * Dane folder. linia builds each line in the package table's column order, encoded in Cp1250 with
 * CRLF, and platnicy reads the payer names back from the table. A good file is taken in whole and
 * then deleted. A faulty line leaves both the file and the table untouched and shows one error.
 * With neither file nor table, nothing is created.
 */
#include "package/PrzyjeciePaczki.h"

#include "platform/Cp1250.h"
#include "przelew/tabele/Schemat.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace kw {
namespace {

// One line of a package file: the named values in the package table's column order.
QByteArray linia(const std::map<std::string, QString>& wartosci) {
    QStringList pola;
    for (const dbf::Field& kolumna : SchematPaczki().kolumny) {
        const auto w = wartosci.find(kolumna.name);
        // Columns not named in the map get an empty field, so each line has one field per schema
        // column.
        pola << (w == wartosci.end() ? QString() : w->second);
    }
    return toCp1250(pola.join(QLatin1Char(','))) + "\r\n";
}

class PrzyjeciePaczki : public ::testing::Test {
protected:
    // Dane is made up front, so each test starts with an empty data folder and no package file.
    PrzyjeciePaczki() : dir(false) { QDir().mkpath(dane()); }
    QString dane() const { return dir.file("Dane"); }
    QString plik() const { return dir.file("paczka.txt"); }
    bool przyjmij(test::ScriptedQuestions& pytania) {
        dbf::Table paczka;
        return PrzyjmijPaczke(paczka, plik(), dane(), pytania);
    }
    std::vector<std::string> platnicy() {
        dbf::Table paczka;
        paczka.Open(dane().toStdString(), "paczka2.dbf");
        std::vector<std::string> wynik;
        for (paczka.First(); !paczka.Eof(); paczka.Next())
            wynik.push_back(paczka.GetText("NAZWAD1"));
        return wynik;
    }

    test::TempProgramDir dir;
};

TEST_F(PrzyjeciePaczki, ThreeLinesAreTakenInOnceAndTheFileIsDeleted) {
    dir.write("paczka.txt", linia({{"NAZWAD1", "Jan"}, {"KWOTA", "12.50"}, {"ZAZNACZONY", "T"}}) +
                                linia({{"NAZWAD1", "\"Zażółć, sp.\""}, {"DATA", "20240131"}}) +
                                linia({{"NAZWAD1", "Ewa"}, {"TYP_WYDRUK", "WZP"}}));
    test::ScriptedQuestions pytania;
    EXPECT_TRUE(przyjmij(pytania));
    EXPECT_FALSE(QFile::exists(plik()));
    EXPECT_EQ(platnicy(),
              (std::vector<std::string>{"Jan", toCp1250("Zażółć, sp.").toStdString(), "Ewa"}));
    // The second call finds no file, since the first deleted it, and still returns true with the
    // three rows unchanged.
    EXPECT_TRUE(przyjmij(pytania));
    EXPECT_EQ(platnicy().size(), 3u);
}

TEST_F(PrzyjeciePaczki, AFaultyLineKeepsTheFileAndTakesNothingIn) {
    dir.write("paczka.txt", linia({{"NAZWAD1", "Jan"}}) + "\r\n" +
                                linia({{"NAZWAD1", "Ewa"}, {"KWOTA", "dwanaście"}}));
    test::ScriptedQuestions pytania;
    pytania.expectAny(QStringLiteral(" BŁĄD !"));
    EXPECT_FALSE(przyjmij(pytania));
    ASSERT_EQ(pytania.shown().size(), 1u);
    EXPECT_TRUE(pytania.shown()[0].tekst.startsWith("Paczka przelewów " + plik() + ", wiersz 3: "))
        << pytania.shown()[0].tekst.toStdString();
    EXPECT_TRUE(pytania.shown()[0].tekst.endsWith(
        "\r\nPlik zostaje bez zmian; nie przyjęto z niego żadnego przelewu."));
    EXPECT_TRUE(QFile::exists(plik()));
    EXPECT_TRUE(platnicy().empty());
    // A failed take-in leaves no paczka2_przyjecie.dbf behind in Dane.
    EXPECT_FALSE(QFile::exists(dane() + "/paczka2_przyjecie.dbf"));
}

TEST_F(PrzyjeciePaczki, WithoutFileOrTableThereIsNothingToPrint) {
    test::ScriptedQuestions pytania;
    EXPECT_FALSE(przyjmij(pytania));
    // Returning false here goes with no empty paczka2.dbf being created.
    EXPECT_FALSE(QFile::exists(dane() + "/paczka2.dbf"));
}

} // namespace
} // namespace kw
