/*
 * Checks how Table and RepairRecordCount treat a file whose header row count disagrees with its
 * rows, or whose last row is cut short. Each test writes histoper.dbf through the fixture and then
 * alters its bytes with damage(). It checks that opening, packing, zapping and appending fail as
 * Damaged and leave the bytes unchanged. It then checks that RepairRecordCount reports what it
 * found and leaves a table that opens and works again.
 */
#include "DbfFixture.h"
#include "dbf/Repair.h"

#include <gmock/gmock.h>

using namespace kw::dbf;
using namespace kw::dbf::test;
using ::testing::HasSubstr;

namespace {

// The header is 32 bytes, plus one 32-byte descriptor for each of the five columns, plus a
// one-byte terminator, which makes 193.
constexpr size_t kHeaderLength = 32 + 5 * 32 + 1;
// A record is the flag byte plus the widths of the five columns, which makes 68.
constexpr size_t kRecordLength = 1 + 40 + 8 + 12 + 1 + 6;

class RecountTest : public DbfTest {
protected:
    // A table of `rows` rows named 1..rows, indexed by name.
    void writeRows(int rows) {
        Table t = historyWith({});
        // The names are the row numbers as text, so the NAZWAD1 tag orders them as strings.
        for (int n = 1; n <= rows; ++n)
            addRow(t, std::to_string(n), "20240101", n);
        t.IndexTag("", "NAZWAD1", "NAZWAD1");
    }

    void damage(const std::function<void(std::string&)>& change) {
        std::string bytes = ReadBytes(file("histoper.dbf"));
        change(bytes);
        WriteBytes(file("histoper.dbf"), bytes);
    }

    static void declare(std::string& bytes, std::uint32_t count) {
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    }

    // Runs `act`, which must fail as damaged with `message`.
    static void expectDamaged(const std::function<void()>& act, const std::string& message) {
        try {
            act();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Damaged);
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
};

TEST_F(RecountTest, RowsPastTheCountAreReportedNeverPackedAwayAndRecounted) {
    writeRows(20);
    Table held;
    held.Open(folder(), "histoper.dbf", {.exclusive = true});
    // The file is altered while `held` keeps it open exclusively, so the Pack and Zap that follow
    // meet a count that no longer matches.
    damage([](std::string& b) { declare(b, 1); });
    const std::string damaged = ReadBytes(file("histoper.dbf"));
    const std::string problem = "histoper.dbf jest uszkodzona: liczba wierszy w nagłówku (1) nie "
                                "zgadza się z liczbą wierszy w pliku (20).";
    expectDamaged([&] { held.Pack(); }, problem);
    expectDamaged([&] { held.Zap(); }, problem);
    held.Close();
    // The refused Pack and Zap must leave every byte as it was.
    EXPECT_EQ(ReadBytes(file("histoper.dbf")), damaged);
    // Every open mode refuses the table, the read-only mode included.
    for (const OpenMode mode :
         {OpenMode{}, OpenMode{.readOnly = true}, OpenMode{.exclusive = true}})
        expectDamaged([&] { Table().Open(folder(), "histoper.dbf", mode); }, problem);

    // An upper-case name is accepted, and the returned path names the file as it is spelled on
    // disk.
    const Recount r = RepairRecordCount(file("HISTOPER.DBF"));
    EXPECT_EQ(r.path, file("histoper.dbf"));
    EXPECT_EQ(r.declared, 1u);
    EXPECT_EQ(r.rows, 20u);
    EXPECT_TRUE(r.changed);
    // Only the header changes, so the size stays the same.
    EXPECT_EQ(ReadBytes(file("histoper.dbf")).size(), damaged.size());
    Table t;
    t.Open(folder(), "histoper.dbf");
    EXPECT_EQ(t.GetRecCount(), 20u);
    // All 20 rows are reachable again through the tag.
    t.IndexName("NAZWAD1");
    EXPECT_EQ(names(t).size(), 20u);
    t.Close();
    // A second run finds nothing left to change.
    EXPECT_FALSE(RepairRecordCount(file("histoper.dbf")).changed);
}

TEST_F(RecountTest, ACutRecordIsReadAroundButNothingWritesOverOrDropsIt) {
    writeRows(3);
    // The file now holds two whole rows and 10 bytes of row 3, with no end mark.
    damage([](std::string& b) { b.resize(kHeaderLength + 2 * kRecordLength + 10); });
    const std::string cut = ReadBytes(file("histoper.dbf"));
    const std::string problem = "plik kończy się uciętym wierszem nr 3.";
    Table t;
    t.Open(folder(), "histoper.dbf", {.exclusive = true});
    // Count sees only the two whole rows.
    EXPECT_EQ(t.Count(), 2u);
    t.Last();
    // Editing the last whole row rewrites its bytes in place, so the size checked below stays
    // unchanged.
    t.Edit(); // a whole row may change
    t.SetText("NAZWAD1", "Dwa");
    t.Post();
    const std::string edited = ReadBytes(file("histoper.dbf"));
    EXPECT_EQ(edited.size(), cut.size());
    // An appended row would start where the cut row 3 lies, so appending is refused.
    expectDamaged([&] { addRow(t, "4", "20240101", 4); }, problem);
    t.Cancel();
    expectDamaged([&] { t.Pack(); }, problem);
    expectDamaged([&] { t.Zap(); }, problem);
    t.Close();
    Table::Create(folder(), "kopia.dbf", historySchema());
    Table copy;
    copy.Open(folder(), "kopia.dbf");
    // The source table is damaged, and the failed AppendFrom copies no row into the target.
    expectDamaged([&] { copy.AppendFrom(file("histoper.dbf"), SourceType::Table); }, problem);
    EXPECT_EQ(copy.GetRecCount(), 0u);
    EXPECT_EQ(ReadBytes(file("histoper.dbf")), edited);

    const Recount r = RepairRecordCount(file("histoper.dbf"));
    EXPECT_EQ(r.declared, 3u);
    EXPECT_EQ(r.rows, 2u);
    // The repair drops the 10 cut bytes, sets the count to 2 and writes the end mark, giving the
    // header, two records and one byte.
    EXPECT_EQ(r.cutBytes, 10u);
    EXPECT_TRUE(r.endMarkWritten);
    const std::string repaired = ReadBytes(file("histoper.dbf"));
    EXPECT_EQ(repaired.size(), kHeaderLength + 2 * kRecordLength + 1);
    EXPECT_EQ(repaired.back(), '\x1A');
    t.Open(folder(), "histoper.dbf", {.exclusive = true});
    // After the repair, appending works, and row 2 keeps the name it was given before the damage
    // was repaired.
    addRow(t, "4", "20240101", 4);
    EXPECT_THAT(names(t), ::testing::ElementsAre("1", "Dwa", "4"));
}

TEST_F(RecountTest, RepairRefusesWhatItCannotMend) {
    writeRows(2);
    // This file is too short to hold a header.
    WriteBytes(file("zepsuta.dbf"), std::string("\x03\x7c\x01\x01", 4));
    Table held;
    // An open shared handle makes the repair refuse histoper.dbf as in use.
    held.Open(folder(), "histoper.dbf");
    const std::vector<std::tuple<std::string, ErrorKind, std::string>> cases = {
        {"histoper.dbf", ErrorKind::InUse, "jest używana przez innego użytkownika"},
        {"zepsuta.dbf", ErrorKind::Damaged, "za krótki nagłówek"},
        {"brak.dbf", ErrorKind::NotFound, "brak.dbf nie istnieje"},
    };
    for (const auto& [table, kind, message] : cases) {
        SCOPED_TRACE(table);
        const std::string before = ReadBytes(file(table));
        try {
            RepairRecordCount(file(table));
            ADD_FAILURE() << "repaired";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), kind);
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
        // Each refused repair must leave the file as it was.
        EXPECT_EQ(ReadBytes(file(table)), before);
    }
}

} // namespace
