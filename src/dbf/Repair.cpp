/*
 * Repairs a table's record count in place of its file. It opens and exclusively locks the table,
 * reads the header and measures the body. A sound table is returned untouched. Otherwise
 * `writeRecounted` builds a corrected copy through `ReplaceAtomically`: the original header with a
 * new date and count, every whole row, then the end mark. A cut last record and anything after it
 * are left out.
 */
#include "dbf/Repair.h"

#include "dbf/Body.h"
#include "dbf/Error.h"
#include "dbf/Locks.h"

#include <algorithm>

namespace kw::dbf {
namespace {

// Bounds the buffer used per read while copying rows: 1 MiB per round.
constexpr std::uint64_t kCopyBlock = 1 << 20;

// The header as it was, with today's date and the new count; then the whole rows, the mark.
void writeRecounted(const File& from, const File& to, const Header& header, std::uint32_t rows,
                    const std::string& name) {
    std::string bytes(header.headerLength, '\0');
    from.readAt(bytes.data(), bytes.size(), 0);
    // Overwrites the seven bytes from offset 1 with the encoded date and the new count; every
    // other header byte is copied as it was.
    bytes.replace(1, 7, EncodeDateAndCount(rows));
    to.writeAt(bytes.data(), bytes.size(), 0);
    // The offset where the row after the last whole one would begin, so the copy stops before a
    // cut record.
    const std::uint64_t end = header.recordOffset(rows + 1);
    for (std::uint64_t at = header.headerLength; at < end; at += bytes.size()) {
        // The buffer that held the header is reused, so each round reads at most one block and the
        // last round reads only what is left before `end`.
        bytes.resize(static_cast<size_t>(std::min(kCopyBlock, end - at)));
        // A short read means the file shrank after it was measured; the repair throws rather than
        // write a copy with rows missing.
        if (from.readAt(bytes.data(), bytes.size(), at) != bytes.size())
            throw Error(ErrorKind::Io,
                        "Błąd odczytu pliku " + name + ": plik skrócił się w czasie naprawy.");
        to.writeAt(bytes.data(), bytes.size(), at);
    }
    const char mark = kEndOfFile;
    to.writeAt(&mark, 1, end);
}

} // namespace

Recount RepairRecordCount(const std::string& requested) {
    const std::string path = LocateIgnoringCase(FolderOf(requested), FileName(requested));
    const std::string name = FileName(path);
    const File file = File::open(path, true, name);
    if (!file.valid())
        throw Error(ErrorKind::NotFound, "Tabela " + path + " nie istnieje.");
    // Fails at once instead of waiting while any other open holds the table, so no writer can
    // change it during the rewrite.
    if (!TryLock(file.fd(), lockbyte::kOpen, LockKind::Exclusive))
        throw Error(ErrorKind::InUse, "Tabela " + name + " jest używana przez innego użytkownika.");
    const Header header = ReadHeader(file, file.size(), path);
    const Body body = MeasureBody(file, header);
    Recount result{path, body.declared, body.whole, body.cutBytes, false, !body.sound()};
    // A sound table is reported with `changed` false and nothing is written.
    if (!result.changed)
        return result;
    // Reports whether the end mark is new; the copy always ends with one.
    result.endMarkWritten = !body.endMark;
    ReplaceAtomically(
        path, name, [&](const File& out) { writeRecounted(file, out, header, body.whole, name); });
    return result;
}

} // namespace kw::dbf
