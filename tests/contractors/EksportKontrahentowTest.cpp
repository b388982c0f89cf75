#include "contractors/EksportKontrahentow.h"
#include "contractors/KontrahenciFixture.h"
#include "contractors/WidokKontrahentow.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QProcess>

namespace kw::test {
namespace {

// Every row of the export as dbfread, the reader spreadsheet users' scripts rely on, sees it:
// "NAZWA|ADRES|BANK|KONTO|INFO|NIP".
QStringList CzytajDbfread(const QString& plik) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import dbfread, sys\n"
                            "for r in dbfread.DBF(sys.argv[1], encoding='cp1250'):\n"
                            "    print('|'.join(r.values()))\n"),
             plik});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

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
    ZastosujFiltrKontrahentow(tabela, RolaKontrahenta::Wierzyciel, QStringLiteral("G1"));
    tabela.Last();
    const auto biezacy = tabela.RecNo();

    EXPECT_EQ(EksportujKontrahentow(tabela, program.path(), Plik()), 2);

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
    EXPECT_EQ(QDir(obok.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"kontrahenci.dbf"});
}

} // namespace
} // namespace kw::test
