/*
 * Checks a table for damage. verifyRows checks each row's deletion flag and the value bytes of
 * undeleted rows; verifyIndexFile checks the .nsx structure and every stored tag order. Verify
 * runs both after syncing and requiring a sound file.
 */
#include "dbf/Body.h"
#include "dbf/TableImpl.h"
#include "dbf/Values.h"

namespace kw::dbf {

void Table::Impl::verifyRows() const {
    forEachRecord([this](std::uint32_t number, std::string_view row) {
        // Any first byte other than ' ' or '*' is damage; when records are shifted, this flag is
        // the first byte that lands wrong.
        if (row[0] != ' ' && row[0] != '*') // shifted rows show here first
            throw DamagedTable(name, "wiersz nr " + std::to_string(number) +
                                         " ma błędny znacznik usunięcia");
        // Values of deleted rows are not checked.
        if (row[0] == '*')
            return;
        for (size_t i = 0; i < header.fields.size(); ++i) {
            const Field& f = header.fields[i];
            const auto raw = row.substr(header.offsets[i], static_cast<size_t>(f.width));
            if (const std::optional<std::string> problem = ValueProblem(f.type, raw))
                unreadable(number, static_cast<int>(i), *problem);
        }
    });
}

void Table::Impl::verifyIndexFile() {
    // With no .nsx open there is nothing to check.
    if (!indexFile.valid())
        return;
    const std::string problem = IndexFileProblem(indexFile);
    if (!problem.empty())
        fail(ErrorKind::Damaged, "Indeks " + indexPath + " jest uszkodzony: " + problem + ".");
    // An order the index says is current must be one; a stale one is simply rebuilt.
    for (const Tag& t : tags)
        if (t.stored && !ReadTagOrder(indexFile, *t.stored, header.recordCount))
            fail(ErrorKind::Damaged, "Indeks " + indexPath +
                                         " jest uszkodzony: błędny porządek wierszy w tagu " +
                                         t.name + ".");
}

void Table::Verify() {
    if (!d->file.valid())
        d->fail(ErrorKind::Invalid, "Tabela nie jest otwarta.");
    d->requireBrowse();
    d->syncWithDisk();
    d->requireSound();
    d->verifyRows();
    d->verifyIndexFile();
}

} // namespace kw::dbf
