// Any text as a filter or key expression over a fixed layout: parsing fails with the engine's
// error or gives a tree that evaluates on any record.
#include "dbf/Expression.h"
#include "dbf/Header.h"
#include "dbf/Table.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kw::dbf;
    static const Header header = MakeHeader(
        {Character("NAZWAD1", 40), DateField("DATA"), Numeric("KWOTA", 12, 2), Logical("DLUZNIK")},
        "t.dbf");
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::string record = [] {
        std::string r(header.recordLength, ' ');
        r.replace(header.offsets[0], 8, "Kowalski");
        r.replace(header.offsets[1], 8, "20240105");
        r.replace(header.offsets[2] + 6, 6, "123.45");
        r[header.offsets[3]] = 'T';
        return r;
    }();
    try {
        const Expression e = Expression::Parse(text, header, "t.dbf");
        e.Evaluate(record);
        e.Key(record);
        e.restrictions();
        e.canonical();
    } catch (const Error&) {
    }
    return 0;
}
