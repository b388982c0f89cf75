/*
 * Validates a NIP by its weighted mod-11 check digit, and lets through texts that contain letters
 * or no digits at all.
 */
#include "przelew/zasady/NIP.h"

#include "przelew/zasady/Znaki.h"

#include <array>

namespace kw {

bool SprawdzNIP(const QString& tekst) {
    if (!TylkoLitery(tekst).isEmpty())
        return true;
    // Other characters are dropped, so a NIP typed with dashes or spaces is checked by its ten
    // digits alone.
    const QString cyfry = TylkoCyfry(tekst);
    if (cyfry.isEmpty())
        return true;
    if (cyfry.size() != 10)
        return false;
    constexpr std::array<int, 9> Wagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (std::size_t i = 0; i < Wagi.size(); ++i)
        suma += (cyfry[static_cast<qsizetype>(i)].unicode() - '0') * Wagi[i];
    // A remainder of 10 matches no digit.
    return suma % 11 == cyfry[9].unicode() - '0';
}

} // namespace kw
