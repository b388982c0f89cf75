/*
 * File operations behind the conversions. They copy a blank or a table without overwriting, move a
 * table aside and back, and delete files and index files. DolaczWiersze appends a side file's rows
 * into a table, matching columns by name.
 */
#include "przelew/tabele/PlikiTabel.h"

#include "platform/Paths.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>

namespace kw {

bool KopiujPlik(const QString& zrodlo, const QString& cel) {
    // Refuses to overwrite: an existing target or a missing source gives false with nothing
    // copied.
    if (!QFileInfo::exists(zrodlo) || QFileInfo::exists(cel) || !QFile::copy(zrodlo, cel))
        return false;
    // A blank installed read-only must still give a writable table.
    QFile kopia(cel);
    return kopia.setPermissions(kopia.permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

bool PrzeniesNaBok(const QString& folder, const QString& plik, const QString& boczny) {
    const QString sciezka = ZnajdzPlik(folder, plik);
    const QString cel = ZnajdzPlik(folder, boczny);
    // Moves by copy then delete. If the delete fails the copy is removed, leaving only the
    // original, and the result is false.
    if (!KopiujPlik(sciezka, cel))
        return false;
    if (QFile::remove(sciezka))
        return true;
    QFile::remove(cel);
    return false;
}

void UsunPlik(const QString& folder, const QString& plik) {
    const QString sciezka = ZnajdzPlik(folder, plik);
    if (QFileInfo::exists(sciezka))
        QFile::remove(sciezka);
}

void UsunIndeks(const QString& folder, const QString& plikTabeli) {
    UsunPlik(folder, QFileInfo(plikTabeli).completeBaseName() + QStringLiteral(".nsx"));
}

bool PrzywrocZBoku(const QString& folder, const QString& plik, const QString& boczny) {
    const QString sciezka = ZnajdzPlik(folder, plik);
    const QString stary = ZnajdzPlik(folder, boczny);
    // The side file must exist, and any current table must be removable, before the old one is
    // renamed back. The index goes too, since it belonged to the replaced table.
    if (!QFileInfo::exists(stary) || (QFileInfo::exists(sciezka) && !QFile::remove(sciezka)))
        return false;
    UsunIndeks(folder, plik);
    return QFile::rename(stary, sciezka);
}

std::vector<OdrzuconyWiersz> DolaczWiersze(const QString& folder, const QString& plik,
                                           const QString& zrodlo, bool oproznij, Postep& postep) {
    dbf::Table tabela;
    OtworzTabele(tabela, folder, plik, {.exclusive = true});
    // Emptying the target first means rows pre-filled from a blank are not kept.
    if (oproznij)
        tabela.Zap();
    dbf::Table stara;
    OtworzTabele(stara, folder, zrodlo, {.exclusive = true, .readOnly = true});
    return PrzeniesWiersze(stara, tabela, KolumnyWgNazw(tabela.Fields(), stara.Fields()), {},
                           postep);
}

} // namespace kw
