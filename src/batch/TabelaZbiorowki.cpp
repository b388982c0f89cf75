/*
 * Appends a transfer offered from the main window to the batch table in the data folder. The
 * monitoring state decides the row code and the date. The rest goes to DopiszWiersz with
 * apostrophes and currency switched off.
 */
#include "batch/TabelaZbiorowki.h"

#include "przelew/WierszPrzelewu.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {

void DopiszDoZbiorowki(const QString& folderDanych, const TTransfer& przelew,
                       const PamiecZbiorowki& pamiec) {
    OpcjeWiersza o;
    o.kod = pamiec.monitoruj ? QStringLiteral("zb") : QStringLiteral("ZB");
    o.dataPrzelewu = pamiec.monitoruj ? pamiec.termin : przelew.DATAP;
    o.apostrofy = false;
    o.zWaluta = false;
    dbf::Table tabela;
    OtworzTabele(tabela, folderDanych, PlikTabeli::Zbiorowka);
    DopiszWiersz(tabela, przelew, o);
}

} // namespace kw
