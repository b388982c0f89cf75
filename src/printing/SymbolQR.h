#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace kw {

// A QR symbol of the text: error correction level L and UTF-8 bytes, as the banks' code asks.
class SymbolQR {
public:
    // Nothing (bok() 0) for an empty text or one the symbol cannot hold.
    explicit SymbolQR(const QString& tekst);

    // Modules per side, without the quiet zone and with it.
    int bok() const { return bok_; }
    int bokZeStrefaCiszy() const { return bok_ + 2 * StrefaCiszy; }
    bool ciemny(int x, int y) const { return moduly_[static_cast<size_t>(y * bok_ + x)]; }

    // The dark modules in module units, each row's neighbours joined into one rectangle, with
    // the four-module quiet zone before the first module.
    std::vector<QRect> CiemnePasy() const;

    static constexpr int StrefaCiszy = 4;

private:
    int bok_ = 0;
    std::vector<bool> moduly_;
};

} // namespace kw
