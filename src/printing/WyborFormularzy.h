#pragma once

#include "przelew/Ustawienia.h"

#include <QStringList>

namespace kw {

// Keeps only the forms the user asked for (upper or lower pair, left or right form) by
// dropping lines up to the EOK and EOF markers.
class WyborFormularzy {
public:
    explicit WyborFormularzy(const Ustawienia& ustawienia);

    // Decides on line `i`; dropped lines advance `i` to the last line consumed. Returns whether
    // line `i` is still to be drawn.
    bool Zostaw(const QStringList& linie, qsizetype& i);

private:
    bool WybierzGorne(const QStringList& linie, qsizetype& i);
    bool WybierzDolne(const QStringList& linie, qsizetype& i);
    // The left or right form of the pair; `zostaw` is false once the line has been dropped.
    bool WybierzJedenZPary(const QStringList& linie, qsizetype& i, bool zostaw);

    bool wlaczony_, gorne_, jeden_, lewy_;
    bool pominietoEOF_ = false;
    bool pominietoEOK_ = false;
};

} // namespace kw
