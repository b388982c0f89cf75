#pragma once

#include "platform/Postep.h"

#include <QString>
#include <tuple>
#include <vector>

namespace kw::test {

// Remembers every step that work reported; never asks it to stop.
struct ZapisPostepu : Postep {
    std::vector<std::tuple<QString, int, int>> kroki;
    void Krok(const QString& opis, int wykonano, int razem) override {
        kroki.emplace_back(opis, wykonano, razem);
    }
    bool Przerwano() override { return false; }
};

// Asks to stop once `po` steps were begun.
struct PrzerwaniePo : ZapisPostepu {
    int po = 0;
    bool Przerwano() override { return static_cast<int>(kroki.size()) == po; }
};

} // namespace kw::test
