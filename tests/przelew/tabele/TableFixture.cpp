/*
 * Writes and reads dBASE tables for the tests through the program's own opening and text helpers,
 * so values pass through the same conversion the program applies. writeTable creates the file,
 * opens it exclusively and appends each Row column by column. readRows and fieldsOf open the file
 * shared and read-only. olderLayout cuts and reshapes a schema to imitate an earlier file layout.
 * ProgramFolder derives the folder set from a temporary program directory and prepares its data
 * folder on construction.
 */
#include "TableFixture.h"

#include "platform/Paths.h"
#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFileInfo>

namespace kw::test {

void writeTable(const QString& folder, const QString& file, const dbf::Schema& schema,
                const std::vector<Row>& rows) {
    dbf::Table::Create(NazwaLokalna(folder), NazwaLokalna(file), schema, true);
    dbf::Table table;
    OtworzTabele(table, folder, file, {.exclusive = true});
    for (const Row& row : rows) {
        table.Append();
        // Columns not named in the Row are left as Append made them.
        for (const auto& [name, value] : row)
            PiszTekst(table, name, value);
        table.Post();
    }
    // One Commit after all rows, once every Post has been made.
    table.Commit();
}

std::vector<Row> readRows(const QString& folder, const QString& file, const std::string& tag) {
    dbf::Table table;
    OtworzTabele(table, folder, file, {.exclusive = false, .readOnly = true});
    // An empty tag keeps physical record order.
    if (!tag.empty())
        table.IndexName(tag);
    std::vector<Row> rows;
    for (table.First(); !table.Eof(); table.Next()) {
        Row row;
        for (const dbf::Field& f : table.Fields())
            row[f.name] = CzytajTekst(table, f.name);
        rows.push_back(row);
    }
    return rows;
}

QStringList column(const std::vector<Row>& rows, const std::string& name) {
    QStringList values;
    for (const Row& row : rows)
        values << row.at(name);
    return values;
}

dbf::Schema fieldsOf(const QString& folder, const QString& file) {
    dbf::Table table;
    OtworzTabele(table, folder, file, {.exclusive = false, .readOnly = true});
    return table.Fields();
}

dbf::Schema olderLayout(const dbf::Schema& current, std::size_t count,
                        const std::map<std::string, int>& widths) {
    // Requires count <= current.size(), or the iterator goes past the end; widths naming columns
    // outside the first `count` are ignored.
    dbf::Schema older(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(count));
    for (dbf::Field& f : older) {
        if (const auto it = widths.find(f.name); it != widths.end())
            f.width = it->second;
    }
    return older;
}

// dir_ is declared before folders_, so the temporary directory exists before its path is used
// here.
ProgramFolder::ProgramFolder() : folders_(UstalFoldery(dir_.path())) {
    PrzygotujFolderDanych(folders_);
}

bool ProgramFolder::exists(const QString& folder, const QString& name) const {
    return PlikIstnieje(folder, name);
}

} // namespace kw::test
