#pragma once

#include "platform/Postep.h"
#include "platform/Pytania.h"

#include <QDate>
#include <QString>

namespace kw {

QString OpisKopiiZip(const QString& plikZip, int pliki);
QString OpisOdtworzenia(const QString& plikZip, int pliki);

// "Kopia do pliku ZIP": asks where to write, proposing the dated name in `folder`, writes the
// backup of the data folder and tells the outcome.
void KopiaDoPlikuZip(const QString& folderProgramu, const QString& folder, const QDate& dzien,
                     Pytania& pytania, Postep& postep = BezPostepu());

// "Odtwórz z pliku ZIP": asks for the file, confirms that the data will be replaced, restores
// and tells the outcome.
void OdtworzZPlikuZip(const QString& folderProgramu, const QString& folder, Pytania& pytania,
                      Postep& postep = BezPostepu());

} // namespace kw
