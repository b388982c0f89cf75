#pragma once

#include "dbf/File.h"
#include "dbf/Header.h"

#include <cstdint>
#include <string>

namespace kw::dbf {

// How the records after the header agree with the count the header declares.
struct Body {
    std::uint32_t declared = 0; // rows the header counts
    std::uint32_t whole = 0;    // whole records the file holds
    std::uint64_t cutBytes = 0; // of a record the file ends inside
    bool endMark = false;       // 0x1A right after the last whole record

    bool sound() const { return declared == whole && cutBytes == 0; }
    // Readable as it is: the count may leave out or take in the record the file ends inside.
    bool readable() const { return declared == whole || (cutBytes > 0 && declared == whole + 1); }
};

// Reads the count, the size and the byte after the last whole record afresh.
Body MeasureBody(const File& file, const Header& header);

// What is wrong with a body that is not sound, to complete "Tabela X jest uszkodzona: ".
std::string BodyProblem(const Body& body);

} // namespace kw::dbf
