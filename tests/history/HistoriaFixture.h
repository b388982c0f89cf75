#pragma once

#include "dbf/Table.h"
#include "support/Zbiorowki.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {

// A history row of a general transfer written on the day ("yyyymmdd"), with the columns given
// over the defaults.
Wiersz ZapisHistorii(const char* data, const char* dluznik, Wiersz inne = {});

// A general transfer, a ZUS transfer and one of a blank kind on three days from 1 March 2024,
// payers in reverse alphabetical order: the rows of the export fixtures in dane/.
std::vector<Wiersz> ZapisyEksportu();

// Writes histoper.dbf with the history's tags into the data folder.
void ZapiszHistorie(const QString& folderDanych, const std::vector<Wiersz>& wiersze);

// histoper.dbf in a temporary data folder with the history's tags, open shared in `historia`
// with the tag "DATA" active, as the history window holds it.
class HistoriaTest : public ::testing::Test {
protected:
    void zapisz(const std::vector<Wiersz>& wiersze);
    // The column of every visible row, in the table's order.
    QStringList kolumna(const char* nazwa);

    QTemporaryDir dir;
    dbf::Table historia;
};

} // namespace kw::test
