#include "printing/SymbolQR.h"

#include <memory>
#include <qrencode.h>

namespace kw {

SymbolQR::SymbolQR(const QString& tekst) {
    // The encoder reads up to a NUL; a text holding one would lose its tail unseen.
    if (tekst.isEmpty() || tekst.contains(QChar(0)))
        return;
    const QByteArray bajty = tekst.toUtf8();
    // Byte mode with digit runs in numeric mode keeps the symbol a version smaller.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeString(bajty.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!kod)
        return;
    bok_ = kod->width;
    moduly_.resize(static_cast<size_t>(bok_) * static_cast<size_t>(bok_));
    for (size_t i = 0; i < moduly_.size(); ++i)
        moduly_[i] = (kod->data[i] & 1) != 0;
}

std::vector<QRect> SymbolQR::CiemnePasy() const {
    std::vector<QRect> pasy;
    for (int y = 0; y < bok_; ++y) {
        for (int x = 0; x < bok_;) {
            if (!ciemny(x, y)) {
                ++x;
                continue;
            }
            const int poczatek = x;
            while (x < bok_ && ciemny(x, y))
                ++x;
            pasy.emplace_back(StrefaCiszy + poczatek, StrefaCiszy + y, x - poczatek, 1);
        }
    }
    return pasy;
}

} // namespace kw
