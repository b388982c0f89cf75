/*
 * Measures a dBASE data area against its header: the declared row count comes from the first 32
 * bytes, and the bytes after the header split into whole records and a remainder. The byte after
 * the last whole record tells a trailing end mark from a record cut short. BodyProblem turns a
 * measured body into the Polish clause that completes the damaged-table message, or returns empty
 * when nothing is wrong.
 */
#include "dbf/Body.h"

#include <algorithm>

namespace kw::dbf {

Body MeasureBody(const File& file, const Header& header) {
    Body body;
    std::string first(32, '\0');
    // A file shorter than 32 bytes leaves `first` holding only what was read.
    first.resize(file.readAt(first.data(), first.size(), 0));
    body.declared = DeclaredRecordCount(first);
    const std::uint64_t size = file.size();
    // A file no longer than its header holds no records; whole and cutBytes stay 0.
    if (size <= header.headerLength)
        return body;
    const std::uint64_t records = size - header.headerLength;
    body.whole = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(records / header.recordLength, UINT32_MAX));
    const std::uint64_t tail = records - std::uint64_t(body.whole) * header.recordLength;
    if (tail == 0)
        return body;
    // A record starts with its deletion flag, never with the end mark: whatever follows the
    // mark is padding, not a row.
    char next = 0;
    file.readAt(&next, 1, header.recordOffset(body.whole + 1));
    body.endMark = next == kEndOfFile;
    // Example: header 100, record length 50, size 261 gives 161 record bytes, whole 3 and tail 11;
    // if the byte after record 3 is 0x1A, cutBytes is 0, otherwise 11.
    body.cutBytes = body.endMark ? 0 : tail;
    return body;
}

std::string BodyProblem(const Body& body) {
    // A count one above the whole records is accepted only when a cut record exists.
    if (!body.readable())
        return "liczba wierszy w nagłówku (" + std::to_string(body.declared) +
               ") nie zgadza się z liczbą wierszy w pliku (" + std::to_string(body.whole) + ")";
    if (body.cutBytes > 0)
        return "plik kończy się uciętym wierszem nr " + std::to_string(body.whole + 1);
    return {};
}

} // namespace kw::dbf
