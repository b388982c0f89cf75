#pragma once

#include "dbf/Table.h"
#include "przelew/tabele/Foldery.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace kw::test {

// A row given as column name -> text (UTF-8 in the test, Windows-1250 in the table).
using Row = std::map<std::string, QString>;

// Writes a table with the given layout and rows, replacing the file.
void writeTable(const QString& folder, const QString& file, const dbf::Schema& schema,
                const std::vector<Row>& rows = {});
// Every visible row in physical order, or in the order of `tag`.
std::vector<Row> readRows(const QString& folder, const QString& file, const std::string& tag = {});
// The values of one column of readRows().
QStringList column(const std::vector<Row>& rows, const std::string& name);
dbf::Schema fieldsOf(const QString& folder, const QString& file);

// The first `count` columns of a layout, with some widths changed: an older layout.
dbf::Schema olderLayout(const dbf::Schema& current, std::size_t count,
                        const std::map<std::string, int>& widths = {});

// A copy of the staged program folder with its data folder set up.
class ProgramFolder {
public:
    ProgramFolder();
    const Foldery& folders() const { return folders_; }
    const QString& data() const { return folders_.dane; }
    const QString& program() const { return folders_.program; }
    bool exists(const QString& folder, const QString& name) const;

private:
    TempProgramDir dir_;
    Foldery folders_;
};

} // namespace kw::test
