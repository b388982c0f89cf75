/*
 * Whole-file helpers for tests, both working in binary mode: ReadBytes returns a file's contents
 * as one string, and WriteBytes replaces a file with the given bytes.
 */
#include "DbfFixture.h"

#include <fstream>
#include <sstream>

namespace kw::dbf::test {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace kw::dbf::test
