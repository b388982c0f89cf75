/*
 * Rewrites or fills the table file in bulk. replaceFile builds a new file through
 * ReplaceAtomically: it copies the header, lets a callback write the rows, writes the end-of-file
 * byte and the new date and count, then rebuilds every tag and saves the index. Pack keeps the
 * undeleted rows and Zap keeps none. Create writes a file holding only a header. AppendFrom reads
 * DELIMITED text or another table and hands the rows to appendRows in batches.
 */
#include "dbf/Delimited.h"
#include "dbf/Locks.h"
#include "dbf/TableImpl.h"
#include "dbf/Text.h"
#include "dbf/Values.h"

#include <fstream>
#include <sstream>

namespace kw::dbf {
namespace {

// Rows per write in Pack and per appendRows call in AppendFrom, which bounds the memory held.
constexpr size_t kBatchRows = 4096;

std::string readWholeFile(const std::string& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    // A file with no inode is reported as NotFound; any other open failure is Io.
    if (!in)
        throw Error(StampOf(path).inode == 0 ? ErrorKind::NotFound : ErrorKind::Io,
                    "Nie można otworzyć pliku " + displayName + ".");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A value from DELIMITED text in the form of its column; bad dates and numbers stay blank.
std::string delimitedValue(const Field& f, const std::string& text) {
    // A date that cannot be parsed becomes blank. A number that is valid at width 40 but does not
    // fit its column is an error rather than blank, so only text that is no number at all becomes
    // blank.
    if (f.type == 'D' || f.type == 'N' || f.type == 'F') {
        const std::optional<std::string> v = EncodeText(f, text);
        if (v || f.type == 'D')
            return v.value_or(BlankValue(f));
        if (EncodeNumberText(Field{f.name, 'N', 40, f.decimals}, text))
            throw Error(ErrorKind::Invalid,
                        "Wartość \"" + Utf8(text) + "\" nie mieści się w kolumnie " + f.name + ".");
        return BlankValue(f);
    }
    return EncodeText(f, text).value_or(BlankValue(f));
}

} // namespace

void Table::Impl::replaceFile(
    const std::function<std::uint32_t(const File&, std::uint64_t)>& writeRows) {
    requireSound();
    std::uint32_t rows = 0;
    file = ReplaceAtomically(path, name, [&](const File& out) {
        // Held from before the rename, so no one opens the new file before it is ours.
        TryLock(out.fd(), lockbyte::kOpen, LockKind::Exclusive);
        // The old header is copied unchanged except for the date and count bytes at offset 1,
        // which are written below; the old file is still read through file while the callback
        // runs.
        std::string head(header.headerLength, '\0');
        file.readAt(head.data(), head.size(), 0);
        out.writeAt(head.data(), head.size(), 0);
        rows = writeRows(out, header.headerLength);
        const char end = kEndOfFile;
        // The end marker goes right after the last row written, at headerLength + rows *
        // recordLength.
        out.writeAt(&end, 1, header.headerLength + std::uint64_t(rows) * header.recordLength);
        const std::string dateAndCount = EncodeDateAndCount(rows);
        out.writeAt(dateAndCount.data(), dateAndCount.size(), 1);
    });
    // file now refers to the new file. Record numbers may have shifted, for example after Pack, so
    // every tag is dropped and rebuilt from the new rows.
    header.recordCount = rows;
    markWritten();
    for (Tag& t : tags) {
        t.loaded = false;
        t.stored.reset();
    }
    loadAllTags();
    saveIndex(false);
    recomputeCandidates();
}

void Table::Create(const std::string& folder, const std::string& file, const Schema& schema,
                   bool replace) {
    const std::string path = LocateIgnoringCase(folder, file);
    const std::string name = FileName(path);
    const Header header = MakeHeader(schema, name);
    // Without replace an existing table is an error. With replace it must first open exclusively,
    // and that Table goes out of scope before the file is replaced.
    if (StampOf(path).inode != 0) {
        if (!replace)
            throw Error(ErrorKind::Invalid, "Tabela " + name + " już istnieje.");
        Table existing;
        existing.Open(folder, file, {.exclusive = true});
    }
    // The new file is the header followed by the end-of-file byte, with no rows.
    std::string bytes = EncodeHeader(header);
    bytes += kEndOfFile;
    ReplaceAtomically(path, name,
                      [&](const File& out) { out.writeAt(bytes.data(), bytes.size(), 0); });
}

void Table::Pack() {
    d->requireExclusive();
    d->requireBrowse();
    d->syncWithDisk();
    d->replaceFile([this](const File& out, std::uint64_t start) {
        std::uint32_t kept = 0;
        std::string batch;
        auto flush = [&] {
            // The kept rows so far end at start + kept * recordLength, and the batch holds the
            // last batch.size() bytes of them. For example, with 100-byte rows and kept at 4096,
            // the first batch lands at start. A final flush of an empty batch writes nothing.
            out.writeAt(batch.data(), batch.size(),
                        start + std::uint64_t(kept) * d->header.recordLength - batch.size());
            batch.clear();
        };
        d->forEachRecord([&](std::uint32_t, std::string_view row) {
            // Rows flagged '*' are dropped, so the kept rows are numbered 1 to kept.
            if (row[0] == '*')
                return;
            batch += row;
            ++kept;
            if (batch.size() >= kBatchRows * d->header.recordLength)
                flush();
        });
        flush();
        return kept;
    });
    First();
}

void Table::Zap() {
    d->requireExclusive();
    d->requireBrowse();
    d->replaceFile([](const File&, std::uint64_t) { return 0u; });
    First();
}

std::uint32_t Table::AppendFrom(const std::string& sourcePath, SourceType type) {
    d->requireWritable();
    d->requireBrowse();
    const std::string located = LocateIgnoringCase(FolderOf(sourcePath), FileName(sourcePath));
    std::vector<std::string> batch;
    std::uint32_t appended = 0;
    auto add = [&](std::string row) {
        batch.push_back(std::move(row));
        ++appended;
        // Every full batch goes to appendRows; the remainder is appended at the end, where an
        // empty batch returns at once.
        if (batch.size() >= kBatchRows) {
            d->appendRows(std::move(batch));
            batch.clear();
        }
    };
    if (type == SourceType::Delimited) {
        for (const std::string& line : DelimitedLines(readWholeFile(located, FileName(located)))) {
            const std::vector<std::string> values = SplitDelimitedLine(line);
            // Values fill the columns in order: extra values are ignored, missing ones stay
            // spaces, and each is padded or cut to its column width.
            std::string row(d->header.recordLength, ' ');
            for (size_t i = 0; i < values.size() && i < d->header.fields.size(); ++i) {
                std::string v = delimitedValue(d->header.fields[i], values[i]);
                v.resize(static_cast<size_t>(d->header.fields[i].width), ' ');
                row.replace(d->header.offsets[i], v.size(), v);
            }
            add(std::move(row));
        }
    } else {
        Table source;
        source.Open(FolderOf(located), FileName(located), {.readOnly = true});
        source.d->requireSound(); // the caller may drop the source once its rows are here
        // Columns are matched by name; a column the source lacks stays blank.
        std::vector<std::pair<size_t, int>> columns; // our column, the source's
        for (size_t i = 0; i < d->header.fields.size(); ++i)
            if (const int s = source.FieldIndex(d->header.fields[i].name); s >= 0)
                columns.emplace_back(i, s);
        for (; !source.Eof() && !source.IsEmpty(); source.Next()) {
            std::string row(d->header.recordLength, ' ');
            for (const auto& [ours, theirs] : columns) {
                const Field& f = d->header.fields[ours];
                const Field& g = source.Fields()[static_cast<size_t>(theirs)];
                const std::string text = source.GetText(g.name);
                std::optional<std::string> v =
                    f == g ? std::optional(source.GetRaw(g.name)) : EncodeText(f, text);
                if (!v)
                    throw Error(ErrorKind::Invalid, "Wartość \"" + Utf8(text) + "\" z tabeli " +
                                                        FileName(located) +
                                                        " nie pasuje do kolumny " + f.name +
                                                        " tabeli " + d->name + ".");
                v->resize(static_cast<size_t>(f.width), ' ');
                row.replace(d->header.offsets[ours], v->size(), *v);
            }
            add(std::move(row));
        }
    }
    d->appendRows(std::move(batch));
    First();
    return appended;
}

} // namespace kw::dbf
