#include "printing/dialog/OpisWzoru.h"

#include "platform/TextFile.h"

namespace kw {

std::array<QString, 4> CzytajOpisWzoru(const QString& sciezka) {
    const QStringList linie = CzytajLinie(sciezka).value_or(QStringList());
    std::array<QString, 4> opis;
    for (int i = 0; i < 4; ++i)
        opis[i] = linie.value(i);
    return opis;
}

} // namespace kw
