#pragma once

#include <QString>
#include <optional>

namespace kw {

// The path below the data folder that an entry name of a backup stands for ("Dane/x/a.dbf" ->
// "x/a.dbf", "Dane/" -> ""); nothing for a name that could reach outside it: absolute, with
// "..", "." or an empty part, with a backslash, or not under "Dane/".
std::optional<QString> SciezkaWDanych(const QString& nazwa);

// Reads a backup to its end, so every entry's checksum and path is checked; writes nothing.
// Returns the number of files; throws BladKopii for the first fault.
int SprawdzKopieZip(const QString& plikZip);

// The same check, writing the files into `folder` (an empty folder), each flushed to disk.
int RozpakujKopieZip(const QString& plikZip, const QString& folder);

} // namespace kw
