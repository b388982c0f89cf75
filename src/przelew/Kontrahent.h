#pragma once

#include <QString>

namespace kw {

// The columns of a contractor row that the register, the editor and the main window exchange.
struct Kontrahent {
    int KOD = 0;
    QString NAZWA1, NAZWA2, ADRES;
    QString BANK1, KONTO1, BANK2, KONTO2;
    QString INFO;
    bool DLUZNIK = false;
    bool WIERZYCIEL = false;
    QString NAZWASKR1, NAZWASKR2, NIP, TYP_IDENTY, IDENTYFIKA, FILTR;
};

} // namespace kw
