#pragma once

#include <QString>

namespace kw {

// Puts the folder `nowy` in the place of `docelowy` in one step where the file system can
// exchange two names, in three renames elsewhere (FAT media). Afterwards `nowy` holds what
// `docelowy` held (nothing when it did not exist), so the caller decides whether to keep it.
// Returns false with both folders as they were when the system refuses.
bool PodmienFolder(const QString& nowy, const QString& docelowy);

} // namespace kw
