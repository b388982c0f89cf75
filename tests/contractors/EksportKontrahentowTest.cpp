/*
 * Tests the contractor export to a dBASE spreadsheet file. The fixture puts the expkont template
 * in the program folder, and EksportujKontrahentow builds the file from it. The export must follow
 * the table's current index and filter and leave the cursor where it was. It must also leave an
 * older file intact when it fails. EksportujDoArkusza adds a confirmation question, a save dialog
 * and the launch of the result; scripted answers and a replaced launcher drive each path through
 * it.
 */
#include "contractors/EksportKontrahentow.h"
#include "contractors/EksportDoArkusza.h"
#include "contractors/KontrahenciFixture.h"
#include "contractors/WidokKontrahentow.h"
#include "platform/Pomoc.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"

#include <QFile>
#include <QProcess>

namespace kw::test {
namespace {

// Every row of the export as dbfread, the reader spreadsheet users' scripts rely on, sees it:
// "NAZWA|ADRES|BANK|KONTO|INFO|NIP".
QStringList CzytajDbfread(const QString& plik) {
    // Runs python3 with the dbfread module, decoding as cp1250, and prints each record's values
    // joined by "|".
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import dbfread, sys\n"
                            "for r in dbfread.DBF(sys.argv[1], encoding='cp1250'):\n"
                            "    print('|'.join(r.values()))\n"),
             plik});
    // The wait result is not checked; whatever reached stdout is split into lines, dropping empty
    // ones.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The export reads its columns from the expkont template, which has to sit in the program folder.
class EksportKontrahentow : public KontrahenciTest {
protected:
    EksportKontrahentow() {
        dbf::Table::Create(NazwaLokalna(program.path()), "expkont",
                           SchematEksportuKontrahentow().kolumny);
    }
    QString Plik() const { return obok.filePath(QStringLiteral("kontrahenci.dbf")); }

    QTemporaryDir program, obok;
};

TEST_F(EksportKontrahentow, WritesTheRegistersRowsInItsOrderAndFilter) {
    // The test is skipped where python3 cannot import dbfread.
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {"-c", "import dbfread"}) != 0)
        GTEST_SKIP() << "python3-dbfread missing";
    Kontrahent zeta = kontrahent("Zeta", "", false, true, "G1");
    zeta.NAZWA2 = QStringLiteral("  Spółka  ");
    zeta.ADRES = QStringLiteral("ul. Długa 1, Łódź");
    zeta.BANK1 = QStringLiteral("Bank");
    zeta.KONTO1 = QStringLiteral("12 3456");
    zeta.BANK2 = QStringLiteral("Drugi bank");
    zeta.NIP = QStringLiteral("123-456-32-18");
    dodaj({zeta, kontrahent("Alfa", "uwagi", false, true, "G1"),
           kontrahent("Beta", "", true, false, "G1"), kontrahent("Gamma", "", false, true, "G2")});
    tabela.IndexName(TagSortowania(true));
    // The filter keeps two of the four contractors, and the sort tag puts Alfa before Zeta.
    ZastosujFiltrKontrahentow(tabela, RolaKontrahenta::Wierzyciel, QStringLiteral("G1"));
    // The cursor is moved to the last row so the test can check the export restores it afterwards.
    tabela.Last();
    const auto biezacy = tabela.RecNo();

    EXPECT_EQ(EksportujKontrahentow(tabela, program.path(), Plik()), 2);

    // The two spaced NAZWA2 parts are joined into "Zeta Spółka", and BANK2 does not appear among
    // the exported columns.
    EXPECT_EQ(CzytajDbfread(Plik()),
              (QStringList{"Alfa||||uwagi|",
                           "Zeta Spółka|ul. Długa 1, Łódź|Bank|12 3456||123-456-32-18"}));
    EXPECT_EQ(tabela.RecNo(), biezacy);
}

TEST_F(EksportKontrahentow, AFailureLeavesTheOldFile) {
    dodaj({kontrahent("Alfa")});
    QFile stary(Plik());
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary eksport");
    stary.close();
    QFile::remove(program.filePath(QStringLiteral("expkont")));

    EXPECT_THROW(EksportujKontrahentow(tabela, program.path(), Plik()), BladEksportu);

    QFile po(Plik());
    ASSERT_TRUE(po.open(QIODevice::ReadOnly));
    EXPECT_EQ(po.readAll(), QByteArray("stary eksport"));
    // Hidden files are listed too, so no leftover file from the failed attempt may remain beside
    // the old one.
    EXPECT_EQ(QDir(obok.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"kontrahenci.dbf"});
}

// "Eksportuj": the question, the save dialog, the file, the spreadsheet; each step can stop it.
TEST_F(EksportKontrahentow, AsksPicksWritesAndOpensTheSpreadsheet) {
    dodaj({kontrahent("Alfa")});
    const QString pytanie =
        QStringLiteral("Czy wykonać eksport do arkusza kalkulacyjnego ?\n\n"
                       "UWAGA: aby otworzyć dokument w Open Office należy\n"
                       "PO wykonaniu eksportu uruchomić O.O. i użyć funkcji\n"
                       "PLIK / OTWÓRZ (dBase) a po wybraniu pliku Kontrahentów\n"
                       "zaznaczyć - Europa Wschodnia (Windows-1250/WinLatin 2)");
    const QString tytul = QStringLiteral("Eksport pliku kontrahentów");
    const QString wpisany = obok.filePath(QStringLiteral("arkusz"));
    // The four cases are: refuse the question, cancel the dialog, lose the template, or go all the
    // way and open the file.
    const struct {
        Odpowiedz odpowiedz;
        QString wybrany;
        bool bezWzoru;
        bool wynik;
        QStringList otwarte;
    } przypadki[] = {
        {Odpowiedz::Nie, wpisany, false, false, {}},
        {Odpowiedz::Tak, QString(), false, false, {}},
        {Odpowiedz::Tak, wpisany, true, false, {}},
        {Odpowiedz::Tak, wpisany, false, true, {"xdg-open " + wpisany + ".dbf"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wybrany.toStdString() + (p.bezWzoru ? " bez wzoru" : ""));
        if (p.bezWzoru)
            QFile::rename(program.filePath("expkont"), program.filePath("schowany"));
        QStringList otwarte;
        // The launcher is swapped for one that records each call; the previous launcher is put
        // back after each case.
        const auto poprzednie =
            ZamienUruchamianie([&](const QString& program, const QStringList& a) {
                otwarte << program + ' ' + a.join(' ');
                return true;
            });
        ScriptedQuestions pytania;
        pytania.expect(pytanie, tytul, p.odpowiedz);
        QString katalog;
        // The save dialog is expected only when the question was answered Tak.
        if (p.odpowiedz == Odpowiedz::Tak)
            pytania.onFile([&](const ZapytanieOPlik& z) {
                katalog = z.katalog;
                EXPECT_EQ(z.tytul, QStringLiteral("Eksport do programu Excel"));
                EXPECT_EQ(z.filtry, QStringList{"plik eksportu (*.dbf)"});
                return WyborPliku{p.wybrany, 0};
            });
        if (p.bezWzoru)
            pytania.expect(QStringLiteral("Błąd tworzenia pliku eksportu !"),
                           QStringLiteral("Kwitarka"));
        // The dialog must open in this file's folder, but with the name kontrahenci.dbf.
        QString ostatni = QStringLiteral("/home/ktoś/Arkusz.dbf");

        EXPECT_EQ(EksportujDoArkusza(tabela, program.path(), ostatni, pytania), p.wynik);

        ZamienUruchamianie(poprzednie);
        EXPECT_EQ(otwarte, p.otwarte);
        if (p.odpowiedz == Odpowiedz::Tak) {
            EXPECT_EQ(katalog, QStringLiteral("/home/ktoś/kontrahenci.dbf"));
        }
        // ".dbf" is appended to the typed name "arkusz", and the file exists only when the export
        // succeeded.
        EXPECT_EQ(QFile::exists(wpisany + ".dbf"), p.wynik);
        // The template is put back so the following cases still find it.
        if (p.bezWzoru)
            QFile::rename(program.filePath("schowany"), program.filePath("expkont"));
    }
}

} // namespace
} // namespace kw::test
