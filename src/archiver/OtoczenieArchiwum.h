#pragma once

#include <QString>

namespace kw {

// What the archive window finds around it when it starts.
struct OtoczenieArchiwum {
    QString folderProgramu;
    QString folderDokumentow;
    QString nosnikWymienny; // empty: none plugged in
    QString nagrywarka;     // empty: no CD writing here
    QString folderPlyty;    // where the files for a disc are gathered before writing
};

OtoczenieArchiwum UstalOtoczenie(const QString& folderProgramu);

} // namespace kw
