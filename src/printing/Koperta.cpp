#include "printing/Koperta.h"

namespace kw {

LinieKoperty RozdzielAdres(const QString (&linie)[4]) {
    LinieKoperty wynik{linie[0], linie[1], linie[2], linie[3]};
    const qsizetype przecinek = linie[2].indexOf(QLatin1Char(','));
    if (przecinek >= 0) {
        wynik[2] = linie[2].left(przecinek).trimmed();
        wynik[3] = linie[2].mid(przecinek + 1).trimmed();
    }
    return wynik;
}

} // namespace kw
