#pragma once

#include <QString>

namespace kw {

class Pytania;

// "Wyczyść zbiorówkę": after the user agrees, empties the batch table, which needs it alone; while
// anyone else has it open the batch stays as it was. The caller closes its own handle first and
// reopens it afterwards. True when the batch was emptied.
bool WyczyscZbiorowke(const QString& folderDanych, Pytania& pytania);

} // namespace kw
