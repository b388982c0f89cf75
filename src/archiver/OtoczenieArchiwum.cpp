#include "archiver/OtoczenieArchiwum.h"

#include "archiver/Nosniki.h"

#include <QStandardPaths>

namespace kw {

// Gathers once, at start, the places the archive window offers: the documents folder, the first
// removable medium, the CD writer and a temporary folder for a disc's files. A medium plugged in
// later is not seen.
OtoczenieArchiwum UstalOtoczenie(const QString& folderProgramu) {
    return {folderProgramu, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            PierwszyNosnikWymienny(), NagrywarkaCD(),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                QStringLiteral("/Kwitarka-plyta")};
}

} // namespace kw
