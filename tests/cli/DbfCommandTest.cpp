/*
 * Tests the dbf check and repair commands by writing a small table and its name index, damaging
 * their bytes in memory, and reading what the command reports. DbfFiles creates the files, keeps
 * their bytes and writes back whatever a test has changed. Each check case gets fresh files,
 * applies its change, saves, and runs check. Sound tables pass on stdout with exit 0, and each
 * kind of damage fails with exit 1 and a single line on stderr. The repair tests check that the
 * header row count is recounted, that only a cut last row is dropped, and that a second repair
 * changes nothing.
 */
#include "dbf/Table.h"
#include "support/Cli.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Three rows of a name, an amount and a date, indexed by name.
constexpr int kHeaderLength = 32 + 3 * 32 + 1;
// One deletion-flag byte, then NAZWA (10), KWOTA (10) and DATA (8), 29 bytes in all; the header is
// 32 + 3 * 32 + 1 = 129 bytes.
constexpr int kRecordLength = 1 + 10 + 10 + 8;
constexpr int kAmount = 1 + 10, kDate = kAmount + 10; // offsets inside a record

// Row is 1-based, so at(3, 10) = 129 + 2 * 29 + 10 = 197, the eleventh byte of the third row.
int at(int row, int offset) {
    return kHeaderLength + (row - 1) * kRecordLength + offset;
}

// Holds the table and index bytes in memory; tests edit table and index, then call save to put
// them on disk.
class DbfFiles {
public:
    // The bytes are read only after Close, once the table and the index tag on NAZWA have been
    // written.
    explicit DbfFiles(int rows = 3) {
        const std::string folder = dir.path().toStdString();
        dbf::Table::Create(
            folder, "t.dbf",
            {dbf::Character("NAZWA", 10), dbf::Numeric("KWOTA", 10, 2), dbf::DateField("DATA")});
        dbf::Table t;
        t.Open(folder, "t.dbf");
        for (int n = 1; n <= rows; ++n) {
            t.Append();
            t.SetText("NAZWA", "Wiersz " + std::to_string(n));
            t.SetScaled("KWOTA", n * 100, 2);
            t.SetText("DATA", "20240105");
            t.Post();
        }
        t.IndexTag("", "NAZWA", "NAZWA");
        t.Close();
        table = read("t.dbf");
        index = read("t.nsx");
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void save() const {
        write("t.dbf", table);
        write("t.nsx", index);
    }

    QByteArray table, index;

private:
    QByteArray read(const char* name) const {
        QFile f(path(name));
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        // ASSERT_TRUE inside a void function ends only this write, not the whole test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

struct CheckCase {
    const char* what;
    std::function<void(QByteArray& table, QByteArray& index)> change;
    int exitCode;
    // The expected text must match stdout exactly on a pass, but only needs to appear within
    // stderr on a failure.
    QString message; // on stderr for a failure, on stdout for a pass
};

TEST(DbfCommand, CheckReportsEveryKindOfDamageAndPassesSoundTables) {
    using B = QByteArray;
    // In the header, t[4] is the low byte of the row count and t[8] the low byte of the header
    // length; 32 + 32 + 11 is the type byte of the second column descriptor, KWOTA.
    const std::vector<CheckCase> cases = {
        {"sound", [](B&, B&) {}, 0, "Tabela poprawna, wierszy: 3.\n"},
        {"no end mark", [](B& t, B&) { t.chop(1); }, 0, "Tabela poprawna, wierszy: 3.\n"},
        {"NUL after the header terminator, as dBASE III 1.x wrote",
         [](B& t, B&) {
             // An extra NUL after the terminator is accepted once the header length is raised by
             // one to cover it.
             t.insert(kHeaderLength, '\0');
             ++t[8];
         },
         0, "Tabela poprawna, wierszy: 3.\n"},
        {"no index", [](B&, B& i) { i.clear(); }, 0, "Tabela poprawna, wierszy: 3.\n"},
        {"record cut in the middle", [](B& t, B&) { t.truncate(at(3, 10)); }, 1,
         "t.dbf jest uszkodzona: plik kończy się uciętym wierszem nr 3."},
        {"more rows than the header counts", [](B& t, B&) { t[4] = 1; }, 1,
         "t.dbf jest uszkodzona: liczba wierszy w nagłówku (1) nie zgadza się z liczbą wierszy "
         "w pliku (3)."},
        {"fewer rows than the header counts", [](B& t, B&) { t[4] = 7; }, 1,
         "t.dbf jest uszkodzona: liczba wierszy w nagłówku (7) nie zgadza się z liczbą wierszy "
         "w pliku (3)."},
        {"header length shifting every row", [](B& t, B&) { ++t[8]; }, 1,
         "t.dbf jest uszkodzona: długość nagłówka (130) nie zgadza się z liczbą kolumn (3)."},
        {"deletion flag of a shifted row", [](B& t, B&) { t[at(2, 0)] = 'W'; }, 1,
         "t.dbf jest uszkodzona: wiersz nr 2 ma błędny znacznik usunięcia."},
        {"garbage amount", [](B& t, B&) { t.replace(at(2, kAmount), 10, "    12a.4x"); }, 1,
         "t.dbf jest uszkodzona: w wierszu nr 2 kolumna KWOTA zawiera \"12a.4x\" zamiast liczby."},
        {"garbage date", [](B& t, B&) { t.replace(at(3, kDate), 8, "2024xx01"); }, 1,
         "t.dbf jest uszkodzona: w wierszu nr 3 kolumna DATA zawiera \"2024xx01\" zamiast daty."},
        {"unknown column type", [](B& t, B&) { t[32 + 32 + 11] = 'X'; }, 1,
         "t.dbf jest uszkodzona: nieznany typ \"X\" kolumny KWOTA."},
        {"junk index", [](B&, B& i) { i = "to nie jest indeks"; }, 1,
         "t.nsx jest uszkodzony: nieznany format pliku."},
        {"truncated index", [](B&, B& i) { i.chop(4); }, 1,
         "t.nsx jest uszkodzony: plik jest ucięty."},
    };
    // Every case starts from freshly written files, so no change leaks into the next.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        DbfFiles files;
        c.change(files.table, files.index);
        files.save();
        // Without this, save would leave an empty t.nsx on disk instead of no index at all.
        if (files.index.isEmpty())
            QFile::remove(files.path("t.nsx"));

        const CliResult r = runCli({"dbf", "check", files.path("t.dbf")});

        EXPECT_EQ(r.exitCode, c.exitCode);
        if (c.exitCode == 0) {
            EXPECT_EQ(r.out, c.message);
            EXPECT_EQ(r.err, QString());
        } else {
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
            // A failure must be reported in exactly one line.
            EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
            EXPECT_EQ(r.out, QString());
        }
    }
}

TEST(DbfCommand, RepairRecountsKeepingEveryWholeRow) {
    DbfFiles files(20);
    // With 20 rows, setting the low byte of the row count to 1 makes the header claim 1 row.
    files.table[4] = 1;
    files.save();
    const QString table = files.path("t.dbf");
    EXPECT_EQ(runCli({"dbf", "check", table}).exitCode, 1);

    CliResult r = runCli({"dbf", "repair", table});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Naprawiono tabelę %1.\n"
                                    "Liczba wierszy w nagłówku: było 1, jest 20.\n")
                         .arg(table));
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(runCli({"dbf", "check", table}).out, "Tabela poprawna, wierszy: 20.\n");

    // A second repair on the already mended table must report that nothing changed.
    r = runCli({"dbf", "repair", table});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out,
        QStringLiteral("Tabela %1 jest poprawna (wierszy: 20), nic nie zmieniono.\n").arg(table));
}

TEST(DbfCommand, RepairDropsOnlyACutRecord) {
    DbfFiles files;
    // This keeps 10 bytes of row 3 and loses the end mark, which is why repair reports 10 dropped
    // bytes and an appended end mark.
    files.table.truncate(at(3, 10));
    files.save();

    const CliResult r = runCli({"dbf", "repair", files.path("t.dbf")});

    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Naprawiono tabelę %1.\n"
                                    "Liczba wierszy w nagłówku: było 3, jest 2.\n"
                                    "Usunięto ucięty ostatni wiersz (bajtów: 10).\n"
                                    "Dopisano znacznik końca pliku.\n")
                         .arg(files.path("t.dbf")));
    EXPECT_EQ(runCli({"dbf", "check", files.path("t.dbf")}).out, "Tabela poprawna, wierszy: 2.\n");
}

TEST(DbfCommand, RepairFailsOnWhatItCannotMendAndOnWrongArguments) {
    DbfFiles files;
    // A missing file fails with 1, while a missing or extra argument and an unknown subcommand
    // fail with 2 and the usage line.
    const std::vector<std::tuple<QStringList, int, QString>> cases = {
        {{"dbf", "repair", files.path("brak.dbf")}, 1, "brak.dbf nie istnieje."},
        {{"dbf", "repair"}, 2, "Użycie: kwitarka-cli dbf info|dump|check|repair PLIK\n"},
        {{"dbf", "repair", files.path("t.dbf"), "nadmiar"}, 2, "Użycie:"},
        {{"dbf", "napraw", files.path("t.dbf")}, 2, "Użycie:"},
    };
    for (const auto& [args, exitCode, message] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, exitCode);
        EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
}

} // namespace
} // namespace kw::test
