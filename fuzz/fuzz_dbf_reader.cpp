// Any bytes as a table file (and as its index): opening either fails with the engine's error or
// gives rows that can be read, counted, ordered and filtered.
#include "dbf/Table.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string scratchFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/kw-fuzz-dbf-XXXXXX";
        return std::string(mkdtemp(name));
    }();
    return folder;
}

void write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void readEverything(kw::dbf::Table& t) {
    for (t.First(); !t.Eof(); t.Next())
        for (const kw::dbf::Field& f : t.Fields()) {
            t.GetText(f.name);
            t.GetNumber(f.name);
            t.GetScaled(f.name, 4);
            t.GetDate(f.name);
            t.GetLogical(f.name);
        }
    t.Count();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = scratchFolder();
    // The first half also serves as the index file, so both readers meet damaged input.
    write(folder + "/t.dbf", data, size);
    write(folder + "/t.nsx", data, size / 2);
    try {
        kw::dbf::Table t;
        t.Open(folder, "t.dbf", {.readOnly = true});
        readEverything(t);
        for (const std::string& tag : t.TagNames()) {
            t.IndexName(tag);
            readEverything(t);
        }
        const kw::dbf::Field& first = t.Fields().front();
        t.IndexTag("", "X", first.name);
        t.Seek("A");
        t.Query(first.name + " = " + first.name);
        readEverything(t);
    } catch (const kw::dbf::Error&) {
    }
    return 0;
}
