/*
 * Base fixture for table tests: each test gets its own temporary folder, a five-column schema, and
 * helpers that create a history table, append rows and read names back in table order.
 */
#pragma once

#include "dbf/Table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kw::dbf::test {

// A temporary folder with a small transfer-like table.
class DbfTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder() const { return dir.path().toStdString(); }
    // Joins the name to the temporary folder, giving a full path for the byte helpers.
    std::string file(const std::string& name) const { return folder() + "/" + name; }

    static Schema historySchema() {
        return {Character("NAZWAD1", 40), DateField("DATA"), Numeric("KWOTA", 12, 2),
                Logical("PILNY"), Numeric("KOD", 6)};
    }

    // Appends rows of (name, yyyymmdd, amount in grosze, urgent).
    static void addRow(Table& t, const std::string& name, const std::string& date,
                       std::int64_t grosze, bool urgent = false) {
        t.Append();
        t.SetText("NAZWAD1", name);
        t.SetText("DATA", date);
        // The amount is stored as grosze with 2 decimal places, so 12345 becomes 123.45.
        t.SetScaled("KWOTA", grosze, 2);
        t.SetLogical("PILNY", urgent);
        t.Post();
    }

    Table
    historyWith(std::initializer_list<std::tuple<std::string, std::string, std::int64_t>> rows,
                OpenMode mode = {}) {
        Table::Create(folder(), "histoper.dbf", historySchema(), true);
        Table t;
        t.Open(folder(), "histoper.dbf", mode);
        for (const auto& [name, date, grosze] : rows)
            addRow(t, name, date, grosze);
        // The table is returned still open, in the mode given.
        return t;
    }

    static std::vector<std::string> names(Table& t) {
        std::vector<std::string> out;
        // Walks from First to Eof, so the cursor is left at the end.
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.GetText("NAZWAD1"));
        return out;
    }
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

} // namespace kw::dbf::test
