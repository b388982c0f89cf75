#pragma once

#include <QString>

namespace kw {

// The record of the shipped files already brought into a user's folder, with the checksum of
// the version brought; it tells an edited file from an untouched one at the next upgrade.
inline const QString PlikWydania = QStringLiteral(".pliki-wydania");

// Brings the shipped files of `zrodlo` into the user's folder `cel`: a file new to the user is
// added, a file the user never changed follows the new release, a file the user edited or
// removed stays as the user left it. Returns false when a file could not be written; the
// record then leaves it out, so the next start tries again.
bool UzupelnijFolder(const QString& zrodlo, const QString& cel);

} // namespace kw
