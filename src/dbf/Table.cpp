/*
 * Opens, closes and keeps in step the state of `Table::Impl`, and holds the thin `Table` accessors
 * for layout and record count. A per-process map from device and inode to a write counter lets
 * `Table` objects in one process notice each other's writes even when the file stamp looks the
 * same. `markWritten` bumps the counter. `changedBehindBack` compares both the stamp and the
 * counter with the values saved at open or at the last sync. `syncWithDisk` then re-reads the
 * count and rebuilds the tags, the candidates and the position. `readRecord` and `forEachRecord`
 * treat short reads as missing rows.
 */
#include "dbf/Body.h"
#include "dbf/Locks.h"
#include "dbf/TableImpl.h"
#include "dbf/Text.h"

#include <map>
#include <mutex>

namespace kw::dbf {
namespace {

constexpr size_t kScanBlock = 1 << 20;

// Shared by every `Table` object of the process; the mutex guards the map of counters keyed by
// file identity.
struct Generations {
    std::mutex mutex;
    std::map<std::pair<dev_t, ino_t>, std::uint64_t> counters;
};

// A function-local static, built on first use; C++ makes that first construction thread-safe.
Generations& generations() {
    static Generations instance;
    return instance;
}

} // namespace

// A file this process never wrote gives 0, the same value an opening records, so untouched files
// never look changed.
std::uint64_t ProcessGeneration(const FileStamp& stamp) {
    Generations& g = generations();
    std::lock_guard lock(g.mutex);
    const auto it = g.counters.find({stamp.device, stamp.inode});
    return it == g.counters.end() ? 0 : it->second;
}

std::uint64_t BumpProcessGeneration(const FileStamp& stamp) {
    Generations& g = generations();
    std::lock_guard lock(g.mutex);
    // `operator[]` inserts 0 for a new file and the increment makes the first write 1, which
    // differs from the 0 other objects saw.
    return ++g.counters[{stamp.device, stamp.inode}];
}

void Table::Impl::open(const std::string& folder, const std::string& fileName, OpenMode openMode) {
    path = LocateIgnoringCase(folder, fileName);
    name = FileName(path);
    mode = openMode;
    // An exclusive open asks for a writable handle even when `readOnly` is set.
    file = File::open(path, !mode.readOnly || mode.exclusive, name);
    if (!file.valid())
        fail(ErrorKind::NotFound, "Tabela " + path + " nie istnieje.");
    try {
        // The open lock byte is held for the table's whole life: shared opens coexist, and an
        // exclusive one excludes every other holder.
        if (!TryLock(file.fd(), lockbyte::kOpen,
                     mode.exclusive ? LockKind::Exclusive : LockKind::Shared))
            fail(ErrorKind::InUse,
                 mode.exclusive
                     ? "Tabela " + name + " jest używana przez innego użytkownika."
                     : "Tabela " + name + " jest otwarta na wyłączność przez innego użytkownika.");
        Body body;
        {
            // A writer between its rows and its count must not look like damage.
            HeaderLock lock(file.fd(), LockKind::Shared);
            // The stamp, generation, header and body are all taken under the same header lock, so
            // later comparisons start from exactly the state that was read.
            known = file.stamp();
            knownGeneration = ProcessGeneration(known);
            header = ReadHeader(file, known.size, path);
            body = MeasureBody(file, header);
        }
        // Rows past the count would stay hidden until a pack dropped them for good.
        if (!body.readable())
            throw DamagedTable(path, BodyProblem(body));
        // The index has the table's name with `.nsx`, looked up case-blind in the table's folder.
        const std::string indexName = FileName(ReplaceExtension(path, ".nsx"));
        indexPath = LocateIgnoringCase(FolderOf(path), indexName);
        // The cursor buffer starts as a blank row of the record length.
        record = std::string(header.recordLength, ' ');
        openIndexFile();
    } catch (...) {
        file.close();
        throw;
    }
}

void Table::Impl::close() {
    if (!file.valid())
        return;
    // A pending Append or Edit is dropped, not posted; only its record lock is released.
    if (state != State::Browse && recordLocked)
        Unlock(file.fd(), lockbyte::kRecordBase + recNo);
    state = State::Browse;
    try {
        saveIndex(false);
    } catch (const Error&) {
        // The index is a cache: an unsaved one is rebuilt at the next opening.
    }
    // After the file closes, tags, filter and cursor are reset so `Active` is false and a later
    // Open starts from nothing.
    file.close();
    tags.clear();
    filter.reset();
    filterSource.clear();
    filterParameters.clear();
    active = 0;
    activeName.clear();
    narrowed = false;
    recNo = 0;
}

bool Table::Impl::changedBehindBack() const {
    const FileStamp now = file.stamp();
    // A changed stamp means another process wrote. A changed counter means another `Table` object
    // of this process wrote.
    return !(now == known) || ProcessGeneration(now) != knownGeneration;
}

void Table::Impl::syncWithDisk() {
    if (!file.valid() || !changedBehindBack())
        return;
    known = file.stamp();
    knownGeneration = ProcessGeneration(known);
    std::string first(32, '\0');
    // Up to 32 header bytes; the string is shrunk to what was actually read when the file is
    // shorter.
    first.resize(file.readAt(first.data(), first.size(), 0));
    // The declared count is capped by what `rowsInFile` derives from the file size: a declared 10
    // against 8 from `rowsInFile` gives 8.
    header.recordCount = std::min(DeclaredRecordCount(first), header.rowsInFile(known.size));
    // Order matters: candidates are computed from the reloaded tags, and `keepPosition` looks the
    // row up in them.
    reloadTagsAfterForeignChange();
    recomputeCandidates();
    keepPosition();
}

void Table::Impl::markWritten() {
    known = file.stamp();
    // Storing the bumped value keeps this object from taking its own write as foreign, while every
    // other object sees a new generation.
    knownGeneration = BumpProcessGeneration(known);
    if (!tags.empty())
        indexDirty = true;
}

void Table::Impl::readRecord(std::uint32_t number, std::string& out) const {
    out.resize(header.recordLength);
    const size_t got = file.readAt(out.data(), out.size(), header.recordOffset(number));
    if (got < out.size()) { // cut short behind our back: treat as a deleted row
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), ' ');
        out[0] = '*';
    }
}

void Table::Impl::forEachRecord(
    const std::function<void(std::uint32_t, std::string_view)>& visit) const {
    // Rows per read of about 1 MiB, at least one even when a record is longer: a 100-byte record
    // gives 10485 rows.
    const size_t perBlock = std::max<size_t>(1, kScanBlock / header.recordLength);
    std::string block(perBlock * header.recordLength, '\0');
    for (std::uint32_t first = 1; first <= header.recordCount;) {
        const std::uint32_t rows = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(perBlock, header.recordCount - first + 1));
        const size_t got = file.readAt(block.data(), rows * size_t(header.recordLength),
                                       header.recordOffset(first));
        // Only whole records are visited; a short read ends the scan after them.
        const std::uint32_t whole = static_cast<std::uint32_t>(got / header.recordLength);
        for (std::uint32_t i = 0; i < whole; ++i)
            visit(first + i, std::string_view(block).substr(i * size_t(header.recordLength),
                                                            header.recordLength));
        if (whole < rows)
            break;
        first += rows;
    }
}

// Always throws; callers such as `fieldIndex` end without a return and rely on that.
void Table::Impl::fail(ErrorKind kind, const std::string& sentence) const {
    throw Error(kind, sentence);
}

void Table::Impl::requireWritable() const {
    if (!file.valid())
        fail(ErrorKind::Invalid, "Tabela nie jest otwarta.");
    if (mode.readOnly)
        fail(ErrorKind::Invalid, "Tabela " + name + " jest otwarta tylko do odczytu.");
}

void Table::Impl::requireExclusive() const {
    requireWritable();
    if (!mode.exclusive)
        fail(ErrorKind::Invalid, "Tabela " + name + " musi być otwarta na wyłączność.");
}

// Rejects any fault `MeasureBody` reports, whereas `requireNoCutRecord` rejects only a record the
// file ends inside.
void Table::Impl::requireSound() const {
    const Body body = MeasureBody(file, header);
    if (!body.sound())
        throw DamagedTable(path, BodyProblem(body));
}

void Table::Impl::requireNoCutRecord() const {
    const Body body = MeasureBody(file, header);
    if (body.cutBytes > 0)
        throw DamagedTable(path, BodyProblem(body));
}

void Table::Impl::requireBrowse() const {
    if (state != State::Browse)
        fail(ErrorKind::Invalid, "Tabela " + name + " ma niezapisane zmiany wiersza.");
}

// Unlike `header.position`, which gives -1 for an unknown column, this throws.
int Table::Impl::fieldIndex(std::string_view field) const {
    if (const int i = header.position(field); i >= 0)
        return i;
    fail(ErrorKind::Invalid, "Tabela " + name + " nie ma kolumny " + Utf8(field) + ".");
}

// A view into `record`; it is only valid until `record` is changed or reassigned.
std::string_view Table::Impl::rawField(int index) const {
    return std::string_view(record).substr(
        header.offsets[static_cast<size_t>(index)],
        static_cast<size_t>(header.fields[static_cast<size_t>(index)].width));
}

// --- Table

Table::Table() : d(std::make_unique<Impl>()) {}
Table::~Table() {
    // `d` is null after this object was moved from.
    if (d)
        d->close();
}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&& other) noexcept {
    if (this != &other) {
        // Closes this object's own table before taking over the other's `Impl`; the source is left
        // with a null `d`.
        if (d)
            d->close();
        d = std::move(other.d);
    }
    return *this;
}

void Table::Open(const std::string& folder, const std::string& file, OpenMode mode) {
    Close();
    // A fresh `Impl` carries nothing over from a previously open table; `First` then positions on
    // the first visible row.
    d = std::make_unique<Impl>();
    d->open(folder, file, mode);
    First();
}

void Table::Close() {
    d->close();
}
bool Table::Active() const {
    return d->file.valid();
}
const std::string& Table::Path() const {
    return d->path;
}
OpenMode Table::Mode() const {
    return d->mode;
}
const Schema& Table::Fields() const {
    return d->header.fields;
}

int Table::FieldIndex(std::string_view name) const {
    return d->header.position(name);
}

int Table::FieldWidth(std::string_view name) const {
    return d->header.fields[static_cast<size_t>(d->fieldIndex(name))].width;
}

std::uint32_t Table::GetRecCount() const {
    return d->header.recordCount;
}

void Table::Refresh() {
    // Refused while a row is being edited, since a re-read would replace the edited buffer.
    d->requireBrowse();
    d->syncWithDisk();
}

} // namespace kw::dbf
