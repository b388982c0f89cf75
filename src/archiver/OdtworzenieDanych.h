#pragma once

#include "platform/Postep.h"

#include <QString>

namespace kw {

// Replaces the data folder of the program folder with the one a backup holds. Nothing is
// replaced unless the whole archive reads back sound, every table in it opens and passes the
// engine's check, and no table of the current data is held by the main program (its tables stay
// held until the exchange is done). The current data stay aside until the new folder is in
// place. It can be stopped before each stage, the data then untouched. Returns the number of
// files restored; throws BladKopii.
int OdtworzDaneZZip(const QString& plikZip, const QString& folderProgramu,
                    Postep& postep = BezPostepu());

inline const QString KomunikatPrzerwaniaOdtwarzania =
    QStringLiteral("Odtwarzanie przerwane. Dane programu zostały bez zmian.");

} // namespace kw
