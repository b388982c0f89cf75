#pragma once

#include "dbf/File.h"
#include "dbf/Schema.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kw::dbf {

// The layout read from (or written to) the first bytes of a table file.
struct Header {
    Schema fields;
    std::vector<std::uint32_t> offsets; // of each field inside a record (after the flag byte)
    // Upper-cased name -> position: every value read by name looks its column up here.
    std::unordered_map<std::string, int> positions;
    std::uint32_t headerLength = 0;
    std::uint32_t recordLength = 0;
    std::uint32_t recordCount = 0;   // rows present in full in the file
    std::uint32_t declaredCount = 0; // the count bytes 4..7 give, whatever the file holds

    std::uint64_t recordOffset(std::uint32_t recNo) const {
        return headerLength + std::uint64_t(recNo - 1) * recordLength;
    }
    std::uint32_t rowsInFile(std::uint64_t fileSize) const;
    int position(std::string_view name) const; // case-blind (ASCII); -1 when absent
};

// Parses the header of a file of `fileSize` bytes; `prefix` holds at least its first
// headerLength bytes (or the whole file when shorter). Throws Error naming `displayPath`.
Header ParseHeader(const std::string& prefix, std::uint64_t fileSize,
                   const std::string& displayPath);
std::uint32_t DeclaredHeaderLength(const std::string& first32Bytes);
// Reads and parses the header of an open table file of `fileSize` bytes.
Header ReadHeader(const File& file, std::uint64_t fileSize, const std::string& displayPath);

// Validates a schema for a new table and builds its header (zero rows).
Header MakeHeader(const Schema& schema, const std::string& displayName);
std::string EncodeHeader(const Header& header); // header bytes up to the first record
// Bytes 1..7: the date of the last update (today) and the record count.
std::string EncodeDateAndCount(std::uint32_t recordCount);

constexpr char kEndOfFile = 0x1A;

} // namespace kw::dbf

namespace kw::dbf {
// The record count declared in bytes 4..7.
std::uint32_t DeclaredRecordCount(const std::string& first32Bytes);
} // namespace kw::dbf
