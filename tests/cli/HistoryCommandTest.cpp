/*
 * Tests the history export command and the history statement report against a staged program
 * folder. SetUp writes the history table in Dane from the export fixtures' rows plus one April
 * row. Eksport runs the export for a date range into obok, the folder outside the program. The
 * text output is compared byte for byte with a reference file from the source tree, and the .dbf
 * output is read back row by row. Wrong arguments must end with exit 2 and leave obok empty, and
 * the report is produced as PDF and PNG.
 */
#include "history/HistoriaFixture.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/Cli.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

namespace kw::test {
namespace {

QByteArray Wzorzec(const char* nazwa) {
    // Reference files are read from the source tree; a missing file gives an empty array, which
    // fails the comparison.
    QFile f(QStringLiteral(KW_SOURCE_DIR "/tests/history/dane/") + QString::fromUtf8(nazwa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A staged program folder whose history holds the export fixtures' rows and one of April.
class ProgramZHistoria : public ::testing::Test {
protected:
    void SetUp() override {
        const QString dane = program.file(QStringLiteral("Dane"));
        QDir().mkpath(dane);
        std::vector<Wiersz> wiersze = ZapisyEksportu();
        wiersze.push_back(ZapisHistorii("20240401", "Kwiecień"));
        ZapiszHistorie(dane, wiersze);
    }
    QString Plik(const char* nazwa) const { return obok.file(QString::fromUtf8(nazwa)); }
    // Dates are passed as RRRR-MM-DD, and the output kind follows from the extension of the file
    // name.
    CliResult Eksport(const char* od, const char* do_, const char* plik) {
        return runCli({"history", "export", "--dir", program.path(), "--from", od, "--to", do_,
                       "--out", Plik(plik)});
    }

    TempProgramDir program;
    TempProgramDir obok{false};
};

TEST_F(ProgramZHistoria, ExportWritesTheRangeAsTheWindowDoes) {
    const CliResult tekst = Eksport("2024-03-01", "2024-03-31", "h.txt");
    EXPECT_EQ(tekst.exitCode, 0) << tekst.err.toStdString();
    EXPECT_EQ(tekst.out, "Zapisano plik eksportu " + Plik("h.txt") + " (zapisów: 3).\n");
    EXPECT_EQ(tekst.err, "");
    EXPECT_EQ(obok.read("h.txt"), Wzorzec("zakres.txt"));

    // This range skips 1 March and reaches into April, and the debtors read back are Jan Kowalski,
    // Anna Nowak and the April row.
    const CliResult arkusz = Eksport("2024-03-02", "2024-04-30", "h.dbf");
    EXPECT_EQ(arkusz.exitCode, 0) << arkusz.err.toStdString();
    dbf::Table t;
    OtworzTabele(t, obok.path(), QStringLiteral("h.dbf"));
    QStringList dluznicy;
    for (t.First(); !t.Eof(); t.Next())
        dluznicy << CzytajTekst(t, "DLUZNIK");
    EXPECT_EQ(dluznicy, (QStringList{"Jan Kowalski", "Anna Nowak", "Kwiecień"}));
}

TEST_F(ProgramZHistoria, WrongArgumentsEndWithTwoAndWriteNothing) {
    // The cases cover a missing --to, a reversed range, a wrong date format, an unsupported
    // extension, and a report with a reversed range.
    const QStringList przypadki[] = {
        {"history", "export", "--dir", program.path(), "--from", "2024-03-01", "--out",
         Plik("a.txt")},
        {"history", "export", "--dir", program.path(), "--from", "2024-03-31", "--to", "2024-03-01",
         "--out", Plik("a.txt")},
        {"history", "export", "--dir", program.path(), "--from", "01.03.2024", "--to", "2024-03-31",
         "--out", Plik("a.txt")},
        {"history", "export", "--dir", program.path(), "--from", "2024-03-01", "--to", "2024-03-31",
         "--out", Plik("a.csv")},
        {"report", "Historia.zsh", "--dir", program.path(), "--from", "2024-03-31", "--to",
         "2024-03-01", "--out", Plik("a.pdf")},
    };
    for (const QStringList& argumenty : przypadki) {
        const CliResult r = runCli(argumenty);
        EXPECT_EQ(r.exitCode, 2) << argumenty.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    // No failing case may leave any file behind in obok.
    EXPECT_TRUE(QDir(obok.path()).isEmpty());
}

TEST_F(ProgramZHistoria, StatementGoesToPdfAndPng) {
    const CliResult pdf = runCli({"report", "Historia.zsh", "--dir", program.path(), "--from",
                                  "2024-03-01", "--to", "2024-03-31", "--out", Plik("z.pdf")});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_EQ(pdf.err, "");
    EXPECT_TRUE(obok.read("z.pdf").startsWith("%PDF"));
    // The template name matches regardless of case, and without --from and --to the report still
    // runs; the PNG path is echoed on stdout.
    const CliResult png =
        runCli({"report", "historia.zsh", "--dir", program.path(), "--out", Plik("z.png")});
    EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_EQ(png.out, Plik("z.png") + "\n");
}

} // namespace
} // namespace kw::test
