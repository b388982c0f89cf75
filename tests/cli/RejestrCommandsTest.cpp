/*
 * Tests the report and export commands that work on the contractor register. Kontrahenci builds
 * Dane with the register table and its ordering index, then adds the given number of contractors
 * with long Polish values. The tests print the shipped list templates to PDF and to PNG, one PNG
 * per page, and refuse bad arguments, a missing template or a malformed template without writing a
 * file. They also check that the register is exported in Windows-1250 and that a failed export
 * keeps the previous file.
 */
#include "contractors/KontrahentWTabeli.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/Cli.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// A staged program folder whose register holds `ile` contractors with long values.
class ProgramZRejestrem : public ::testing::Test {
protected:
    void Kontrahenci(int ile) {
        const QString dane = program.file(QStringLiteral("Dane"));
        QDir().mkpath(dane);
        // The index is created right after the table, before any rows are added.
        dbf::Table::Create(NazwaLokalna(dane), "kontrah.dbf", SchematKontrahentow().kolumny);
        UtworzIndeksJesliBrak(dane, PlikTabeli::Kontrahenci, TagiKontrahentowPorzadkowanie());
        dbf::Table tabela;
        OtworzTabele(tabela, dane, PlikTabeli::Kontrahenci);
        for (int i = 1; i <= ile; ++i) {
            Kontrahent k;
            // Long values with Polish letters exercise wrapping and the encoding.
            k.NAZWA1 = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żółw” nr %1").arg(i);
            k.NAZWA2 = QStringLiteral("spółka z ograniczoną odpowiedzialnością");
            k.ADRES = QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45, 00-950 Warszawa");
            k.BANK1 = QStringLiteral("Powszechna Kasa Oszczędności Bank Polski");
            k.KONTO1 = QStringLiteral("12 1020 1026 0000 1502 0012 3456");
            k.NIP = QStringLiteral("123-456-32-18");
            k.NAZWASKR1 = QStringLiteral("Żółw %1").arg(i);
            k.INFO =
                QStringLiteral("Uwagi sięgające daleko poza kolumnę zestawienia, aż do jej końca");
            DodajKontrahenta(tabela, k);
        }
    }
    QString Plik(const char* nazwa) const { return obok.file(QString::fromUtf8(nazwa)); }

    TempProgramDir program;
    TempProgramDir obok{false};
};

TEST_F(ProgramZRejestrem, ShippedListsGoToPdfAndPng) {
    Kontrahenci(150);
    // Template names match regardless of case, as "kontrahi.ZSK" shows.
    for (const char* wzor : {"Kontrahp.zsk", "Kontraha.zsk", "kontrahi.ZSK"}) {
        const CliResult r =
            runCli({"report", wzor, "--dir", program.path(), "--out", Plik("l.pdf")});
        EXPECT_EQ(r.exitCode, 0) << wzor << r.err.toStdString();
        EXPECT_EQ(r.out, Plik("l.pdf") + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(obok.read("l.pdf").startsWith("%PDF"));
    }
    const CliResult png =
        runCli({"report", "Kontrahp.zsk", "--dir", program.path(), "--out", Plik("l.png")});
    EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
    // Pages after the first get _2, _3 and so on before the extension; 150 contractors fill four
    // pages of this list.
    EXPECT_EQ(png.out, Plik("l.png") + "\n" + Plik("l_2.png") + "\n" + Plik("l_3.png") + "\n" +
                           Plik("l_4.png") + "\n");
}

TEST_F(ProgramZRejestrem, RefusesWhatItCannotPrint) {
    Kontrahenci(1);
    program.write(QStringLiteral("Zle.zsk"),
                  "TEX,0,0,10,10,ARI,NOR,10,BLK,\"A\"\r\nLIN,0,0,x,0,SOL,1,BLK\r\n");
    const struct {
        QStringList argumenty;
        int kod;
        QString bledy;
    } przypadki[] = {
        {{"report", "Kontrahp.zsk", "--dir", program.path()},
         2,
         "Użycie: kwitarka-cli report WZÓR.zsk|WZÓR.zsh --dir FOLDER_PROGRAMU --out "
         "PLIK.pdf|.png [--from RRRR-MM-DD --to RRRR-MM-DD (.zsh)]\n"},
        {{"report", "Kontrahp.zsk", "--dir", program.path(), "--out", Plik("l.gif")},
         2,
         "Użycie: kwitarka-cli report WZÓR.zsk|WZÓR.zsh --dir FOLDER_PROGRAMU --out "
         "PLIK.pdf|.png [--from RRRR-MM-DD --to RRRR-MM-DD (.zsh)]\n"},
        {{"report", "Brak.zsk", "--dir", program.path(), "--out", Plik("l.pdf")},
         1,
         "Nie ma pliku wzoru: Brak.zsk\n"},
        {{"report", "Zle.zsk", "--dir", program.path(), "--out", Plik("l.pdf")},
         1,
         "Błąd w pliku formularza \"Zle.zsk\", wiersz 2, pole 3: \"x\" nie jest liczbą "
         "całkowitą.\n"},
    };
    for (const auto& [argumenty, kod, bledy] : przypadki) {
        const CliResult r = runCli(argumenty);
        EXPECT_EQ(r.exitCode, kod) << argumenty.join(' ').toStdString();
        EXPECT_EQ(r.err, bledy);
        EXPECT_EQ(r.out, "");
    }
    // None of the refused cases may leave a PDF behind.
    EXPECT_FALSE(QFile::exists(Plik("l.pdf")));
}

TEST_F(ProgramZRejestrem, ExportWritesTheRegisterAndKeepsAnOldFileOnFailure) {
    Kontrahenci(3);
    const CliResult r =
        runCli({"export", "contractors", "--dir", program.path(), "--out", Plik("k.dbf")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Zapisano plik eksportu " + Plik("k.dbf") + " (kontrahentów: 3).\n");
    const QByteArray zapisany = obok.read("k.dbf");
    // The literal is split so that the hex escapes stop where intended, since "b" would otherwise
    // continue "\xEA"; ę and ł appear as their Windows-1250 bytes.
    EXPECT_TRUE(zapisany.contains("Przedsi\xEA"
                                  "biorstwo Handlowo-Us\xB3"
                                  "ugowe"));

    // Without the expkont template in the program folder the export cannot build its file.
    QFile::remove(program.file(QStringLiteral("expkont")));
    const CliResult blad =
        runCli({"export", "contractors", "--dir", program.path(), "--out", Plik("k.dbf")});
    EXPECT_EQ(blad.exitCode, 1);
    EXPECT_EQ(blad.err, "Błąd tworzenia pliku eksportu !\n");
    // The failed export must leave the earlier file byte for byte.
    EXPECT_EQ(obok.read("k.dbf"), zapisany);
    // Without a kind after export, the arguments are rejected with exit 2.
    EXPECT_EQ(runCli({"export", "--dir", program.path(), "--out", Plik("k.dbf")}).exitCode, 2);
}

} // namespace
} // namespace kw::test
