#pragma once

#include <QString>

namespace kw::bench {

// Copies every file below `z` into `doFolderu`, keeping the subfolders: benchmarks work on a
// copy of the staged program folder, so their runs change nothing of the build.
void KopiujFolder(const QString& z, const QString& doFolderu);

} // namespace kw::bench
