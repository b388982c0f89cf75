#pragma once

#include <QString>

namespace kw {

// The stored form of the entry password: an argon2id hash of the upper-cased text, so the
// comparison stays blind to case and CONFIG.INI never holds the password itself.
QString SkrotHasla(const QString& haslo);

// A value written by the Windows program holds the password as typed.
bool HasloJawne(const QString& zapisane);

// Compares with a hash, or case-blind with a password stored as typed.
bool HasloPasuje(const QString& wpisane, const QString& zapisane);

} // namespace kw
