/*
 * Exercises Table on histoper.dbf made by the fixture and on a few hand-built tables. It covers
 * the bytes Table writes, reading values back, refusing values that do not fit, and navigation
 * over deleted rows. It also covers index tags and seeks, filters, numbered appends, two handles
 * sharing a table, whole-table operations, and appending from another table or from text. Several
 * tests change file bytes directly at offsets taken from the 193-byte header and the 68-byte
 * record, then check how damaged files and stored values are read.
 */
#include "DbfFixture.h"

#include <gmock/gmock.h>

using namespace kw::dbf;
using namespace kw::dbf::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class TableTest : public DbfTest {};

TEST_F(TableTest, WritesDbaseThreeHeaderWithCodePage1250) {
    historyWith({{"Kowalski", "20240105", 12345}}).Close();
    const std::string bytes = ReadBytes(file("histoper.dbf"));
    // The file must hold at least the 193-byte header: 32 bytes, five 32-byte descriptors and a
    // terminator.
    ASSERT_GE(bytes.size(), 32u + 5 * 32 + 1);
    EXPECT_EQ(bytes[0], 0x03);
    // Byte 29 must hold the code page mark that the test name asks for.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC8);
    EXPECT_EQ(bytes[4], 1); // record count
    // The terminator follows the five descriptors, at offset 192.
    EXPECT_EQ(bytes[32 + 5 * 32], 0x0D);
    EXPECT_EQ(bytes.back(), 0x1A);
    const size_t record = 32 + 5 * 32 + 1;
    // Row 1 starts after the header. Offset 41 skips the flag and the 40-byte NAZWAD1 to reach
    // DATA, and offset 49 reaches KWOTA, stored right-aligned in 12 characters with two decimals,
    // so 12345 becomes "      123.45".
    EXPECT_EQ(bytes.substr(record + 41, 8), "20240105");
    EXPECT_EQ(bytes.substr(record + 49, 12), "      123.45");
}

TEST_F(TableTest, ReadsValuesBackInEveryForm) {
    Table t = historyWith({{"Zażółć gęślą", "20240229", -5}});
    t.Edit();
    t.SetNumber("KOD", 42);
    t.Post();
    t.First();
    // The column name is matched regardless of case.
    EXPECT_EQ(t.GetText("nazwad1"), "Zażółć gęślą");
    EXPECT_EQ(t.GetDate("DATA"), (Date{2024, 2, 29}));
    EXPECT_EQ(t.GetText("DATA"), "20240229");
    // The amount -5 in hundredths reads as "-0.05" and, scaled to 4 decimals, as -500.
    EXPECT_EQ(t.GetText("KWOTA"), "-0.05");
    EXPECT_EQ(t.GetScaled("KWOTA", 4), -500);
    EXPECT_DOUBLE_EQ(t.GetNumber("KOD"), 42.0);
    // PILNY was never set, so it reads as false.
    EXPECT_FALSE(t.GetLogical("PILNY"));
    EXPECT_EQ(t.FieldWidth("NAZWAD1"), 40);
    EXPECT_EQ(t.GetRecCount(), 1u);
}

TEST_F(TableTest, RejectsValuesThatDoNotFit) {
    Table::Create(folder(), "t.dbf", {Numeric("KWOTA", 8, 2), DateField("DATA")});
    Table t;
    t.Open(folder(), "t.dbf");
    t.Append();
    // 1234567.891 needs more than the 8 characters of KWOTA N(8,2).
    EXPECT_THROW(t.SetNumber("KWOTA", 1234567.891), Error);
    EXPECT_THROW(t.SetText("KWOTA", "abc"), Error);
    // 2023 is not a leap year, so 29 February does not exist.
    EXPECT_THROW(t.SetDate("DATA", Date{2023, 2, 29}), Error);
    EXPECT_THROW(t.SetText("NIEMA", "x"), Error);
    t.SetNumber("KWOTA", 99999.995); // rounds within the width
    // Rounding up would give 100000.00, which does not fit in 8 characters; the stored value stays
    // 99999.99.
    EXPECT_EQ(t.GetText("KWOTA"), "99999.99");
    t.Cancel();
    EXPECT_THROW(t.SetText("DATA", "20240101"), Error); // not editing
}

TEST_F(TableTest, FindsTheFileIgnoringCase) {
    historyWith({{"A", "20240101", 1}}).Close();
    Table t;
    t.Open(folder(), "HistOper.DBF");
    EXPECT_EQ(t.GetText("NAZWAD1"), "A");
    try {
        t.Open(folder(), "brak.dbf");
        FAIL();
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), HasSubstr("brak.dbf nie istnieje"));
    }
}

TEST_F(TableTest, NavigatesSkippingDeletedRows) {
    Table t = historyWith({{"A", "20240101", 1}, {"B", "20240102", 2}, {"C", "20240103", 3}});
    // After Delete the cursor stands on the next visible row, C.
    t.Go(2);
    t.Delete();
    EXPECT_EQ(t.GetText("NAZWAD1"), "C");
    EXPECT_THAT(names(t), ElementsAre("A", "C"));
    t.Last();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.GetText("NAZWAD1"), "C");
    // Prior from C skips the deleted row B and lands on A.
    t.Prior();
    EXPECT_EQ(t.GetText("NAZWAD1"), "A");
    t.Prior();
    EXPECT_TRUE(t.Bof());
    t.Skip(5);
    EXPECT_TRUE(t.Eof());
    // Count counts only visible rows, while GetRecCount counts every row, deleted ones included;
    // Go past the last record number throws.
    EXPECT_EQ(t.Count(), 2u);
    EXPECT_EQ(t.GetRecCount(), 3u);
    EXPECT_THROW(t.Go(4), Error);
}

TEST_F(TableTest, EmptyTableIsBofAndEof) {
    Table t = historyWith({});
    EXPECT_TRUE(t.Bof());
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.IsEmpty());
    // An empty table has record number 0, and Edit throws because there is no row to edit.
    EXPECT_EQ(t.RecNo(), 0u);
    EXPECT_THROW(t.Edit(), Error);
}

TEST_F(TableTest, TagsOrderSeekAndFollowChanges) {
    Table t = historyWith(
        {{"Nowak", "20240301", 1}, {"kowalski", "20240101", 2}, {"Adamski", "20240201", 3}});
    // In the plain NAZWAD1 order "kowalski" sorts last because lower-case letters follow capitals;
    // LNAZWA sorts by lower() and so ignores case.
    t.IndexTag("", "NAZWAD1", "NAZWAD1");
    t.IndexTag("", "DATA", "DATA");
    t.IndexTag("", "LNAZWA", "lower(NAZWAD1)");
    t.IndexName("NAZWAD1");
    EXPECT_THAT(names(t), ElementsAre("Adamski", "Nowak", "kowalski"));
    t.IndexName("LNAZWA");
    EXPECT_THAT(names(t), ElementsAre("Adamski", "kowalski", "Nowak"));
    // Tags are numbered from 1 in the order they were made: SetOrder(2) selects DATA, and
    // SetOrder(0) returns to record order.
    EXPECT_EQ(t.IndexOrd(), 3);
    t.SetOrder(2);
    EXPECT_EQ(t.IndexName(), "DATA");
    EXPECT_THAT(names(t), ElementsAre("kowalski", "Adamski", "Nowak"));

    t.IndexName("NAZWAD1");
    // Seek matches a key prefix. A failed seek clears Found and leaves the cursor at Eof.
    EXPECT_TRUE(t.Seek("Now"));
    EXPECT_EQ(t.GetText("NAZWAD1"), "Nowak");
    EXPECT_FALSE(t.Seek("Zet"));
    EXPECT_FALSE(t.Found());
    EXPECT_TRUE(t.Eof());

    addRow(t, "Bąk", "20231231", 4);
    t.Seek("Nowak");
    t.Edit();
    t.SetText("NAZWAD1", "Ziółko");
    t.Post();
    // The added row and the renamed row take their places in the active tag at once.
    EXPECT_THAT(names(t), ElementsAre("Adamski", "Bąk", "Ziółko", "kowalski"));
    t.SetOrder(0);
    // Record order shows that row 1, first Nowak, now holds Ziółko.
    EXPECT_THAT(names(t), ElementsAre("Ziółko", "kowalski", "Adamski", "Bąk"));
    EXPECT_THROW(t.IndexName("BRAK"), Error);
}

TEST_F(TableTest, SeeksNumericKeysByValue) {
    Table t = historyWith({{"A", "20240101", 1}, {"B", "20240101", 1}});
    t.First();
    t.Edit();
    t.SetNumber("KOD", 10);
    t.Post();
    t.IndexTag("", "KOD", "KOD");
    EXPECT_TRUE(t.Seek("10"));
    EXPECT_EQ(t.GetText("NAZWAD1"), "A");
    // The third argument of historyWith sets KWOTA, so B's KOD is blank. On a numeric tag "1" is
    // not matched as a text prefix of "10".
    EXPECT_FALSE(t.Seek("1"));
    t.Last();
    // Last in KOD order lands on A, so B's blank key sorts before 10.
    EXPECT_EQ(t.GetText("NAZWAD1"), "A");
}

TEST_F(TableTest, IndexSurvivesReopeningAndIsRebuiltAfterForeignChange) {
    {
        Table t = historyWith({{"B", "20240101", 1}, {"A", "20240101", 1}});
        // The tag is stored in the named index file, so it is still there when the table is
        // reopened.
        t.IndexTag("histoper.nsx", "NAZWAD1", "NAZWAD1");
    }
    {
        Table t;
        t.Open(folder(), "histoper.dbf");
        EXPECT_THAT(t.TagNames(), ElementsAre("NAZWAD1"));
        t.IndexName("NAZWAD1");
        EXPECT_THAT(names(t), ElementsAre("A", "B"));
    }
    // Another program renames row 1 from "B" to "C" and appends nothing.
    std::string bytes = ReadBytes(file("histoper.dbf"));
    const size_t first = 32 + 5 * 32 + 1;
    // Offset 193 is row 1's flag, so the next byte is the first byte of NAZWAD1. Writing the file
    // directly leaves the stored tag out of date.
    bytes[first + 1] = 'Z';
    WriteBytes(file("histoper.dbf"), bytes);
    Table t;
    t.Open(folder(), "histoper.dbf");
    t.IndexName("NAZWAD1");
    // The tag shows the new name in its sorted place, so it was rebuilt when the table was opened.
    EXPECT_THAT(names(t), ElementsAre("A", "Z"));
}

TEST_F(TableTest, TwoHandlesInOneProcessSeeEachOther) {
    Table a = historyWith({{"B", "20240101", 1}});
    a.IndexTag("", "NAZWAD1", "NAZWAD1");
    Table b;
    b.Open(folder(), "histoper.dbf");
    b.IndexName("NAZWAD1");
    addRow(a, "A", "20240102", 2);
    // Refresh makes b see the row that a appended.
    b.Refresh();
    EXPECT_THAT(names(b), ElementsAre("A", "B"));
    b.Seek("A");
    b.Edit();
    a.Go(2);
    // b is editing row 2, so a cannot edit the same row.
    EXPECT_THROW(a.Edit(), Error); // the row is locked by b
    b.SetText("NAZWAD1", "C");
    b.Post();
    // b's Post releases the row, and a then reads b's change.
    a.Edit();
    EXPECT_EQ(a.GetText("NAZWAD1"), "C");
    a.Cancel();
}

TEST_F(TableTest, FiltersHideRowsAndCountUsesTheIndex) {
    Table t = historyWith({{"Kowalski Jan", "20240105", 1},
                           {"Nowak", "20240115", 2},
                           {"Kowalska", "20240205", 3},
                           {"Kowalski Jan", "20231231", 4}});
    t.IndexTag("", "DATA", "DATA");
    // Only the dates 20240105 and 20240115 fall inside January 2024.
    t.Query("DTOS(DATA) >= \"20240101\" .and. DTOS(DATA) <= \"20240131\"");
    EXPECT_THAT(names(t), ElementsAre("Kowalski Jan", "Nowak"));
    EXPECT_EQ(t.Count(), 2u);
    addRow(t, "Nowy", "20240120", 5);
    // A row appended after Query is counted when it matches the filter.
    EXPECT_EQ(t.Count(), 3u);
    t.Query("NAZWAD1 = \"Kowalsk\" .and. .not. PILNY");
    // The prefix "Kowalsk" matches rows 1, 3 and 4; PILNY is blank and so false.
    EXPECT_EQ(t.Count(), 3u);
    // KWOTA is 0.01 in row 1 and 0.04 in row 4, so only row 4 passes, and its date is 20231231.
    t.Query("NAZWAD1 = \"Kowalski Jan\" .and. KWOTA > 0.02");
    EXPECT_THAT(names(t), ElementsAre("Kowalski Jan"));
    EXPECT_EQ(t.GetText("DATA"), "20231231");
    // An empty condition removes the filter, so all five rows count.
    t.Query("");
    EXPECT_EQ(t.Count(), 5u);
    // A bare text column is not a condition, and an unfinished comparison also throws.
    EXPECT_THROW(t.Query("NAZWAD1"), Error);
    EXPECT_THROW(t.Query("NAZWAD1 = "), Error);
}

TEST_F(TableTest, PositionsOfTheActiveOrderIncludeHiddenRowsAndLeaveTheCursor) {
    Table t = historyWith(
        {{"Nowak", "20240301", 1}, {"Kowalski", "20240101", 2}, {"Adamski", "20240201", 3}});
    t.IndexTag("", "DATA", "DATA");
    t.Go(3);
    t.Delete();
    t.IndexName("DATA");
    // In DATA order the rows are 2, 3 and 1. OrderSize counts the deleted row 3, and RecNoAt past
    // the end gives 0.
    EXPECT_EQ(t.OrderSize(), 3u);
    EXPECT_EQ(t.RecNoAt(0), 2u);
    EXPECT_EQ(t.RecNoAt(1), 3u);
    EXPECT_EQ(t.RecNoAt(2), 1u);
    EXPECT_EQ(t.RecNoAt(3), 0u);
    EXPECT_TRUE(t.VisibleAt(0));
    EXPECT_FALSE(t.VisibleAt(1));
    EXPECT_FALSE(t.VisibleAt(3));
    t.Last();
    // Last lands on Nowak, at position 2.
    EXPECT_EQ(t.Position(), 2);
    t.Query("NAZWAD1 = ?", {"Kow"});
    EXPECT_TRUE(t.VisibleAt(0));
    EXPECT_FALSE(t.VisibleAt(2));
    EXPECT_EQ(t.GetText("NAZWAD1"), "Kowalski");
    // The filter hides Nowak, so the cursor moves to Kowalski at position 0.
    EXPECT_EQ(t.Position(), 0);
    t.IndexName("");
    // With no tag, positions follow record numbers, so position 2 is row 3.
    EXPECT_EQ(t.RecNoAt(2), 3u);
    t.Close();

    Table pusta = historyWith({});
    EXPECT_EQ(pusta.OrderSize(), 0u);
    // An empty table has no position, reported as -1.
    EXPECT_EQ(pusta.Position(), -1);
}

TEST_F(TableTest, NumberedAppendTakesTheHighestVisibleNumberOfTheWholeTable) {
    Table t = historyWith({{"A", "20240101", 1}, {"B", "20240102", 2}, {"C", "20240103", 3}});
    const std::pair<int, int> codes[] = {{1, 3}, {2, 9}, {3, 5}};
    for (const auto& [row, code] : codes) {
        t.Go(static_cast<std::uint32_t>(row));
        t.Edit();
        t.SetNumber("KOD", code);
        t.Post();
    }
    t.Go(2);
    // The codes are 3, 9 and 5. Row 2 is deleted, so PostNumbered takes the highest kept code, 5,
    // plus 1, whatever the filter and tag.
    t.Delete(); // 9 is gone: the highest kept is 5
    t.IndexTag("", "NAZWAD1", "NAZWAD1");
    t.Query("NAZWAD1 = \"A\"");
    t.Append();
    t.SetText("NAZWAD1", "D");
    EXPECT_EQ(t.PostNumbered("KOD"), 6);
    EXPECT_EQ(t.GetNumber("KOD"), 6);
    EXPECT_EQ(t.GetText("NAZWAD1"), "D");
    EXPECT_EQ(t.Count(), 1u);                   // the filter stays: D is not shown
    EXPECT_THROW(t.PostNumbered("KOD"), Error); // nothing being appended
}

TEST_F(TableTest, TwoHandlesNumberingInTurnNeverShareANumber) {
    historyWith({}).Close();
    Table a, b;
    a.Open(folder(), "histoper.dbf");
    b.Open(folder(), "histoper.dbf");
    std::vector<std::int64_t> numbers;
    for (int i = 0; i < 3; ++i) {
        for (Table* t : {&a, &b}) {
            t->Append();
            numbers.push_back(t->PostNumbered("KOD"));
        }
    }
    // Each PostNumbered sees the number the other handle posted last, so the two handles share the
    // sequence 1 to 6 with no gaps or repeats.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(TableTest, NumberingThatCannotGoOnWritesNoRow) {
    const std::pair<const char*, const char*> stored[] = {
        {"999999", "nie pomieści numeru 1000000"}, // one more is too wide for KOD N(6)
        {"  12a3", "zawiera"},                     // an unreadable number could be the highest
    };
    for (const auto& [code, message] : stored) {
        SCOPED_TRACE(code);
        historyWith({{"A", "20240101", 1}}).Close();
        // KOD starts after the 193-byte header and 62 bytes of row 1 (flag, NAZWAD1 40, DATA 8,
        // KWOTA 12, PILNY 1), at offset 255.
        constexpr size_t kKodOfRow1 = (32 + 5 * 32 + 1) + (1 + 40 + 8 + 12 + 1);
        std::string bytes = ReadBytes(file("histoper.dbf"));
        bytes.replace(kKodOfRow1, 6, code);
        WriteBytes(file("histoper.dbf"), bytes);
        Table t;
        t.Open(folder(), "histoper.dbf");
        t.Append();
        try {
            t.PostNumbered("KOD");
            ADD_FAILURE();
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
        t.Cancel();
        // The failed PostNumbered wrote nothing, so one row remains after Cancel.
        EXPECT_EQ(t.GetRecCount(), 1u);
    }
}

TEST_F(TableTest, ExclusiveOpeningIsRefusedWhileTheTableIsOpen) {
    Table shared = historyWith({{"A", "20240101", 1}});
    Table other;
    try {
        other.Open(folder(), "histoper.dbf", {.exclusive = true});
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Tabela histoper.dbf jest używana przez innego użytkownika.");
    }
    shared.Close();
    other.Open(folder(), "histoper.dbf", {.exclusive = true});
    Table third;
    // While `other` holds the table exclusively, even a shared open is refused.
    EXPECT_THROW(third.Open(folder(), "histoper.dbf"), Error);
}

TEST_F(TableTest, WholeTableOperationsNeedExclusiveUse) {
    Table t = historyWith({{"A", "20240101", 1}});
    EXPECT_THROW(t.Pack(), Error);
    EXPECT_THROW(t.Zap(), Error);
    t.Close();
    t.Open(folder(), "histoper.dbf", {.readOnly = true});
    // A read-only handle refuses both Append and Delete.
    EXPECT_THROW(t.Append(), Error);
    EXPECT_THROW(t.Delete(), Error);
}

TEST_F(TableTest, PackDropsDeletedRowsAndKeepsTags) {
    Table t = historyWith({{"C", "20240101", 1}, {"B", "20240101", 2}, {"A", "20240101", 3}},
                          {.exclusive = true});
    t.IndexTag("", "NAZWAD1", "NAZWAD1");
    t.Seek("B");
    t.Delete();
    // Pack removes the deleted row B, and the tag, still there after reopening, lists only A and
    // C.
    t.Pack();
    EXPECT_EQ(t.GetRecCount(), 2u);
    EXPECT_THAT(names(t), ElementsAre("A", "C"));
    t.Close();
    t.Open(folder(), "histoper.dbf");
    t.IndexName("NAZWAD1");
    EXPECT_THAT(names(t), ElementsAre("A", "C"));
    t.Close();
    t.Open(folder(), "histoper.dbf", {.exclusive = true});
    t.Zap();
    EXPECT_EQ(t.GetRecCount(), 0u);
    EXPECT_TRUE(t.IsEmpty());
    const std::string bytes = ReadBytes(file("histoper.dbf"));
    // After Zap the file holds only the header and the end mark, 194 bytes.
    EXPECT_EQ(bytes.size(), 32u + 5 * 32 + 1 + 1);
}

TEST_F(TableTest, AppendsFromAnotherTableByColumnName) {
    // The source has its columns in a different order, a column INNA that the target lacks, and
    // KWOTA with three decimals.
    Table::Create(folder(), "stara.dbf",
                  {Numeric("KWOTA", 10, 3), Character("NAZWAD1", 10), Character("INNA", 5)});
    {
        Table old;
        old.Open(folder(), "stara.dbf");
        old.Append();
        old.SetText("NAZWAD1", "Łoś");
        old.SetText("KWOTA", "12.345");
        old.SetText("INNA", "x");
        old.Post();
        old.Append();
        old.SetText("NAZWAD1", "Usunięty");
        old.Post();
        old.Delete();
    }
    Table t = historyWith({});
    // Columns are matched by name, the deleted source row is not copied, and the upper-case file
    // name is accepted.
    EXPECT_EQ(t.AppendFrom(file("STARA.DBF"), SourceType::Table), 1u);
    t.First();
    EXPECT_EQ(t.GetText("NAZWAD1"), "Łoś");
    EXPECT_EQ(t.GetText("KWOTA"), "12.34"); // half to even
    // DATA is absent from the source, so it stays blank.
    EXPECT_TRUE(t.IsBlank("DATA"));
}

TEST_F(TableTest, AppendsFromDelimitedText) {
    WriteBytes(file("dane.txt"), "\"Kowalski, Jan\",20240105,12.5,T\r\n"
                                 "  Nowak ,zła data,7,n,99,extra\n"
                                 "\n"
                                 "\"Bez końca\x1A");
    Table t = historyWith({});
    EXPECT_EQ(t.AppendFrom(file("dane.txt"), SourceType::Delimited), 3u);
    t.First();
    EXPECT_EQ(t.GetText("NAZWAD1"), "Kowalski, Jan");
    EXPECT_EQ(t.GetText("DATA"), "20240105");
    // The text 12.5 is stored with the column's two decimals.
    EXPECT_EQ(t.GetText("KWOTA"), "12.50");
    EXPECT_TRUE(t.GetLogical("PILNY"));
    t.Next();
    EXPECT_EQ(t.GetText("NAZWAD1"), "Nowak");
    // The unreadable date becomes blank rather than failing the whole line.
    EXPECT_TRUE(t.IsBlank("DATA"));
    EXPECT_FALSE(t.GetLogical("PILNY"));
    EXPECT_EQ(t.GetText("KOD"), "99");
    t.Next();
    EXPECT_EQ(t.GetText("NAZWAD1"), "Bez końca");
    WriteBytes(file("zla.txt"), "A,20240101,123456789012345\r\n");
    // 123456789012345 needs more than the 12 characters of KWOTA, so the file is refused.
    EXPECT_THROW(t.AppendFrom(file("zla.txt"), SourceType::Delimited), Error);
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    int rows;            // -1: opening fails as damaged
    const char* message; // a part of that error
};

TEST_F(TableTest, DamagedFilesOpenWithIntactRowsOrFailClearly) {
    historyWith({{"A", "20240101", 1}, {"B", "20240101", 2}, {"C", "20240101", 3}}).Close();
    const std::string good = ReadBytes(file("histoper.dbf"));
    const size_t headerLength = 32 + 5 * 32 + 1;
    const size_t recordLength = 1 + 40 + 8 + 12 + 1 + 6;
    // Byte 4 holds the row count, byte 8 the low byte of the header length (193) and byte 10 the
    // low byte of the record length. Offset 64 is the first name byte of the second descriptor,
    // and offset 75 is that column's type.
    const std::vector<Damage> cases = {
        {"truncated header", [](std::string& b) { b.resize(20); }, -1, "za krótki nagłówek"},
        {"header cut inside descriptors", [](std::string& b) { b.resize(70); }, -1,
         "za krótki nagłówek"},
        {"wrong record length", [](std::string& b) { b[10] = 5; }, -1,
         "długość rekordu niezgodna z opisem kolumn"},
        {"junk descriptor", [](std::string& b) { b[32 + 32] = '\x01'; }, -1,
         "błędny opis kolumny nr 2"},
        {"unknown column type", [](std::string& b) { b[32 + 32 + 11] = 'X'; }, -1,
         "nieznany typ \"X\" kolumny DATA"},
        {"header a byte too long", [](std::string& b) { ++b[8]; }, -1,
         "długość nagłówka (194) nie zgadza się z liczbą kolumn (5)"},
        {"header a byte too short", [](std::string& b) { --b[8]; }, -1,
         "długość nagłówka (192) nie zgadza się z liczbą kolumn (5)"},
        {"header a descriptor too long", [](std::string& b) { b[8] += 32; }, -1,
         "długość nagłówka (225) nie zgadza się z liczbą kolumn (5)"},
        {"NUL after the terminator, as dBASE III 1.x wrote",
         [&](std::string& b) {
             // The header length grows by one to cover the inserted NUL, so the rows still start
             // where the header says they do.
             b.insert(headerLength, 1, '\0');
             ++b[8];
         },
         3, nullptr},
        {"no end mark", [](std::string& b) { b.pop_back(); }, 3, nullptr},
        {"padding after the end mark", [](std::string& b) { b.append(3, '\0'); }, 3, nullptr},
        {"count larger than the file", [](std::string& b) { b[4] = 100; }, -1,
         "liczba wierszy w nagłówku (100) nie zgadza się z liczbą wierszy w pliku (3)"},
        {"rows past the count", [](std::string& b) { b[4] = 1; }, -1,
         "liczba wierszy w nagłówku (1) nie zgadza się z liczbą wierszy w pliku (3)"},
        {"counted last record cut",
         [&](std::string& b) { b.resize(headerLength + 2 * recordLength + 10); }, 2, nullptr},
        {"uncounted record cut after the rows",
         [&](std::string& b) { b.replace(b.size() - 1, 1, " Niedo"); }, 3, nullptr},
        {"cut record and a count far off",
         [&](std::string& b) {
             b.resize(headerLength + 2 * recordLength + 10);
             b[4] = 9;
         },
         -1, "liczba wierszy w nagłówku (9) nie zgadza się z liczbą wierszy w pliku (2)"},
        {"unknown version", [](std::string& b) { b[0] = 0x04; }, -1, "nieznany format pliku"},
        {"empty file", [](std::string& b) { b.clear(); }, -1, "za krótki nagłówek"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.apply(bytes);
        WriteBytes(file("histoper.dbf"), bytes);
        Table t;
        if (c.rows < 0) {
            try {
                t.Open(folder(), "histoper.dbf");
                FAIL();
            } catch (const Error& e) {
                EXPECT_EQ(e.kind(), ErrorKind::Damaged);
                EXPECT_THAT(e.what(), HasSubstr("histoper.dbf jest uszkodzona: "));
                EXPECT_THAT(e.what(), HasSubstr(c.message));
            }
        } else {
            t.Open(folder(), "histoper.dbf");
            // Each case that opens must keep row A first and show exactly its number of whole
            // rows.
            EXPECT_EQ(t.Count(), static_cast<std::uint32_t>(c.rows));
            EXPECT_EQ(t.GetText("NAZWAD1"), "A");
        }
    }
}

// Row 2 of a table of an amount N(20,2) and a date holds the stored bytes of each case.
class StoredValueTest : public DbfTest {
protected:
    // The header is 97 bytes (32, two descriptors, terminator), row 1 takes 29, and one more byte
    // skips row 2's flag, giving offset 127 for row 2's KWOTA.
    static constexpr size_t kRow2 = 32 + 2 * 32 + 1 + (1 + 20 + 8) + 1;

    void store(size_t offset, const std::string& raw) {
        Table::Create(folder(), "kwoty.dbf", {Numeric("KWOTA", 20, 2), DateField("DATA")}, true);
        Table t;
        t.Open(folder(), "kwoty.dbf");
        for (int row = 0; row < 2; ++row) {
            t.Append();
            // Two blank rows are posted, so row 2 exists before its bytes are replaced.
            t.Post();
        }
        t.Close();
        std::string bytes = ReadBytes(file("kwoty.dbf"));
        bytes.replace(kRow2 + offset, raw.size(), raw);
        WriteBytes(file("kwoty.dbf"), bytes);
        // `stored` stays open on row 2 for the case to read; each case closes it before the next
        // one stores.
        stored.Open(folder(), "kwoty.dbf");
        stored.Go(2);
    }

    // The error a read throws: kind Damaged and its message, or "" when it reads.
    static std::string damage(const std::function<void()>& read) {
        try {
            read();
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Damaged);
            return e.what();
        }
        // An empty result means the read succeeded.
        return {};
    }

    Table stored;
};

TEST_F(StoredValueTest, AmountsThatCannotBeReadAreErrorsNeverZero) {
    const std::string garbage = "Tabela kwoty.dbf jest uszkodzona: w wierszu nr 2 kolumna KWOTA "
                                "zawiera ";
    // GetScaled at 4 decimals multiplies by 10000. 922337203685477 becomes 9223372036854770000,
    // which fits in int64, while 922337203685478 would pass its maximum and is reported as too
    // large. Text, stars and exponents are refused, while blanks and NUL bytes read as 0.
    const std::vector<std::tuple<std::string, std::int64_t, std::string>> cases = {
        {"              12a.4x", 0, garbage + "\"12a.4x\" zamiast liczby."},
        {"            ********", 0, garbage + "\"********\" zamiast liczby."},
        {"                 1e5", 0, garbage + "\"1e5\" zamiast liczby."},
        {"99999999999999999.99", 0, garbage + "zbyt dużą liczbę \"99999999999999999.99\"."},
        {"     922337203685478", 0, garbage + "zbyt dużą liczbę \"922337203685478\"."},
        {"     922337203685477", 9223372036854770000, ""},
        {"00000000000000012.50", 125000, ""}, // padded with zeros
        {"              -12.50", -125000, ""},
        {"                    ", 0, ""},
        {std::string(20, '\0'), 0, ""},
    };
    for (const auto& [raw, scaled, message] : cases) {
        SCOPED_TRACE(raw);
        store(0, raw);
        std::int64_t read = -1;
        EXPECT_EQ(damage([&] { read = stored.GetScaled("KWOTA", 4); }), message);
        if (message.empty()) {
            EXPECT_EQ(read, scaled);
        }
        stored.Close();
    }
}

TEST_F(StoredValueTest, NumbersAndDatesThatCannotBeReadAreErrorsNeverBlank) {
    const std::string row = "Tabela kwoty.dbf jest uszkodzona: w wierszu nr 2 kolumna ";
    const std::vector<std::tuple<size_t, std::string, std::function<void(Table&)>, std::string>>
        cases = {
            {0, "12a.4x", [](Table& t) { t.GetNumber("KWOTA"); },
             row + "KWOTA zawiera \"12a.4x\" zamiast liczby."},
            {0, "   ", [](Table& t) { EXPECT_EQ(t.GetNumber("KWOTA"), 0.0); }, ""},
            {20, "2024xx01", [](Table& t) { t.GetDate("DATA"); },
             row + "DATA zawiera \"2024xx01\" zamiast daty."},
            {20, "20240230", [](Table& t) { t.GetDate("DATA"); },
             row + "DATA zawiera \"20240230\" zamiast daty."},
            {20, "-0240101", [](Table& t) { t.GetDate("DATA"); },
             row + "DATA zawiera \"-0240101\" zamiast daty."},
            {20, "00000000", [](Table& t) { EXPECT_TRUE(t.GetDate("DATA").empty()); }, ""},
            {20, "20240105",
             [](Table& t) {
                 EXPECT_EQ(t.GetDate("DATA"), (Date{2024, 1, 5}));
             },
             ""},
        };
    for (const auto& [offset, raw, read, message] : cases) {
        SCOPED_TRACE(raw);
        store(offset, raw);
        EXPECT_EQ(damage([&] { read(stored); }), message);
        stored.Close();
    }
}

TEST_F(TableTest, DamagedIndexFileIsRebuilt) {
    {
        Table t = historyWith({{"B", "20240101", 1}, {"A", "20240101", 1}});
        t.IndexTag("", "NAZWAD1", "NAZWAD1");
    }
    std::string nsx = ReadBytes(file("histoper.nsx"));
    nsx.resize(nsx.size() - 4); // the last record number is gone
    WriteBytes(file("histoper.nsx"), nsx);
    // The index file is four bytes short, yet opening with it must rebuild the tag and list both
    // rows in order.
    Table t;
    t.Open(folder(), "histoper.dbf");
    t.IndexName("NAZWAD1");
    EXPECT_THAT(names(t), ElementsAre("A", "B"));
}

} // namespace
