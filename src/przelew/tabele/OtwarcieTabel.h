#pragma once

#include "dbf/Table.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/tabele/Schemat.h"

namespace kw {

// When the table has no index file yet: opens it exclusively, creates the tags and closes it.
void UtworzIndeksJesliBrak(const QString& folder, const QString& plik,
                           const std::vector<TagIndeksu>& tagi);

// The main window's tables at start: the index created when missing, opened shared, the
// contractors ordered by KOD, the history by DATA on its last row. Throw kw::dbf::Error.
void OtworzKontrahentow(dbf::Table& tabela, const Foldery& foldery);
void OtworzHistorie(dbf::Table& tabela, const Foldery& foldery);

} // namespace kw
