/*
 * Runs the pre-print checks in order: account warnings, then a question if the amount is under one
 * grosz, then a notice for an old ZUS account.
 */
#include "printing/dialog/KontrolaWydruku.h"

#include "platform/Pytania.h"
#include "przelew/zasady/KontrolaKont.h"

namespace kw {

bool SprawdzPrzedWydrukiem(const TTransfer& t, const QString& pytanie, Pytania& pytania) {
    SprawdzKontaPrzelewu(t.KONTOD, t.KONTOW, pytania);
    bool dalej = true;
    if (t.KWOTA < Kwota::zGroszy(1)) {
        dalej = pytania.Zapytaj(QStringLiteral("Wartość przelewu <= 0,00 zł.\r\n") + pytanie,
                                QStringLiteral("UWAGA !"));
    }
    if (CzyStareKontoZUS(t.KONTOW)) {
        pytania.Pokaz({QStringLiteral("PRZELEW NA NIEAKTUALNE KONTO ZUS !"),
                       QStringLiteral("UWAGA"), Ikona::Informacja});
    }
    // Only the amount question can stop printing.
    return dalej;
}

} // namespace kw
