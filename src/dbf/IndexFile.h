#pragma once

#include "dbf/File.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw::dbf {

// The .nsx file of a table: for each tag its name, key expression and the record numbers in
// key order, and the state of the table file the orders were computed from. An index whose
// table no longer matches that state is rebuilt, never trusted.
struct StoredTag {
    std::string name;
    std::string expression;
    std::uint64_t offset = 0; // of the record numbers in the file
    std::uint32_t count = 0;
};

struct IndexDirectory {
    FileStamp table; // device is not stored
    std::uint32_t recordCount = 0;
    std::vector<StoredTag> tags;

    bool describes(const FileStamp& tableNow, std::uint32_t recordsNow) const;
};

// nullopt when the file is not an index of ours or is damaged.
std::optional<IndexDirectory> ReadIndexDirectory(const File& file);
// Why the file is not a whole index of ours, completing "Indeks X jest uszkodzony: "; empty
// when it is one.
std::string IndexFileProblem(const File& file);
// nullopt when the stored numbers are damaged (outside 1..recordCount or missing).
std::optional<std::vector<std::uint32_t>> ReadTagOrder(const File& file, const StoredTag& tag,
                                                       std::uint32_t recordCount);

struct TagToWrite {
    std::string name;
    std::string expression;
    const std::vector<std::uint32_t>* order;
};

// Writes the whole index aside and renames it over `path`.
void WriteIndexFile(const std::string& path, const FileStamp& table, std::uint32_t recordCount,
                    const std::vector<TagToWrite>& tags);

} // namespace kw::dbf
