#pragma once

#include "platform/Pytania.h"

namespace kw {

// Whether the files found have still to be copied: set by a search, cleared only by a copy
// that took every file, so leaving after a failed or partial copy still asks.
class StanArchiwizacji {
public:
    void PoWyszukaniu() { niewykonanaKopia_ = true; }
    void PoKopii(bool kompletna) { niewykonanaKopia_ = niewykonanaKopia_ && !kompletna; }
    bool NiewykonanaKopia() const { return niewykonanaKopia_; }

    // Asks before leaving while a copy is still to be made.
    bool MoznaZamknac(Pytania& pytania) const;

private:
    bool niewykonanaKopia_ = false;
};

} // namespace kw
