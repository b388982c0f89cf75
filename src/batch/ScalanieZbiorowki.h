#pragma once

#include "dbf/Table.h"

namespace kw {

class Pytania;

// After the user agrees, joins the transfers that go from one payer account to one payee account
// with the same kind and the same coded ZUS and tax data: the first keeps the sum and the titles
// of all, the others are deleted. Records without a payee account stay as they are. Warns when
// the joined titles do not fit the two title lines. True when the batch changed.
bool ScalajPrzelewy(dbf::Table& tabela, Pytania& pytania);

} // namespace kw
