/*
 * Plugs the contractor register into the shared spreadsheet export: it names the export and its
 * file, and supplies the writer that fills the chosen file from the register's rows.
 */
#include "contractors/EksportDoArkusza.h"

#include "contractors/EksportKontrahentow.h"
#include "przelew/tabele/ArkuszEksportu.h"

namespace kw {

bool EksportujDoArkusza(dbf::Table& rejestr, const QString& folderProgramu, QString& ostatniPlik,
                        Pytania& pytania) {
    const ArkuszEksportu eksport{
        QStringLiteral("Kontrahentów"), QStringLiteral("kontrahenci.dbf"),
        [&](const QString& plik) { EksportujKontrahentow(rejestr, folderProgramu, plik); }};
    return EksportujDoArkusza(eksport, ostatniPlik, pytania);
}

} // namespace kw
