#pragma once

#include "przelew/zasady/Kwota.h"

#include <QString>

namespace kw {

// "przelew", "przelewy" or "przelewów" after the count, as Polish numerals want it.
QString RzeczownikPrzelewow(long long liczba);

// "Razem (3 przelewy):  1 234,50".
QString LiniaPodsumowania(long long liczba, Kwota suma);

} // namespace kw
