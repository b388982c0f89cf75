#pragma once

#include "przelew/zasady/Kwota.h"

#include <QString>

namespace kw {

struct DaneSplitPayment {
    Kwota kwotaVAT;
    QString nip;
    QString numerFaktury;
    QString opis;
};

// Which field must be filled in before the title can be built.
enum class BrakujacePole { Zadne, NIP, NumerFaktury };

struct TytulSplitPayment {
    QString tytul;
    QString blad; // empty when the title was built
    BrakujacePole brakujace = BrakujacePole::Zadne;
};

// "/VAT/1234,50/IDC/<NIP digits>/INV/<invoice>[/TXT/<description>]", with the program's decimal
// comma; never cut to the title line's length.
TytulSplitPayment UtworzTytulSplitPayment(const DaneSplitPayment& dane);

} // namespace kw
