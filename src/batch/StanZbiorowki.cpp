/*
 * Builds what the batch window shows: the totals line from the record count and the summed
 * amounts, and the payer panel and date from the first record. With no records the panel is five
 * empty lines and the date is dzis. A first DATAP that does not parse as yyyyMMdd also falls back
 * to dzis.
 */
#include "batch/StanZbiorowki.h"

#include "batch/PodsumowanieZbiorowki.h"

namespace kw {

QStringList PanelPlatnika(const RekordZbiorowki& r) {
    return {r.NAZWAD1, r.NAZWAD2, r.ADRESD, r.BANKD, r.KONTOD};
}

StanZbiorowki StanZRekordow(const std::vector<RekordZbiorowki>& rekordy, QDate dzis) {
    StanZbiorowki s;
    Kwota suma;
    for (const RekordZbiorowki& r : rekordy)
        suma += r.KWOTA;
    s.podsumowanie = LiniaPodsumowania(static_cast<long long>(rekordy.size()), suma);
    s.saPrzelewy = !rekordy.empty();
    s.platnik = s.saPrzelewy ? PanelPlatnika(rekordy.front()) : QStringList(5, QString());
    const QDate pierwsza =
        s.saPrzelewy ? QDate::fromString(rekordy.front().DATAP, QStringLiteral("yyyyMMdd"))
                     : QDate();
    s.dataZbiorowki = pierwsza.isValid() ? pierwsza : dzis;
    return s;
}

QString PytanieOUsuniecie(const RekordZbiorowki& r) {
    return QStringLiteral("Czy usunąć ze zbiorówki przelew dla\r\n") + r.NAZWAW1 +
           QStringLiteral(" ?");
}

} // namespace kw
