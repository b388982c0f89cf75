/*
 * Tests how contractor records are written to and read from kontrah.dbf. It checks that all
 * sixteen values round-trip with their code, and that a new code comes from the whole table,
 * ignoring the active tag and filter. It also checks that two processes adding at once never
 * receive the same code, and that an external reader decodes the Polish letters. Each test starts
 * from the fixture's empty, open table.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/KontrahentWTabeli.h"
#include "contractors/WidokKontrahentow.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QProcess>
#include <algorithm>
#include <gmock/gmock.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace kw::test {
namespace {

using ::testing::ElementsAre;

// Fills every field, most of them with Polish letters, and sets the two flags to opposite values
// so that a swap between them would show.
Kontrahent pelny() {
    Kontrahent k;
    k.NAZWA1 = QStringLiteral("Zakład Usług Różnych");
    k.NAZWA2 = QStringLiteral("Łódź – oddział");
    k.ADRES = QStringLiteral("ul. Źródlana 5, 90-001 Łódź");
    k.BANK1 = QStringLiteral("Bank Śląski");
    k.KONTO1 = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    k.BANK2 = QStringLiteral("PKO BP");
    k.KONTO2 = QStringLiteral("83101010230000261395100000");
    k.INFO = QStringLiteral("zaległości – żądać faktur");
    k.DLUZNIK = false;
    k.WIERZYCIEL = true;
    k.NAZWASKR1 = QStringLiteral("ZAKŁAD USŁUG");
    k.NAZWASKR2 = QStringLiteral("RÓŻNYCH");
    k.NIP = QStringLiteral("526-025-02-74");
    k.TYP_IDENTY = QStringLiteral("R");
    k.IDENTYFIKA = QStringLiteral("012345678");
    k.FILTR = QStringLiteral("ŁÓD");
    return k;
}

// Compares KOD and all sixteen stored values one by one. The tests call it through EXPECT_TRUE.
bool operator==(const Kontrahent& a, const Kontrahent& b) {
    return a.KOD == b.KOD && a.NAZWA1 == b.NAZWA1 && a.NAZWA2 == b.NAZWA2 && a.ADRES == b.ADRES &&
           a.BANK1 == b.BANK1 && a.KONTO1 == b.KONTO1 && a.BANK2 == b.BANK2 &&
           a.KONTO2 == b.KONTO2 && a.INFO == b.INFO && a.DLUZNIK == b.DLUZNIK &&
           a.WIERZYCIEL == b.WIERZYCIEL && a.NAZWASKR1 == b.NAZWASKR1 &&
           a.NAZWASKR2 == b.NAZWASKR2 && a.NIP == b.NIP && a.TYP_IDENTY == b.TYP_IDENTY &&
           a.IDENTYFIKA == b.IDENTYFIKA && a.FILTR == b.FILTR;
}

// The system's interpreter, which Debian's python3-dbfread serves.
const QString kPython = QStringLiteral("/usr/bin/python3");

class KontrahentWTabeliTest : public KontrahenciTest {};

TEST_F(KontrahentWTabeliTest, SixteenValuesGoInAndComeBackWithTheirCode) {
    dodaj({kontrahent("Pierwszy")});
    Kontrahent k = pelny();
    // Row 1 already exists, so the new row gets code 2. It is also the row CzytajKontrahenta reads
    // right after the add.
    EXPECT_EQ(DodajKontrahenta(tabela, k), 2);
    k.KOD = 2;
    EXPECT_TRUE(CzytajKontrahenta(tabela) == k);

    k.INFO = QStringLiteral("poprawione");
    k.DLUZNIK = true;
    PoprawKontrahenta(tabela, k);
    tabela.IndexName("KOD");
    const std::optional<Kontrahent> znaleziony = ZnajdzKontrahenta(tabela, 2);
    ASSERT_TRUE(znaleziony.has_value());
    EXPECT_TRUE(*znaleziony == k);
    EXPECT_FALSE(ZnajdzKontrahenta(tabela, 3).has_value());
    // The correction rewrote row 2 in place, so the table still has two rows.
    EXPECT_EQ(tabela.GetRecCount(), 2u);
}

TEST_F(KontrahentWTabeliTest, NewCodeIsTheHighestOfTheWholeTableWhateverTheViewShows) {
    dodaj({kontrahent("A", "zz", true, true, "X"), kontrahent("B", "aa", true, true, "Y"),
           kontrahent("C", "mm", true, true, "X")});
    // Rows A (zz, X), B (aa, Y) and C (mm, X) are in the table. With the remarks tag and group X,
    // only A and C are visible, but the codes continue from the table's highest.
    tabela.IndexName(TagSortowania(false));
    ZastosujFiltrKontrahentow(tabela, RolaKontrahenta::Wszyscy, QStringLiteral("X"));
    // D gets code 4. E, in group Y, which the view hides, still gets code 5.
    EXPECT_EQ(DodajKontrahenta(tabela, kontrahent("D", "bb", true, true, "X")), 4);
    EXPECT_EQ(DodajKontrahenta(tabela, kontrahent("E", "cc", true, true, "Y")), 5);
    // Adding leaves the view's chosen tag active.
    EXPECT_EQ(tabela.IndexName(), "INFO");
    // In remarks order with group X, the visible rows are bb (D), mm (C) and zz (A). E, with
    // remarks cc, stays hidden by its group Y.
    EXPECT_THAT(nazwy(), ElementsAre("D", "C", "A"));
}

TEST_F(KontrahentWTabeliTest, EmptyTableStartsAtOne) {
    EXPECT_EQ(DodajKontrahenta(tabela, kontrahent("Jedyny")), 1);
}

// Two installations add contractors to one shared kontrah.dbf at the same time.
TEST_F(KontrahentWTabeliTest, TwoProcessesAddingAtOnceNeverShareACode) {
    constexpr int kKazdy = 60;
    // The parent closes its handle so that only the two children hold the file while they add.
    tabela.Close();
    int start[2];
    // Both children block on this pipe until the parent writes. This releases them at nearly the
    // same moment, so their adds overlap.
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> dzieci;
    for (int proces = 0; proces < 2; ++proces) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            char c;
            // Each child waits for one byte. A failed read exits with status 2, before the table
            // is touched.
            if (::read(start[0], &c, 1) != 1)
                _exit(2);
            // Any exception becomes exit status 1. _exit ends the forked copy without running
            // atexit handlers or static destructors.
            try {
                dbf::Table wlasna;
                OtworzTabele(wlasna, folder(), PlikTabeli::Kontrahenci);
                for (int i = 0; i < kKazdy; ++i)
                    DodajKontrahenta(wlasna, kontrahent(proces == 0 ? "Pierwszy" : "Drugi"));
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        dzieci.push_back(pid);
    }
    // One byte per child releases both.
    const char dwa[2] = {'g', 'g'};
    ASSERT_EQ(::write(start[1], dwa, 2), 2);
    for (pid_t pid : dzieci) {
        int stan = 0;
        ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
        // Exit status 0 means all 60 adds in that child finished without throwing.
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
    }
    OtworzTabele(tabela, folder(), PlikTabeli::Kontrahenci);
    std::set<int> kody;
    for (tabela.First(); !tabela.Eof() && tabela.RecNo() != 0; tabela.Next())
        kody.insert(CzytajKontrahenta(tabela).KOD);
    // There must be 120 rows holding 120 distinct codes with 120 as the largest. A code given
    // twice would shrink the set below the row count.
    EXPECT_EQ(tabela.Count(), 2u * kKazdy);
    EXPECT_EQ(kody.size(), 2u * kKazdy);
    EXPECT_EQ(*kody.rbegin(), 2 * kKazdy);
}

TEST_F(KontrahentWTabeliTest, DbfreadReadsTheRegisterWithItsPolishLetters) {
    QProcess sprawdz;
    sprawdz.start(kPython, {QStringLiteral("-c"), QStringLiteral("import dbfread")});
    // The test is skipped when the interpreter cannot start or cannot import the module.
    if (!sprawdz.waitForFinished() || sprawdz.exitCode() != 0)
        GTEST_SKIP() << "python3-dbfread missing";
    DodajKontrahenta(tabela, pelny());
    Kontrahent drugi = pelny();
    drugi.NAZWA1 = QStringLiteral("Źdźbło Ćma Ńę");
    DodajKontrahenta(tabela, drugi);
    drugi.ADRES = QStringLiteral("Gęślą jaźń");
    // The second row is corrected before reading, so the check also covers the text that
    // PoprawKontrahenta writes.
    PoprawKontrahenta(tabela, drugi);
    tabela.Close();

    QProcess python;
    // For each record the script prints six values joined by '|'. dbfread renders the logical
    // columns as Python's False/True.
    python.start(kPython, {QStringLiteral("-c"),
                           QStringLiteral("import dbfread, sys\n"
                                          "for r in dbfread.DBF(sys.argv[1]):\n"
                                          "    print('|'.join(str(r[k]) for k in ('KOD', 'NAZWA1', "
                                          "'ADRES', 'FILTR', 'DLUZNIK', 'WIERZYCIEL')))\n"),
                           dir.filePath(QStringLiteral("kontrah.dbf"))});
    ASSERT_TRUE(python.waitForFinished());
    // Expects codes 1 and 2, the second row's new name and corrected address, and the Polish
    // letters decoded intact.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
              QStringLiteral("1|Zakład Usług Różnych|ul. Źródlana 5, 90-001 Łódź|ŁÓD|False|True\n"
                             "2|Źdźbło Ćma Ńę|Gęślą jaźń|ŁÓD|False|True\n"));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

} // namespace
} // namespace kw::test
