#pragma once

#include "dbf/Table.h"
#include "platform/Pytania.h"

#include <QString>

namespace kw {

// Opens paczka2.dbf of the data folder exclusively, creating it when a package file is there,
// and takes the package file in. Every line is checked on a table aside first and the file is
// deleted only after its rows were committed, so a faulty line or a failure neither loses nor
// duplicates rows. True when the package table holds a transfer to print.
bool PrzyjmijPaczke(dbf::Table& paczka, const QString& plikPaczki, const QString& folderDanych,
                    Pytania& pytania);

} // namespace kw
