/*
 * Keeps the table's index tags, each a key expression plus, once loaded, the record numbers sorted
 * by (key, record number). openIndexFile reads the tag directory from the .nsx and keeps a tag's
 * stored order only when the directory describes the current file stamp and record count. loadTag
 * reads that order on first use and otherwise falls back to rebuildTags, which evaluates the keys
 * over every record and sorts them. Writes keep the orders current through insertIntoTags and
 * removeFromTags, whose binary searches read rows from the table file. saveIndex writes every
 * order back under the header lock unless another writer has changed the table since. The Table
 * methods at the end select, create and close tags.
 */
#include "dbf/Locks.h"
#include "dbf/TableImpl.h"
#include "dbf/Text.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace kw::dbf {

// Tags are cleared first, so a missing or unreadable .nsx leaves the table with no tags at all.
void Table::Impl::openIndexFile() {
    tags.clear();
    indexFile = File::open(indexPath, false, FileName(indexPath));
    if (!indexFile.valid())
        return;
    const std::optional<IndexDirectory> directory = ReadIndexDirectory(indexFile);
    if (!directory)
        return; // not ours or damaged: no tags until they are created again
    // Stored orders are used only when the directory matches the known stamp and record count;
    // otherwise the tags keep their key without a stored order, and loadTag rebuilds them.
    const bool fresh = directory->describes(known, header.recordCount);
    for (const StoredTag& stored : directory->tags) {
        // When a name appears twice in the directory, only the first is kept, because findTag
        // compares names ignoring case.
        if (findTag(stored.name) != nullptr)
            continue;
        Tag t;
        t.name = UpperAscii(stored.name);
        try {
            t.key = Expression::Parse(stored.expression, header, name);
        } catch (const Error&) {
            continue; // an expression this table cannot evaluate is dropped
        }
        if (fresh)
            t.stored = stored;
        tags.push_back(std::move(t));
    }
}

Tag& Table::Impl::tag(int ord) {
    // ord is 1-based, as in active; 0 stands for physical order and must not reach here.
    return tags[static_cast<size_t>(ord - 1)];
}

Tag* Table::Impl::findTag(std::string_view tagName) {
    for (Tag& t : tags)
        if (EqualsIgnoringCase(t.name, tagName))
            return &t;
    return nullptr;
}

void Table::Impl::loadTag(Tag& t) {
    if (t.loaded)
        return;
    // When ReadTagOrder gives no order for the current record count, the tag is rebuilt from the
    // rows.
    if (t.stored && indexFile.valid()) {
        if (auto order = ReadTagOrder(indexFile, *t.stored, header.recordCount)) {
            t.order = std::move(*order);
            t.loaded = true;
            return;
        }
    }
    rebuildTags({&t});
}

void Table::Impl::loadAllTags() {
    // Readable stored orders are loaded one by one, and all the rest are rebuilt together, so
    // several unloaded tags cost a single pass over the records.
    std::vector<Tag*> missing;
    for (Tag& t : tags) {
        if (!t.loaded && t.stored && indexFile.valid())
            loadTag(t);
        if (!t.loaded)
            missing.push_back(&t);
    }
    if (!missing.empty())
        rebuildTags(missing);
}

void Table::Impl::rebuildTags(const std::vector<Tag*>& which) {
    const size_t rows = header.recordCount;
    std::vector<std::string> keys(which.size());
    for (size_t i = 0; i < which.size(); ++i)
        keys[i].reserve(rows * which[i]->key.keyLength());
    forEachRecord([&](std::uint32_t, std::string_view row) {
        for (size_t i = 0; i < which.size(); ++i)
            keys[i] += which[i]->key.Key(row);
    });
    for (size_t i = 0; i < which.size(); ++i) {
        Tag& t = *which[i];
        const size_t length = t.key.keyLength();
        // Counts the keys actually collected. For example, 24 bytes of 8-byte keys give 3; a
        // zero-length key counts every row.
        const size_t built = length == 0 ? rows : keys[i].size() / length;
        t.order.resize(built);
        std::iota(t.order.begin(), t.order.end(), 1u);
        const char* base = keys[i].data();
        // A stable sort on the key bytes leaves equal keys in ascending record number, which is
        // the (key, record number) order that lowerBound searches.
        std::stable_sort(t.order.begin(), t.order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::memcmp(base + (a - 1) * length, base + (b - 1) * length, length) < 0;
        });
        t.loaded = true;
        // The rebuilt order no longer matches the stored one; indexDirty makes saveIndex write it.
        t.stored.reset();
    }
    indexDirty = true;
}

void Table::Impl::reloadTagsAfterForeignChange() {
    if (tags.empty())
        return;
    // The tags are taken out so that openIndexFile can refill them from disk; previous still tells
    // which were loaded and which exist only in memory.
    std::vector<Tag> previous = std::move(tags);
    openIndexFile();
    std::vector<std::string> wanted;
    for (Tag& old : previous) {
        if (old.loaded)
            wanted.push_back(old.name);
        // A tag missing from the file, such as one not yet saved, is carried over unloaded with
        // its key, so it is rebuilt if needed.
        if (findTag(old.name) == nullptr) {
            old.loaded = false;
            old.order.clear();
            old.stored.reset();
            tags.push_back(std::move(old));
        }
    }
    Tag* current = findTag(activeName);
    // Positions may have moved, so active is found again by name; an active tag that is gone falls
    // back to physical order.
    active = current == nullptr ? 0 : static_cast<int>(current - tags.data()) + 1;
    if (current == nullptr)
        activeName.clear();
    std::vector<Tag*> rebuild;
    for (const std::string& tagName : wanted) {
        Tag* t = findTag(tagName);
        // Every wanted name is found, either read from the file or carried over above. Only tags
        // that were loaded before are loaded again; the others stay lazy.
        if (t->stored && indexFile.valid())
            loadTag(*t);
        if (!t->loaded)
            rebuild.push_back(t);
    }
    if (!rebuild.empty())
        rebuildTags(rebuild);
}

void Table::Impl::saveIndex(bool mustSucceed) {
    if (!indexDirty || tags.empty() || !file.valid())
        return;
    try {
        // Every tag is written, so each one needs an order first.
        loadAllTags();
        HeaderLock lock(file.fd());
        // The check runs under HeaderLock, so no other writer can change the table between the
        // check and the write.
        if (changedBehindBack())
            return; // someone wrote since: our orders may not match, the next opening rebuilds
        std::vector<TagToWrite> out;
        for (const Tag& t : tags)
            out.push_back({t.name, t.key.source(), &t.order});
        WriteIndexFile(indexPath, known, header.recordCount, out);
        indexDirty = false;
    } catch (const Error&) {
        if (mustSucceed)
            throw;
    }
}

void Table::Impl::addOrReplaceTag(const std::string& tagName, const std::string& expression) {
    const std::string upperName = UpperAscii(Trim(tagName));
    // A name has 1 to 10 characters after trimming and upper-casing.
    if (upperName.empty() || upperName.size() > 10)
        fail(ErrorKind::Invalid,
             "Niedozwolona nazwa indeksu \"" + Utf8(tagName) + "\" tabeli " + name + ".");
    Expression key = Expression::Parse(expression, header, name);
    // Key lengths run from 1 to 256 bytes.
    if (key.keyLength() == 0 || key.keyLength() > 256)
        fail(ErrorKind::Invalid,
             "Niedozwolona długość klucza indeksu " + upperName + " tabeli " + name + ".");
    // Syncing and loading all tags first lets the saveIndex below write orders of every tag that
    // match the current file.
    syncWithDisk();
    loadAllTags();
    Tag* t = findTag(upperName);
    if (t == nullptr) {
        tags.push_back(Tag{});
        t = &tags.back();
        t->name = upperName;
    }
    t->key = std::move(key);
    // Replacing an existing tag's key discards its old order. The tag, new or replaced, becomes
    // the active one.
    t->loaded = false;
    rebuildTags({t});
    active = static_cast<int>(t - tags.data()) + 1;
    activeName = upperName;
    indexDirty = true;
    saveIndex(true);
}

void Table::Impl::insertIntoTags(std::uint32_t number, const std::string& row) {
    for (Tag& t : tags) {
        // Searching with the new row's own number places it after every equal key with a lower
        // number, which keeps the (key, number) order. The row must already be in the file, since
        // the probes read rows through readRecord.
        const size_t pos = lowerBound(t, t.key.Key(row), number);
        t.order.insert(t.order.begin() + static_cast<std::ptrdiff_t>(pos), number);
    }
}

void Table::Impl::removeFromTags(std::uint32_t number, const std::string& row) {
    for (Tag& t : tags) {
        // The caller passes the row's old bytes, so its key is found where it was sorted. If the
        // binary search misses, a linear search is used; a number that is absent is not removed.
        size_t pos = lowerBound(t, t.key.Key(row), number);
        if (pos >= t.order.size() || t.order[pos] != number)
            pos = static_cast<size_t>(std::find(t.order.begin(), t.order.end(), number) -
                                      t.order.begin());
        if (pos < t.order.size())
            t.order.erase(t.order.begin() + static_cast<std::ptrdiff_t>(pos));
    }
}

namespace {

// First position in [0, size) for which `before(pos)` is false; `before` is monotone.
template <typename Before> size_t partitionPoint(size_t size, Before before) {
    size_t low = 0, high = size;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (before(mid))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

size_t Table::Impl::lowerBound(Tag& t, const std::string& key, std::uint32_t number) const {
    std::string row;
    // Each probe reads its record from the table file and evaluates the key, so a search costs
    // about log2(n) record reads.
    return partitionPoint(t.order.size(), [&](size_t pos) {
        readRecord(t.order[pos], row);
        const int c = t.key.Key(row).compare(key);
        return c < 0 || (c == 0 && t.order[pos] < number);
    });
}

size_t Table::Impl::prefixLowerBound(Tag& t, const std::string& prefix) const {
    std::string row;
    return partitionPoint(t.order.size(), [&](size_t pos) {
        readRecord(t.order[pos], row);
        // Only the first prefix.size() bytes are compared, giving the first key that starts with
        // the prefix or sorts above it. With prefix "AB" and keys "AA..", "AB..", "AC..", the
        // result is 1.
        return t.key.Key(row).compare(0, prefix.size(), prefix) < 0;
    });
}

size_t Table::Impl::prefixUpperBound(Tag& t, const std::string& prefix) const {
    std::string row;
    return partitionPoint(t.order.size(), [&](size_t pos) {
        readRecord(t.order[pos], row);
        // The <= makes this the first key whose leading bytes sort above the prefix, so
        // [prefixLowerBound, prefixUpperBound) covers exactly the keys beginning with it; the
        // example above gives 2.
        return t.key.Key(row).compare(0, prefix.size(), prefix) <= 0;
    });
}

// --- Table

void Table::IndexName(const std::string& tagName) {
    d->requireBrowse();
    // A blank name selects physical order; an unknown name fails.
    if (Trim(tagName).empty()) {
        d->active = 0;
        d->activeName.clear();
    } else {
        Tag* t = d->findTag(Trim(tagName));
        if (t == nullptr)
            d->fail(ErrorKind::Invalid,
                    "Brak indeksu " + Utf8(tagName) + " w pliku " + FileName(d->indexPath) + ".");
        // Syncing first means the order is read or built against the current contents.
        d->syncWithDisk();
        d->loadTag(*t);
        d->active = static_cast<int>(t - d->tags.data()) + 1;
        d->activeName = t->name;
    }
    First();
}

const std::string& Table::IndexName() const {
    return d->activeName;
}

void Table::IndexTag(const std::string& indexFile, const std::string& tag,
                     const std::string& keyExpression) {
    d->requireBrowse();
    // Accepts an empty name, the .nsx file name, or the table path's name without extension, all
    // ignoring case; any other file is refused, since tags live only in the table's own .nsx.
    if (!Trim(indexFile).empty() &&
        !EqualsIgnoringCase(FileName(Trim(indexFile)), FileName(d->indexPath)) &&
        !EqualsIgnoringCase(Trim(indexFile), FileName(ReplaceExtension(d->indexPath, ""))))
        d->fail(ErrorKind::Invalid, "Indeks tabeli " + d->name +
                                        " może być zapisany tylko w pliku " +
                                        FileName(d->indexPath) + ".");
    d->addOrReplaceTag(tag, keyExpression);
    First();
}

bool Table::HasTag(std::string_view tag) const {
    return d->findTag(tag) != nullptr;
}

std::vector<std::string> Table::TagNames() const {
    std::vector<std::string> names;
    for (const Tag& t : d->tags)
        names.push_back(t.name);
    return names;
}

std::string Table::TagExpression(std::string_view tag) const {
    const Tag* t = d->findTag(tag);
    return t == nullptr ? std::string() : t->key.source();
}

int Table::IndexOrd() const {
    return d->active;
}

void Table::SetOrder(int ord) {
    // 0 means physical order and 1 to tags.size() a tag.
    if (ord < 0 || ord > static_cast<int>(d->tags.size()))
        d->fail(ErrorKind::Invalid,
                "Tabela " + d->name + " nie ma indeksu nr " + std::to_string(ord) + ".");
    IndexName(ord == 0 ? std::string() : d->tag(ord).name);
}

void Table::CloseIndexes() {
    d->requireBrowse();
    // A failed save is ignored, so unsaved orders are lost when the tags are cleared.
    d->saveIndex(false);
    d->tags.clear();
    d->indexFile.close();
    d->active = 0;
    d->activeName.clear();
    // Filter narrowing and the position are worked out again on physical order.
    d->recomputeCandidates();
    d->keepPosition();
}

} // namespace kw::dbf
