#pragma once

#include <QString>

namespace kw {

class Pytania;

// "Zapisz zbiorówkę": asks for a *.zbrk file and writes a copy of zbiorowk.dbf there (aside, then
// renamed over), reporting the outcome either way. True when saved.
bool ZapiszZbiorowkeWPliku(const QString& folderDanych, Pytania& pytania);

// "Otwórz zbiorówkę": after the user agrees and picks a *.zbrk, replaces the batch with it. The
// file must be a whole batch table; the batch is replaced only once the new table is complete,
// and any failure keeps the old batch and says why. The caller closes its own handle of the
// batch table first and reopens it afterwards. True when the batch was replaced.
bool OtworzZbiorowkeZPliku(const QString& folderDanych, Pytania& pytania);

} // namespace kw
