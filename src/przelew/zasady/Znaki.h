#pragma once

#include <QString>

namespace kw {

// Character filters of account numbers and identifiers; only ASCII digits and letters count.
QString TylkoCyfry(const QString& tekst);
QString TylkoLitery(const QString& tekst);
QString LiteryICyfry(const QString& tekst);
// True for the empty text too.
bool CzySameCyfry(const QString& tekst);

// The number in decimal with leading zeros up to the width; a wider number is not cut.
QString UzupelnijZerami(long long liczba, int szerokosc);

} // namespace kw
