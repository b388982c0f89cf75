/*
 * Both entry points share one path: remember the date, filter on currency, let the query change
 * monitoring and date, then write the row with the values now held in pamiec.
 */
#include "batch/DodanieDoZbiorowki.h"

namespace kw {

bool DodajDoZbiorowki(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                      const QString& folderDanych, const ZapytanieDoZbiorowki& zapytaj) {
    // The date is stored before the currency check, so even a non-PLN transfer updates the
    // remembered date.
    pamiec.termin = przelew.DATAP;
    if (przelew.WALUTA != QLatin1String("PLN"))
        return false;
    if (!zapytaj(QStringLiteral("D"), przelew.NAZWAW1, pamiec.monitoruj, pamiec.termin))
        return false;
    DopiszDoZbiorowki(folderDanych, przelew, pamiec);
    return true;
}

bool DodajDoZbiorowkiBezPytania(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                                const QString& folderDanych) {
    // The lambda accepts without touching monitoruj or termin, so the remembered values go into
    // the row unchanged.
    return DodajDoZbiorowki(przelew, pamiec, folderDanych,
                            [](const QString&, const QString&, bool&, QDate&) { return true; });
}

} // namespace kw
