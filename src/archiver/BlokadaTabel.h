#pragma once

#include "dbf/Table.h"

#include <QStringList>
#include <vector>

namespace kw {

// Holds the tables among the given files exclusively for as long as it lives, so the main
// program can neither write one nor open one while the files are copied or replaced. A table
// somebody else holds is not waited for: its path is named in Zajete().
class BlokadaTabel {
public:
    explicit BlokadaTabel(const QStringList& pliki);

    const QStringList& Zajete() const { return zajete_; }

private:
    void zablokuj(const QString& plik);

    std::vector<dbf::Table> tabele_;
    QStringList zajete_;
};

} // namespace kw
