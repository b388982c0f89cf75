#pragma once

#include "platform/Pytania.h"

namespace kw::bench {

// A benchmark shows nothing and asks nothing: every question takes its default answer.
class BezPytan : public Pytania {
public:
    Odpowiedz Pokaz(const Komunikat& k) override { return k.domyslna; }
    WyborPliku WybierzPlik(const ZapytanieOPlik&) override { return {}; }
};

} // namespace kw::bench
