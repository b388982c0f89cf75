#include "batch/DodanieDoZbiorowki.h"

#include "batch/TfrmDoZbiorowkiQuery.h"

namespace kw {

bool DodajDoZbiorowki(const TTransfer& przelew, PamiecZbiorowki& pamiec,
                      const QString& folderDanych, QWidget* rodzic) {
    pamiec.termin = przelew.DATAP;
    if (przelew.WALUTA != QLatin1String("PLN"))
        return false;
    if (!DoZbiorowkiQuery(QStringLiteral("D"), przelew.NAZWAW1, pamiec.monitoruj, pamiec.termin,
                          rodzic))
        return false;
    DopiszDoZbiorowki(folderDanych, przelew, pamiec);
    return true;
}

} // namespace kw
