/*
 * Stores and reads the index file: a signature, the table's inode, size, modification and change
 * times, the record count and the tag count, then per tag its name, expression, offset and count,
 * then each tag's record numbers as 4-byte values. Writer and Reader copy integers in host byte
 * order, and Reader flags running out of data so a cut file can be told from a malformed one.
 * WriteIndexFile lays the directory out in memory and writes everything through ReplaceAtomically;
 * ReadIndexDirectory and IndexFileProblem share parseDirectory, and ReadTagOrder loads one tag's
 * numbers.
 */
#include "dbf/IndexFile.h"

#include "dbf/Error.h"

#include <cstring>

namespace kw::dbf {
namespace {

constexpr char kMagic[8] = {'K', 'W', 'N', 'S', 'X', 0x1A, 1, 0};
// Signature, four 64-bit stamp values, record count and tag count: 8 + 32 + 4 + 4 = 48 bytes.
constexpr size_t kFixedPart = 8 + 8 + 8 + 8 + 8 + 4 + 4;
constexpr size_t kMaxTags = 64;
constexpr size_t kMaxText = 4096;

class Writer {
public:
    void u16(std::uint32_t v) { bytes(&v, 2); }
    void u32(std::uint32_t v) { bytes(&v, 4); }
    void u64(std::uint64_t v) { bytes(&v, 8); }
    void text(const std::string& s) {
        u16(static_cast<std::uint32_t>(s.size()));
        out += s;
    }
    void bytes(const void* p, size_t n) {
        out.append(static_cast<const char*>(p), n);
    } // little endian host
    std::string out;
};

class Reader {
public:
    explicit Reader(std::string data) : in_(std::move(data)) {}
    bool u16(std::uint32_t& v) {
        // Zeroed first because only two bytes are copied into the four-byte value.
        v = 0;
        return take(&v, 2);
    }
    bool u32(std::uint32_t& v) { return take(&v, 4); }
    bool u64(std::uint64_t& v) { return take(&v, 8); }
    bool text(std::string& s) {
        std::uint32_t n;
        // A length above kMaxText fails without setting the ran-out flag, so it counts as
        // malformed, not cut.
        if (!u16(n) || n > kMaxText || !available(n))
            return false;
        s = in_.substr(at_, n);
        at_ += n;
        return true;
    }

    bool ranOut() const { return ranOut_; } // a read wanted bytes past the end

private:
    bool available(size_t n) {
        ranOut_ = ranOut_ || at_ + n > in_.size();
        return !ranOut_;
    }
    bool take(void* p, size_t n) {
        if (!available(n))
            return false;
        std::memcpy(p, in_.data() + at_, n);
        at_ += n;
        return true;
    }
    std::string in_;
    size_t at_ = 0;
    bool ranOut_ = false;
};

std::string directoryBytes(const File& file, std::uint64_t fileSize) {
    // Reads at most the first 64 KiB, so the directory has to lie within it.
    std::string data(static_cast<size_t>(std::min<std::uint64_t>(fileSize, 64 * 1024)), '\0');
    data.resize(file.readAt(data.data(), data.size(), 0));
    return data;
}

std::optional<IndexDirectory> parseDirectory(const std::string& data, bool& cut) {
    // Data shorter than the fixed part counts as cut before the signature is checked.
    cut = data.size() < kFixedPart;
    if (cut || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    Reader r(data.substr(sizeof kMagic));
    IndexDirectory d;
    std::uint64_t inode, size, modified, changed;
    std::uint32_t tagCount;
    if (!r.u64(inode) || !r.u64(size) || !r.u64(modified) || !r.u64(changed) ||
        !r.u32(d.recordCount) || !r.u32(tagCount) || tagCount > kMaxTags) {
        cut = r.ranOut();
        return std::nullopt;
    }
    d.table.inode = static_cast<ino_t>(inode);
    d.table.size = size;
    d.table.modifiedNs = static_cast<std::int64_t>(modified);
    d.table.changedNs = static_cast<std::int64_t>(changed);
    for (std::uint32_t i = 0; i < tagCount; ++i) {
        StoredTag t;
        if (!r.text(t.name) || !r.text(t.expression) || !r.u64(t.offset) || !r.u32(t.count)) {
            cut = r.ranOut();
            return std::nullopt;
        }
        d.tags.push_back(std::move(t));
    }
    return d;
}

} // namespace

// The device is not compared because it is not stored; any change of inode, size, times or row
// count makes the index stale.
bool IndexDirectory::describes(const FileStamp& now, std::uint32_t recordsNow) const {
    return table.inode == now.inode && table.size == now.size &&
           table.modifiedNs == now.modifiedNs && table.changedNs == now.changedNs &&
           recordCount == recordsNow;
}

std::optional<IndexDirectory> ReadIndexDirectory(const File& file) {
    bool cut = false;
    return parseDirectory(directoryBytes(file, file.size()), cut);
}

std::string IndexFileProblem(const File& file) {
    const std::uint64_t size = file.size();
    if (size == 0)
        return "plik jest pusty";
    const std::string data = directoryBytes(file, size);
    // Only the bytes present are compared, so a file shorter than the signature that matches its
    // start is reported as cut.
    if (std::memcmp(data.data(), kMagic, std::min(data.size(), sizeof kMagic)) != 0)
        return "nieznany format pliku";
    bool cut = false;
    const std::optional<IndexDirectory> directory = parseDirectory(data, cut);
    if (cut)
        return "plik jest ucięty";
    if (!directory)
        return "błędny spis tagów";
    for (const StoredTag& t : directory->tags)
        if (t.offset > size || std::uint64_t(t.count) * 4 > size - t.offset)
            return "plik jest ucięty";
    return {};
}

std::optional<std::vector<std::uint32_t>> ReadTagOrder(const File& file, const StoredTag& tag,
                                                       std::uint32_t recordCount) {
    if (tag.count != recordCount)
        return std::nullopt;
    if (tag.offset > file.size() || std::uint64_t(tag.count) * 4 > file.size() - tag.offset)
        return std::nullopt;
    std::vector<std::uint32_t> order(tag.count);
    const size_t bytes = order.size() * sizeof(std::uint32_t);
    if (file.readAt(order.data(), bytes, tag.offset) != bytes)
        return std::nullopt;
    // Each stored number must name a record from 1 to recordCount.
    for (std::uint32_t recNo : order)
        if (recNo == 0 || recNo > recordCount)
            return std::nullopt;
    return order;
}

void WriteIndexFile(const std::string& path, const FileStamp& table, std::uint32_t recordCount,
                    const std::vector<TagToWrite>& tags) {
    Writer w;
    w.bytes(kMagic, sizeof kMagic);
    w.u64(table.inode);
    w.u64(table.size);
    w.u64(static_cast<std::uint64_t>(table.modifiedNs));
    w.u64(static_cast<std::uint64_t>(table.changedNs));
    w.u32(recordCount);
    w.u32(static_cast<std::uint32_t>(tags.size()));
    // The directory size is summed first so each tag's offset is known when its entry is written:
    // one tag named "A" with expression "B" gives 48 + 2 + 1 + 2 + 1 + 12 = 66, where its numbers
    // begin.
    size_t directorySize = w.out.size();
    for (const TagToWrite& t : tags)
        directorySize += 2 + t.name.size() + 2 + t.expression.size() + 8 + 4;
    std::uint64_t offset = directorySize;
    for (const TagToWrite& t : tags) {
        w.text(t.name);
        w.text(t.expression);
        w.u64(offset);
        w.u32(static_cast<std::uint32_t>(t.order->size()));
        offset += t.order->size() * sizeof(std::uint32_t);
    }
    // Every order pointer must stay valid until this returns; the File that ReplaceAtomically
    // returns is dropped and closed here.
    ReplaceAtomically(path, FileName(path), [&](const File& out) {
        std::uint64_t at = 0;
        out.writeAt(w.out.data(), w.out.size(), at);
        at += w.out.size();
        for (const TagToWrite& t : tags) {
            const size_t bytes = t.order->size() * sizeof(std::uint32_t);
            out.writeAt(t.order->data(), bytes, at);
            at += bytes;
        }
    });
}

} // namespace kw::dbf
