#pragma once

#include "platform/Pytania.h"
#include "przelew/Ustawienia.h"

#include <QString>

namespace kw {

// What the password setting window was closed with.
struct WpisHasla {
    bool chronione = false;
    QString haslo, powtorzone;
};

// Applies the window's OK. Switching protection off keeps the stored password. Empty boxes with
// protection on keep the stored password; without one there is nothing to protect with. A
// mistyped repetition or a missing password changes nothing.
void ZastosujWpisHasla(Ustawienia& ustawienia, const WpisHasla& wpis, Pytania& pytania);

} // namespace kw
