#pragma once

#include "dbf/Table.h"

namespace kw {

class Pytania;

// Once (until ZmienionoKontaZUS is set): the old account texts of ZUS in KONTO1 of the open
// contractor table become the NRB numbers. Sets the flag when done; an engine error is shown
// and leaves it unset.
void ZamienKontaZUS(dbf::Table& kontrahenci, bool& ZmienionoKontaZUS, Pytania& pytania);

} // namespace kw
