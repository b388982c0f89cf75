#pragma once

#include <QString>

namespace kw {

// An installed program keeps its shipped files in <prefix>/share/kwitarka beside the
// <prefix>/bin of its executable; empty when the executable does not sit in such a layout.
QString FolderPlikowInstalacji(const QString& folderPliku);

// The user's own program folder: $XDG_DATA_HOME/Kwitarka (~/.local/share/Kwitarka).
QString FolderUzytkownika();

// The program folder when neither --dir nor KWITARKA_DIR names one. The executable's own
// folder when it is a writable program folder (the staged build, a portable copy); otherwise
// the user's folder, brought up to the shipped files at every start.
QString FolderProgramuDlaPliku(const QString& folderPliku);

} // namespace kw
