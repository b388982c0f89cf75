#pragma once

#include "dbf/Table.h"
#include "przelew/TTransfer.h"
#include "support/Przelewy.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kw::test {

// A data folder with histoper.dbf (its index made) and an empty zbiorowk.dbf; the history is
// open shared in `historia`, ordered by DATA.
class PrzegladHistoriiTest : public ::testing::Test {
protected:
    PrzegladHistoriiTest();

    QString folder() const { return dir.path(); }
    // Records the transfer as the main window does after printing it on `dzien`.
    void zapisz(const TTransfer& t, const QDate& dzien, const QString& kod = QStringLiteral("P4"));
    // The transfer of the kind named so that the rows tell apart.
    static TTransfer przelew(const char* wierzyciel, const QString& rodzaj = QStringLiteral("WZO"));
    // Overwrites columns of the current row as another program might have written them.
    void popraw(const std::map<std::string, QString>& kolumny);
    // NAZWAW1 of every visible row, in the table's order.
    QStringList wierzyciele();
    std::vector<Wiersz> zbiorowka() const;

    QTemporaryDir dir;
    dbf::Table historia;
};

} // namespace kw::test
