#pragma once

#include <QString>

namespace kw {

// Writes every blank table file (no extension) into `folder`, replacing older ones; the
// contractor blank carries the accounts of ZUS, the dictionaries their common entries. Throws
// kw::dbf::Error.
void GenerujPusteTabele(const QString& folder);

} // namespace kw
