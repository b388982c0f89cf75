#pragma once

#include "dbf/Table.h"
#include "przelew/Kontrahent.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {

// A contractor with the fields the tests vary.
Kontrahent kontrahent(const char* nazwa, const char* info = "", bool dluznik = true,
                      bool wierzyciel = true, const char* filtr = "");

// kontrah.dbf in a temporary contractor folder, with the index a reorganisation makes (or the
// one made at start), open shared in `tabela`.
class KontrahenciTest : public ::testing::Test {
protected:
    explicit KontrahenciTest(bool indeksPoPorzadkowaniu = true);

    QString folder() const { return dir.path(); }
    // Appends the contractors in order; their codes are 1, 2, ...
    void dodaj(std::initializer_list<Kontrahent> kontrahenci);
    // NAZWA1 of every visible row, in the table's order.
    QStringList nazwy();

    QTemporaryDir dir;
    dbf::Table tabela;
};

} // namespace kw::test
