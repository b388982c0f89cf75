/*
 * Opens the main tables at start, first building their .nsx index when that file is absent. The
 * index is built under an exclusive open that ends with UtworzIndeksJesliBrak, before the shared
 * open that follows.
 */
#include "przelew/tabele/OtwarcieTabel.h"

#include "platform/Paths.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFileInfo>

namespace kw {

void UtworzIndeksJesliBrak(const QString& folder, const QString& plik,
                           const std::vector<TagIndeksu>& tagi) {
    // Only the file's presence is checked, and an existing .nsx is used as it is. Removing it, as
    // UsunIndeks does, forces a rebuild here.
    if (PlikIstnieje(folder, QFileInfo(plik).completeBaseName() + QStringLiteral(".nsx")))
        return;
    dbf::Table tabela;
    OtworzTabele(tabela, folder, plik, {.exclusive = true});
    for (const TagIndeksu& tag : tagi)
        tabela.IndexTag({}, tag.nazwa, tag.wyrazenie);
}

void OtworzKontrahentow(dbf::Table& tabela, const Foldery& foldery) {
    UtworzIndeksJesliBrak(foldery.kontrahenci, PlikTabeli::Kontrahenci, TagiKontrahentowStart());
    OtworzTabele(tabela, foldery.kontrahenci, PlikTabeli::Kontrahenci);
    tabela.IndexName("KOD");
}

void OtworzHistorie(dbf::Table& tabela, const Foldery& foldery) {
    UtworzIndeksJesliBrak(foldery.dane, PlikTabeli::Historia, TagiHistorii());
    OtworzTabele(tabela, foldery.dane, PlikTabeli::Historia);
    tabela.IndexName("DATA");
    tabela.Last();
}

} // namespace kw
