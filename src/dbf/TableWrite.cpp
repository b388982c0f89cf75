/*
 * Changes rows in place or at the end. Append and Edit enter Insert or Edit state with the row
 * held in record, saving the browsed row and number for Cancel. Post writes under the header lock:
 * a new row goes through postAppended and appendRows, and an edited one is overwritten in place
 * and moved within every tag. On a shared table, Edit and Delete take a per-record lock byte.
 * PostNumbered fills a column with the highest number plus one while the lock is held.
 */
#include "dbf/Locks.h"
#include "dbf/TableImpl.h"
#include "dbf/Values.h"

#include <algorithm>

namespace kw::dbf {

void Table::Impl::moveAfterDelete() {
    // After a delete, moves to the next visible row. With none, it moves to the previous one and
    // sets eof; with neither, the cursor is left empty.
    const size_t next = position == kNoPosition ? kNoPosition : scanForward(position + 1);
    if (next != kNoPosition)
        return settle(next);
    const size_t prior =
        position == kNoPosition || position == 0 ? kNoPosition : scanBackward(position - 1);
    if (prior == kNoPosition)
        return settleEmpty();
    settle(prior);
    eof = true;
}

void Table::Impl::appendRows(std::vector<std::string> rows,
                             const std::function<void(std::vector<std::string>&)>& underLock) {
    if (rows.empty())
        return;
    constexpr size_t kInsertLimit = 64; // beyond this a rebuild is cheaper than inserts
    HeaderLock lock(file.fd());
    // Syncing under the lock makes rows appended by others visible before anything is counted.
    syncWithDisk();
    requireNoCutRecord();
    // underLock runs after the sync, so values it derives, such as the highest number, include
    // other writers' rows.
    if (underLock)
        underLock(rows);
    const std::uint32_t before = header.rowsInFile(file.size());
    std::string bytes;
    bytes.reserve(rows.size() * header.recordLength + 1);
    for (const std::string& row : rows)
        bytes += row;
    bytes += kEndOfFile;
    // Whole rows past the counted ones become counted by this append, and the tags lack them, so
    // in that case, or for a large append, the tags are rebuilt rather than inserted into.
    const bool insert = rows.size() <= kInsertLimit && before == header.recordCount;
    // Tags are loaded before the write; building them after it would already include the new rows,
    // and insertIntoTags would add them twice.
    if (insert)
        loadAllTags();
    file.writeAt(bytes.data(), bytes.size(), header.recordOffset(before + 1));
    const std::uint32_t after = before + static_cast<std::uint32_t>(rows.size());
    const std::string dateAndCount = EncodeDateAndCount(after);
    // The date and count start at byte offset 1 of the header.
    file.writeAt(dateAndCount.data(), dateAndCount.size(), 1);
    header.recordCount = after;
    if (insert) {
        for (size_t i = 0; i < rows.size(); ++i)
            insertIntoTags(before + 1 + static_cast<std::uint32_t>(i), rows[i]);
    } else {
        for (Tag& t : tags) {
            t.loaded = false;
            t.stored.reset();
        }
        loadAllTags();
    }
    if (narrowed)
        candidates.resize(after + 1, true);
    markWritten();
}

void Table::Append() {
    d->requireWritable();
    d->requireBrowse();
    d->saved = d->record;
    d->savedRecNo = d->recNo;
    d->record.assign(d->header.recordLength, ' ');
    d->state = Impl::State::Insert;
}

void Table::Edit() {
    d->requireWritable();
    d->requireBrowse();
    if (d->recNo == 0)
        d->fail(ErrorKind::Invalid, "Tabela " + d->name + " nie ma bieżącego wiersza.");
    if (!d->mode.exclusive) {
        // The lock byte is kRecordBase + recNo; a refusal fails with InUse. An exclusive table
        // needs no row lock.
        if (!TryLock(d->file.fd(), lockbyte::kRecordBase + d->recNo, LockKind::Exclusive))
            d->fail(ErrorKind::InUse, "Wiersz nr " + std::to_string(d->recNo) + " tabeli " +
                                          d->name + " jest zmieniany przez innego użytkownika.");
        d->recordLocked = true;
    }
    d->saved = d->record;
    d->savedRecNo = d->recNo;
    // The row is read again from the file, so the edit starts from the current bytes.
    d->readRecord(d->recNo, d->record);
    d->state = Impl::State::Edit;
}

// A number that cannot be read stops the numbering: taken for 0 it could hide the highest.
double Table::Impl::highestNumber(int field) const {
    // Starting at 0 means that with only negative numbers, the numbering starts at 1.
    double highest = 0;
    const size_t offset = header.offsets[static_cast<size_t>(field)];
    const size_t width = header.fields[static_cast<size_t>(field)].width;
    forEachRecord([&](std::uint32_t row, std::string_view bytes) {
        if (bytes[0] == '*')
            return;
        const std::string_view raw = bytes.substr(offset, width);
        const std::optional<double> value = ReadNumber(raw);
        if (!value)
            unreadable(row, field, *ValueProblem('N', raw));
        highest = std::max(highest, *value);
    });
    return highest;
}

void Table::Impl::postAppended(const std::function<void(std::vector<std::string>&)>& underLock) {
    // Clears the deletion flag of the row being appended.
    record[0] = ' ';
    std::vector<std::string> rows{record};
    appendRows(rows, [&](std::vector<std::string>& locked) {
        if (underLock)
            underLock(locked);
        // record takes the completed row, so it holds what is written.
        record = locked.front();
    });
    state = State::Browse;
    // The appended row is the last one, so its number is the new record count.
    recNo = header.recordCount;
    position = positionOf(recNo);
    bof = eof = false;
}

void Table::Post() {
    if (d->state == Impl::State::Browse)
        return;
    if (d->state == Impl::State::Insert)
        return d->postAppended({});
    {
        HeaderLock lock(d->file.fd());
        d->syncWithDisk();
        d->loadAllTags();
        std::string old;
        d->readRecord(d->recNo, old);
        // The old bytes are read before the overwrite, so the row is found under its old key in
        // each tag and then inserted again under the new one.
        d->removeFromTags(d->recNo, old);
        d->file.writeAt(d->record.data(), d->record.size(), d->header.recordOffset(d->recNo));
        const std::string dateAndCount = EncodeDateAndCount(d->header.recordCount);
        // Only the 3 date bytes are written; the count is unchanged.
        d->file.writeAt(dateAndCount.data(), 3, 1);
        d->insertIntoTags(d->recNo, d->record);
        if (d->narrowed && d->recNo < d->candidates.size())
            d->candidates[d->recNo] = true;
        d->markWritten();
    }
    // Cancel releases the row lock and returns to Browse; after an edit it leaves recNo as it was.
    Cancel(); // back to browsing the row just written
    d->readRecord(d->recNo, d->record);
    d->position = d->positionOf(d->recNo);
}

std::int64_t Table::PostNumbered(std::string_view field) {
    if (d->state != Impl::State::Insert)
        d->fail(ErrorKind::Invalid, "Tabela " + d->name + " nie ma dopisywanego wiersza.");
    const int index = d->fieldIndex(field);
    std::int64_t number = 0;
    d->postAppended([&](std::vector<std::string>& rows) {
        // The highest value is truncated before adding one: 41.7 gives 42.
        number = static_cast<std::int64_t>(d->highestNumber(index)) + 1;
        const std::optional<std::string> encoded =
            EncodeNumber(d->header.fields[static_cast<size_t>(index)], static_cast<double>(number));
        // The failure is raised inside underLock, before appendRows writes anything.
        if (!encoded)
            d->fail(ErrorKind::Invalid,
                    "Kolumna " + d->header.fields[static_cast<size_t>(index)].name + " tabeli " +
                        d->name + " nie pomieści numeru " + std::to_string(number) + ".");
        rows.front().replace(d->header.offsets[static_cast<size_t>(index)], encoded->size(),
                             *encoded);
    });
    return number;
}

void Table::Cancel() {
    if (d->state == Impl::State::Browse)
        return;
    if (d->recordLocked)
        Unlock(d->file.fd(), lockbyte::kRecordBase + d->recNo);
    d->recordLocked = false;
    if (d->state == Impl::State::Insert) {
        // Cancelling an append returns to the row that was browsed when Append was called.
        d->record = d->saved;
        d->recNo = d->savedRecNo;
    }
    d->state = Impl::State::Browse;
}

bool Table::Editing() const {
    return d->state != Impl::State::Browse;
}

void Table::Commit() {
    // Does nothing for a closed or read-only table; a failed index save is ignored.
    if (!d->file.valid() || d->mode.readOnly)
        return;
    d->file.sync();
    d->saveIndex(false);
}

void Table::Delete() {
    d->requireWritable();
    d->requireBrowse();
    if (d->recNo == 0)
        d->fail(ErrorKind::Invalid, "Tabela " + d->name + " nie ma bieżącego wiersza.");
    if (!d->mode.exclusive &&
        !TryLock(d->file.fd(), lockbyte::kRecordBase + d->recNo, LockKind::Exclusive))
        d->fail(ErrorKind::InUse, "Wiersz nr " + std::to_string(d->recNo) + " tabeli " + d->name +
                                      " jest zmieniany przez innego użytkownika.");
    {
        HeaderLock lock(d->file.fd());
        d->syncWithDisk();
        const char flag = '*';
        // Only the '*' flag is written; the row keeps its place in the tag orders.
        d->file.writeAt(&flag, 1, d->header.recordOffset(d->recNo));
        d->markWritten();
    }
    if (!d->mode.exclusive)
        Unlock(d->file.fd(), lockbyte::kRecordBase + d->recNo);
    d->syncWithDisk();
    d->moveAfterDelete();
}

} // namespace kw::dbf
