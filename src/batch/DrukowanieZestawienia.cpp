/*
 * The mixed-account warning comes before the hourglass cursor appears, and the whole drawing runs
 * inside one RysujNaDrukarce call with the header and records captured by reference.
 */
#include "batch/DrukowanieZestawienia.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Pytania.h"
#include "printing/RysowanieNaDrukarce.h"

namespace kw {

void DrukujZestawienie(Drukarka& drukarka, const NaglowekZestawienia& naglowek,
                       const std::vector<RekordZbiorowki>& rekordy, Pytania& pytania) {
    if (!JedenRachunekDluznika(rekordy))
        pytania.Uwaga(QStringLiteral("Przelewy zbiorówki mają różne rachunki dłużnika, a "
                                     "zestawienie podaje w nagłówku tylko rachunek %1.")
                          .arg(naglowek.konto));
    // Held until the function returns, so it spans the whole print job.
    KursorKlepsydry klepsydra;
    RysujNaDrukarce(drukarka, QPageLayout::Portrait,
                    [&](Canvas& canvas) { RysujZestawienie(canvas, naglowek, rekordy); });
}

} // namespace kw
