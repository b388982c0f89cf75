#pragma once

#include "dbf/Expression.h"
#include "dbf/File.h"
#include "dbf/Header.h"
#include "dbf/IndexFile.h"
#include "dbf/Table.h"

#include <functional>
#include <optional>

namespace kw::dbf {

struct Tag {
    std::string name;
    Expression key;
    std::optional<StoredTag> stored; // where its order lies in the .nsx while not loaded
    bool loaded = false;
    std::vector<std::uint32_t> order; // record numbers by (key, record number)
};

struct Table::Impl {
    enum class State { Browse, Insert, Edit };
    static constexpr size_t kNoPosition = SIZE_MAX;

    std::string path, name, indexPath;
    OpenMode mode;
    File file;
    Header header;
    FileStamp known;
    std::uint64_t knownGeneration = 0;

    File indexFile; // the .nsx the stored tag orders are read from
    std::vector<Tag> tags;
    int active = 0; // 0: physical order, else tags[active - 1]
    std::string activeName;
    bool indexDirty = false;

    std::string filterSource;
    std::vector<std::string> filterParameters;
    std::optional<Expression> filter;
    std::vector<bool> candidates; // rows the filter may accept, when an index narrowed it
    bool narrowed = false;

    std::uint32_t recNo = 0;
    size_t position = kNoPosition;
    bool bof = true, eof = true, found = false;
    std::string record; // the current row, or the row being appended or edited
    std::string saved;  // the row and number to return to on Cancel
    std::uint32_t savedRecNo = 0;
    std::string scratch;
    State state = State::Browse;
    bool recordLocked = false;

    // --- Table.cpp: the file and its changes
    void open(const std::string& folder, const std::string& file, OpenMode mode);
    void close();
    bool changedBehindBack() const;
    void syncWithDisk();
    void markWritten();
    void readRecord(std::uint32_t recNo, std::string& out) const;
    void forEachRecord(const std::function<void(std::uint32_t, std::string_view)>& visit) const;
    [[noreturn]] void fail(ErrorKind kind, const std::string& sentence) const;
    void requireWritable() const;
    void requireExclusive() const;
    // A rewrite keeps only the counted rows, so it refuses a file holding anything else.
    void requireSound() const;
    // An append would write over a cut record (rows past the count it takes in: they are whole).
    void requireNoCutRecord() const;
    void requireBrowse() const;
    int fieldIndex(std::string_view field) const; // throws for an unknown column
    std::string_view rawField(int index) const;
    // Bytes that are not a value of their column must not pass for blank or zero. Row 0 is
    // the row being appended.
    [[noreturn]] void unreadable(std::uint32_t row, int index, const std::string& problem) const;
    std::uint32_t currentRow() const { return state == State::Insert ? 0 : recNo; }

    // --- TableIndex.cpp
    void openIndexFile();
    Tag& tag(int ord);
    Tag* findTag(std::string_view tagName);
    void loadTag(Tag& t);
    void loadAllTags();
    void rebuildTags(const std::vector<Tag*>& which);
    void reloadTagsAfterForeignChange();
    void saveIndex(bool mustSucceed);
    void addOrReplaceTag(const std::string& tagName, const std::string& expression);
    void insertIntoTags(std::uint32_t recNo, const std::string& row);
    void removeFromTags(std::uint32_t recNo, const std::string& row);
    size_t lowerBound(Tag& t, const std::string& key, std::uint32_t recNo) const;
    size_t prefixLowerBound(Tag& t, const std::string& prefix) const;
    size_t prefixUpperBound(Tag& t, const std::string& prefix) const;

    // --- TableVerify.cpp
    void verifyRows() const;
    void verifyIndexFile();

    // --- TableCursor.cpp
    size_t sequenceSize();
    std::uint32_t recNoAt(size_t pos);
    size_t positionOf(std::uint32_t recNo);
    bool acceptable(std::uint32_t recNo, std::string_view row) const;
    bool visibleAt(size_t pos);
    size_t scanForward(size_t from);
    size_t scanBackward(size_t from);
    void settle(size_t pos);
    void settleEmpty();
    void goToEnd(bool first);
    void recomputeCandidates();
    void keepPosition();

    // --- TableWrite.cpp / TableRewrite.cpp
    void requireEditing() const;
    void setRaw(int index, const std::string& value);
    // `underLock` completes the rows once the lock is held and the table is read afresh.
    void appendRows(std::vector<std::string> rows,
                    const std::function<void(std::vector<std::string>&)>& underLock = {});
    void postAppended(const std::function<void(std::vector<std::string>&)>& underLock);
    double highestNumber(int field) const;
    void replaceFile(const std::function<std::uint32_t(const File&, std::uint64_t)>& writeRows);
    void moveAfterDelete();
};

// Bumped by every write of this process to a table file, so that other Table objects of the
// process notice even within one tick of the file clock.
std::uint64_t ProcessGeneration(const FileStamp& stamp);
std::uint64_t BumpProcessGeneration(const FileStamp& stamp);

} // namespace kw::dbf
