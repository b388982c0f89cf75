#pragma once

#include <QString>

namespace kw {

// How long work shows how far it got and learns that the user wants it stopped. Work asks
// Przerwano() only at points where stopping leaves every file whole.
class Postep {
public:
    virtual ~Postep() = default;
    virtual void Krok(const QString& opis, int wykonano, int razem) = 0;
    virtual bool Przerwano() = 0;
};

// Unattended runs: nothing is shown and nothing stops the work.
Postep& BezPostepu();

} // namespace kw
