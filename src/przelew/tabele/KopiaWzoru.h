#pragma once

#include "dbf/Table.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace kw {

// An export that did not reach its file; whatever the file held before stays.
class BladEksportu : public std::runtime_error {
public:
    BladEksportu();
};

// Fills a copy of the blank table `wzor` (no extension) of the program folder with the rows
// `wypelnij` appends, and puts it in place of `plik` only when it is complete. Returns what
// `wypelnij` returns. Throws BladEksportu for any failure.
int WypelnijKopieWzoru(const QString& folderProgramu, const QString& wzor, const QString& plik,
                       const std::function<int(dbf::Table& kopia)>& wypelnij);

} // namespace kw
