#pragma once

#include <QString>

namespace kw {

// The three folders of the tables: the program folder (blank tables, markers), the data
// folder and the contractor folder.
struct Foldery {
    QString program;
    QString dane;
    QString kontrahenci;
};

// The data folder is "Dane" in the program folder; the contractor folder is the first line of
// kontpath.dat when that names one, else the data folder.
Foldery UstalFoldery(const QString& folderProgramu);

} // namespace kw
