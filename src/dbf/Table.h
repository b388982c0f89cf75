#pragma once

#include "dbf/Error.h"
#include "dbf/Schema.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kw::dbf {

// How a table is opened. Exclusive fails while anyone else (another process or another
// Table object of this process) holds the table; a shared open fails while someone holds
// it exclusively.
struct OpenMode {
    bool exclusive = false;
    bool readOnly = false;
};

// Where AppendFrom takes its rows from (the numbers are the xBase source types).
enum class SourceType { Table = 3, Delimited = 21 };

// A dBASE III table (.dbf, Windows-1250) with its compound index file (.nsx of the same name,
// opened with the table). Texts are Windows-1250 bytes in std::string, never converted.
// Rows marked deleted are invisible; a filter set with Query hides the rows that fail it.
// The cursor follows the active tag (IndexName) or the physical order when none is active.
// Every failure throws kw::dbf::Error.
class Table {
public:
    Table();
    ~Table(); // closes, writing pending index changes
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;

    // Writes a new empty table; replaces an existing file only when `replace` is set (the new
    // file is written aside and renamed over the old one). No index file is created.
    static void Create(const std::string& folder, const std::string& file, const Schema& schema,
                       bool replace = false);

    // Opens folder/file (case-blind) and its .nsx when present; positions on the first row in
    // physical order (no active tag).
    void Open(const std::string& folder, const std::string& file, OpenMode mode = {});
    void Close();
    bool Active() const;
    const std::string& Path() const; // the resolved path of the open table
    OpenMode Mode() const;

    // --- layout
    const Schema& Fields() const;
    int FieldIndex(std::string_view name) const; // case-blind; -1 when absent
    bool HasField(std::string_view name) const { return FieldIndex(name) >= 0; }
    int FieldWidth(std::string_view name) const; // throws for an unknown column

    // --- indexes
    // Selects the tag that orders the rows and that Seek searches; "" selects the physical
    // order. Positions on the first row.
    void IndexName(const std::string& tag);
    const std::string& IndexName() const;
    // Creates or replaces a tag with a key expression in the table's .nsx (`indexFile` empty
    // or the .nsx name), builds it and makes it active.
    void IndexTag(const std::string& indexFile, const std::string& tag,
                  const std::string& keyExpression);
    bool HasTag(std::string_view tag) const;
    std::vector<std::string> TagNames() const; // in the order of the index file
    std::string TagExpression(std::string_view tag) const;
    int IndexOrd() const;   // 0 = physical order, 1.. = position of the active tag
    void SetOrder(int ord); // the reverse of IndexOrd
    void CloseIndexes();    // forgets the tags (the .nsx stays on disk); physical order

    // Positions on the first row (in the active tag) whose key begins with `key` (a numeric key:
    // whose value equals the number in `key`). Returns Found(). When nothing matches the cursor
    // is at the end of file.
    bool Seek(const std::string& key);
    bool Found() const;

    // Only rows for which the xBase expression is true stay visible; "" removes the filter.
    // Each "?" of the expression is a text literal holding the next of `parameters` (texts a user
    // typed go there, never into the expression). Positions on the first visible row. Throws for
    // a malformed expression.
    void Query(const std::string& filterExpression,
               const std::vector<std::string>& parameters = {});
    const std::string& Filter() const;
    const std::vector<std::string>& FilterParameters() const; // the literals of Filter()

    // --- navigation (deleted and filtered rows are skipped). As in a dataset, First sets Bof
    // and Last sets Eof; Next past the last row sets Eof and stays on it, Prior likewise Bof.
    void First();
    void Last();
    void Next();
    void Prior();
    void Skip(std::int64_t rows); // positive forwards, negative backwards
    void Go(std::uint32_t recNo); // a row by its number (1-based), even when filtered out
    bool Bof() const;
    bool Eof() const;
    bool IsEmpty() const;              // no visible row at all
    std::uint32_t RecNo() const;       // the bookmark of the current row; 0 when there is none
    std::uint32_t GetRecCount() const; // physical rows, deleted ones included
    std::uint32_t Count();             // visible rows (not deleted, passing the filter)
    // --- positions of the active order (the tag's, or the physical one when none is active),
    // for a list that reads only the rows it shows. Positions count from 0 and include the
    // hidden rows (deleted, filtered out); none of these moves the cursor or re-reads the table.
    std::uint32_t OrderSize() const;
    std::uint32_t RecNoAt(std::uint32_t position) const; // 0 past the end
    bool VisibleAt(std::uint32_t position) const;        // reads the row unless the index says no
    std::int64_t Position() const;                       // of the current row; -1 when none
    // Re-reads the table when another process or Table object changed it; keeps the position.
    void Refresh();
    // Reads the whole table as strictly as a rewrite needs it; throws Error (Damaged) for the
    // first fault: a file that ends inside a record or holds rows past its count, a row whose
    // deletion flag or value is not one of its column, an index file that is not a whole index.
    // Deleted rows are not read for values. Keeps the position.
    void Verify();

    // --- reading the current row (also the row being appended/edited)
    std::string GetText(std::string_view field)
        const; // C right-trimmed; N trimmed; D "YYYYMMDD" or ""; L "T"/"F"/""
    std::string GetRaw(std::string_view field) const; // the stored bytes
    // Numbers and dates throw Error (Damaged, naming the row and the column) for bytes that are
    // not one, and for a number GetScaled cannot hold; they never pass for blank.
    double GetNumber(std::string_view field) const; // blank = 0
    // The value times 10^scale, rounded half to even (amounts: scale 4 for kw::Kwota).
    std::int64_t GetScaled(std::string_view field, int scale) const;
    Date GetDate(std::string_view field) const;    // empty date for blank or 00000000
    bool GetLogical(std::string_view field) const; // T t Y y are true
    bool IsBlank(std::string_view field) const;
    bool Deleted() const;

    // --- writing
    // Append starts a new blank row, Edit the current row; the Set* functions change that
    // row; Post writes it (the index tags follow), Cancel drops it. Commit flushes the table
    // and its index to disk. Delete marks the current row deleted and moves to the next one.
    void Append();
    void Edit();
    void Post();
    // Posts the row being appended with the numeric column `field` set to one more than the
    // highest value that column holds in the rows not deleted (whatever the filter), read and
    // written under the append lock: two writers sharing the table never take the same number.
    // Returns that number.
    std::int64_t PostNumbered(std::string_view field);
    void Cancel();
    void Commit();
    void Delete();
    bool Editing() const; // between Append/Edit and Post/Cancel

    // Text: C cut to the width; N parsed (an error when not a number or too wide); D
    // "YYYYMMDD" or blank; L "T t Y y" true.
    void SetText(std::string_view field, std::string_view value);
    void SetNumber(std::string_view field, double value); // too wide for the column: an error
    void SetScaled(std::string_view field, std::int64_t value, int scale);
    void SetDate(std::string_view field, const Date& value);
    void SetLogical(std::string_view field, bool value);
    void SetBlank(std::string_view field);

    // --- whole-table operations (exclusive only; written aside and renamed over the table)
    void Pack(); // removes deleted rows and rebuilds the tags
    void Zap();  // removes every row
    // Appends the rows of another table (columns matched by name, case-blind; texts as text)
    // or of DELIMITED text (comma separated values in column order). Returns the number of
    // rows appended. The source path is used as given (found case-blind).
    std::uint32_t AppendFrom(const std::string& sourcePath, SourceType type);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Windows-1250 case mapping of the xBase lower() and upper(), Polish letters included.
std::string Lower(std::string_view cp1250);
std::string Upper(std::string_view cp1250);

} // namespace kw::dbf
