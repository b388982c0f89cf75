#pragma once

#include <cstdint>
#include <string>

namespace kw::dbf {

// What RepairRecordCount found and did.
struct Recount {
    std::string path;            // the table, as found
    std::uint32_t declared = 0;  // the count the header gave
    std::uint32_t rows = 0;      // the whole rows the file holds, every one kept
    std::uint64_t cutBytes = 0;  // of a cut last record, removed
    bool endMarkWritten = false; // the file had none after its last row
    bool changed = false;        // false: the table was sound and stays untouched
};

// Makes the header count the whole records the table file holds, drops a record the file ends
// inside and ends the file with its end mark. Never drops a whole row. The file is written
// aside and renamed over the table; a sound table is left as it is. `path` is found ignoring
// case. Throws Error: InUse while anyone has the table open, Damaged when the header itself
// is broken, NotFound, Io.
Recount RepairRecordCount(const std::string& path);

} // namespace kw::dbf
