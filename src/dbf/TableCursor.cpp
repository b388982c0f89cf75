/*
 * Moves the cursor over the active order: row numbers 1..count when `active` is 0, otherwise the
 * active tag's `order` vector. Rows that are deleted, outside the candidate set or rejected by the
 * filter are skipped. Positions index that order. `scanForward` and `scanBackward` find the
 * nearest visible one and leave its row in `scratch`, which `settle` copies into `record`.
 * `recomputeCandidates` turns filter restrictions on a text or date tag into a range of that tag's
 * order, and rows outside it are never read. `bof` and `eof` follow dataset rules.
 */
#include "dbf/TableImpl.h"
#include "dbf/Text.h"
#include "dbf/Values.h"

#include <algorithm>

namespace kw::dbf {

size_t Table::Impl::sequenceSize() {
    return active == 0 ? header.recordCount : tag(active).order.size();
}

std::uint32_t Table::Impl::recNoAt(size_t pos) {
    return active == 0 ? static_cast<std::uint32_t>(pos + 1) : tag(active).order[pos];
}

// First a binary search by the row's current key, with its number as the tie-breaker. When the tag
// entry is not found there, a linear search over the whole order follows; kNoPosition means the
// row is not in the order.
size_t Table::Impl::positionOf(std::uint32_t number) {
    if (number == 0 || number > header.recordCount)
        return kNoPosition;
    if (active == 0)
        return number - 1;
    Tag& t = tag(active);
    readRecord(number, scratch);
    size_t pos = lowerBound(t, t.key.Key(scratch), number);
    if (pos < t.order.size() && t.order[pos] == number)
        return pos;
    pos = static_cast<size_t>(std::find(t.order.begin(), t.order.end(), number) - t.order.begin());
    return pos < t.order.size() ? pos : kNoPosition;
}

bool Table::Impl::acceptable(std::uint32_t number, std::string_view row) const {
    // A `*` in the first byte marks a deleted row.
    if (row.empty() || row[0] == '*')
        return false;
    if (narrowed && (number >= candidates.size() || !candidates[number]))
        return false;
    return !filter || filter->Test(row);
}

bool Table::Impl::visibleAt(size_t pos) {
    const std::uint32_t number = recNoAt(pos);
    // Tag orders may name rows past a count that has since shrunk.
    if (number == 0 || number > header.recordCount)
        return false;
    // Checked before reading, so rows outside the candidate range cost no disk read.
    if (narrowed && (number >= candidates.size() || !candidates[number]))
        return false;
    readRecord(number, scratch);
    return acceptable(number, scratch);
}

size_t Table::Impl::scanForward(size_t from) {
    const size_t size = sequenceSize();
    for (size_t pos = from; pos < size; ++pos)
        if (visibleAt(pos))
            return pos;
    return kNoPosition;
}

size_t Table::Impl::scanBackward(size_t from) {
    const size_t size = sequenceSize();
    if (size == 0)
        return kNoPosition;
    // Starts at the smaller of `from` and the last position; `pos-- > 0` counts down to 0 without
    // unsigned wraparound: size 5 scans 4,3,2,1,0.
    for (size_t pos = std::min(from, size - 1) + 1; pos-- > 0;)
        if (visibleAt(pos))
            return pos;
    return kNoPosition;
}

void Table::Impl::settle(size_t pos) {
    // Must follow the scan that returned `pos`, because `scratch` still holds the row that scan
    // read.
    position = pos;
    recNo = recNoAt(pos);
    record = scratch;
    bof = eof = false;
}

void Table::Impl::settleEmpty() {
    position = kNoPosition;
    recNo = 0;
    record.assign(header.recordLength, ' ');
    bof = eof = true;
}

void Table::Impl::keepPosition() {
    if (recNo == 0 || recNo > header.recordCount) {
        // A row that vanished empties the cursor only while browsing; an edit keeps its buffer.
        if (state == State::Browse)
            settleEmpty();
        return;
    }
    position = positionOf(recNo);
    if (state == State::Browse)
        readRecord(recNo, record);
}

// Keeps the tag whose restrictions give the narrowest range. The range is a superset: Greater uses
// the same prefix lower bound as Equal, so `acceptable` still tests the filter on every candidate.
void Table::Impl::recomputeCandidates() {
    narrowed = false;
    candidates.clear();
    if (!filter)
        return;
    const std::vector<Restriction> restrictions = filter->restrictions();
    Tag* best = nullptr;
    size_t bestLow = 0, bestHigh = 0;
    for (Tag& t : tags) {
        if (t.key.type() != ValueType::Text && t.key.type() != ValueType::Date)
            continue;
        const std::string operand = t.key.canonical();
        bool applies = false;
        size_t low = 0, high = SIZE_MAX;
        for (const Restriction& r : restrictions) {
            // NotEqual gives no range, and a literal longer than the key cannot be compared as a
            // prefix.
            if (r.operand != operand || r.op == CompareOp::NotEqual ||
                r.literal.size() > t.key.keyLength())
                continue;
            if (!applies)
                loadTag(t);
            applies = true;
            high = std::min(high, t.order.size());
            // Equal, Greater and GreaterEqual raise the lower bound, and Equal, Less and LessEqual
            // lower the upper one. An Equal on "AB" thus keeps exactly the keys starting with
            // "AB".
            if (r.op != CompareOp::Less && r.op != CompareOp::LessEqual)
                low = std::max(low, prefixLowerBound(t, r.literal));
            if (r.op != CompareOp::Greater && r.op != CompareOp::GreaterEqual)
                high = std::min(high, prefixUpperBound(t, r.literal));
        }
        // Contradictory bounds give an empty range rather than an underflowing size.
        high = std::max(high, low);
        if (applies && (best == nullptr || high - low < bestHigh - bestLow)) {
            best = &t;
            bestLow = low;
            bestHigh = high;
        }
    }
    if (best == nullptr)
        return;
    // Indexed by record number; slot 0 is unused.
    candidates.assign(header.recordCount + 1, false);
    for (size_t pos = bestLow; pos < bestHigh; ++pos)
        candidates[best->order[pos]] = true;
    narrowed = true;
}

// --- Table

void Table::Impl::goToEnd(bool first) {
    requireBrowse();
    syncWithDisk();
    found = false;
    // A start past any order, clamped to the last position by `scanBackward`.
    const size_t pos = first ? scanForward(0) : scanBackward(SIZE_MAX - 1);
    if (pos == kNoPosition)
        return settleEmpty();
    settle(pos);
    (first ? bof : eof) = true; // as a dataset: First sets Bof, Last sets Eof
}

void Table::First() {
    d->goToEnd(true);
}
void Table::Last() {
    d->goToEnd(false);
}

void Table::Next() {
    d->requireBrowse();
    // With no current row, or already at the end, Next only sets Eof.
    if (d->recNo == 0 || d->eof) {
        d->eof = true;
        return;
    }
    // A row outside the active order, such as one reached by Go, restarts the scan from position
    // 0.
    const size_t from = d->position == Impl::kNoPosition ? 0 : d->position + 1;
    const size_t pos = d->scanForward(from);
    if (pos == Impl::kNoPosition) {
        d->eof = true;
        d->bof = false;
        return;
    }
    d->settle(pos);
}

void Table::Prior() {
    d->requireBrowse();
    // From the first position or from a row outside the order, Prior sets Bof without scanning.
    if (d->recNo == 0 || d->bof || d->position == 0 || d->position == Impl::kNoPosition) {
        d->bof = true;
        return;
    }
    const size_t pos = d->scanBackward(d->position - 1);
    if (pos == Impl::kNoPosition) {
        d->bof = true;
        d->eof = false;
        return;
    }
    d->settle(pos);
}

void Table::Skip(std::int64_t rows) {
    // Stops early once Eof or Bof is reached, so large counts end at the edge.
    for (; rows > 0 && !Eof(); --rows)
        Next();
    for (; rows < 0 && !Bof(); ++rows)
        Prior();
}

void Table::Go(std::uint32_t number) {
    d->requireBrowse();
    d->syncWithDisk();
    if (number == 0 || number > d->header.recordCount)
        d->fail(ErrorKind::Invalid,
                "Tabela " + d->name + " nie ma wiersza nr " + std::to_string(number) + ".");
    // Go ignores the filter and deletion marks; its position may be kNoPosition when the row is
    // not in the active tag.
    d->readRecord(number, d->record);
    d->recNo = number;
    d->position = d->positionOf(number);
    d->bof = d->eof = false;
}

bool Table::Bof() const {
    return d->bof;
}
bool Table::Eof() const {
    return d->eof;
}
bool Table::IsEmpty() const {
    // An Append in progress is not an empty table even though its row has no number.
    return d->recNo == 0 && d->state == Impl::State::Browse;
}
std::uint32_t Table::RecNo() const {
    return d->state == Impl::State::Insert ? 0 : d->recNo;
}

bool Table::Seek(const std::string& key) {
    d->requireBrowse();
    d->syncWithDisk();
    if (d->active == 0)
        d->fail(ErrorKind::Invalid,
                "Tabela " + d->name + " nie ma wybranego indeksu do wyszukiwania.");
    Tag& t = d->tag(d->active);
    std::string wanted = key;
    size_t low;
    // Numeric keys are decoded and re-encoded for an exact match, with 0 sorting before every row
    // number. Text keys are cut to the key length and matched as a prefix.
    if (t.key.type() == ValueType::Number) {
        wanted = NumberKey(DecodeNumber(key));
        low = d->lowerBound(t, wanted, 0);
    } else {
        if (wanted.size() > t.key.keyLength())
            wanted.resize(t.key.keyLength());
        low = d->prefixLowerBound(t, wanted);
    }
    const size_t pos = d->scanForward(low);
    // The first visible row from `low` decides the result. For "KOW", a row keyed "KOWALSKI" is
    // found, while "KRAWCZYK" is not and empties the cursor with only Eof set.
    d->found =
        pos != Impl::kNoPosition && t.key.Key(d->scratch).compare(0, wanted.size(), wanted) == 0;
    if (!d->found) {
        d->settleEmpty();
        d->bof = false;
        return false;
    }
    d->settle(pos);
    return true;
}

std::uint32_t Table::OrderSize() const {
    return static_cast<std::uint32_t>(d->sequenceSize());
}

std::uint32_t Table::RecNoAt(std::uint32_t position) const {
    // Past the end gives 0 rather than indexing out of range.
    return position < d->sequenceSize() ? d->recNoAt(position) : 0;
}

bool Table::VisibleAt(std::uint32_t position) const {
    return position < d->sequenceSize() && d->visibleAt(position);
}

std::int64_t Table::Position() const {
    if (d->recNo == 0 || d->position == Impl::kNoPosition)
        return -1;
    return static_cast<std::int64_t>(d->position);
}

bool Table::Found() const {
    return d->found;
}

void Table::Query(const std::string& filterExpression, const std::vector<std::string>& parameters) {
    d->requireBrowse();
    // A blank or whitespace-only expression removes the filter.
    if (Trim(filterExpression).empty()) {
        d->filter.reset();
        d->filterSource.clear();
        d->filterParameters.clear();
    } else {
        Expression e = Expression::Parse(filterExpression, d->header, d->name, parameters);
        // A non-logical expression throws before any filter state changes, so the previous filter
        // stays.
        if (e.type() != ValueType::Logical)
            d->fail(ErrorKind::Invalid, "Wyrażenie filtru \"" + Utf8(filterExpression) +
                                            "\" tabeli " + d->name + " nie jest warunkiem.");
        d->filter = std::move(e);
        d->filterSource = filterExpression;
        d->filterParameters = parameters;
    }
    d->syncWithDisk();
    d->recomputeCandidates();
    First();
}

const std::string& Table::Filter() const {
    return d->filterSource;
}

const std::vector<std::string>& Table::FilterParameters() const {
    return d->filterParameters;
}

std::uint32_t Table::Count() {
    d->syncWithDisk();
    std::uint32_t count = 0;
    // With a candidate range, only those rows are read one by one; otherwise the whole table is
    // scanned in blocks.
    if (d->narrowed) {
        std::string row;
        for (std::uint32_t number = 1; number < d->candidates.size(); ++number) {
            if (!d->candidates[number])
                continue;
            d->readRecord(number, row);
            count += d->acceptable(number, row) ? 1 : 0;
        }
        return count;
    }
    d->forEachRecord([&](std::uint32_t number, std::string_view row) {
        count += d->acceptable(number, row) ? 1 : 0;
    });
    return count;
}

} // namespace kw::dbf
