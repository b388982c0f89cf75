/*
 * Copies every row the register shows into a fresh copy of the export blank. The two name lines
 * are merged into one column, and the address, first bank and account, remarks and tax number are
 * carried across. A guard puts the register's cursor back on its row once the walk ends.
 */
#include "contractors/EksportKontrahentow.h"

#include "contractors/PowrotDoWiersza.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

// Appends one export row filled from the register's current row. For example, NAZWA1 "AB " and
// NAZWA2 " C" become "AB C"; an empty NAZWA2 leaves "AB " with its joining space.
void PrzepiszWiersz(const dbf::Table& rejestr, dbf::Table& eksport) {
    eksport.Append();
    PiszTekst(eksport, "NAZWA",
              CzytajTekst(rejestr, "NAZWA1").trimmed() + QLatin1Char(' ') +
                  CzytajTekst(rejestr, "NAZWA2").trimmed());
    PiszTekst(eksport, "ADRES", CzytajTekst(rejestr, "ADRES"));
    PiszTekst(eksport, "BANK", CzytajTekst(rejestr, "BANK1"));
    PiszTekst(eksport, "KONTO", CzytajTekst(rejestr, "KONTO1"));
    PiszTekst(eksport, "INFO", CzytajTekst(rejestr, "INFO"));
    PiszTekst(eksport, "NIP", CzytajTekst(rejestr, "NIP"));
    eksport.Post();
}

} // namespace

int EksportujKontrahentow(dbf::Table& rejestr, const QString& folderProgramu, const QString& plik) {
    // Created before the walk, so the register returns to its row even when writing a row throws.
    PowrotDoWiersza powrot(rejestr);
    return WypelnijKopieWzoru(folderProgramu, QStringLiteral("expkont"), plik,
                              [&rejestr](dbf::Table& eksport) {
                                  int wierszy = 0;
                                  for (rejestr.First(); !rejestr.Eof(); rejestr.Next(), ++wierszy)
                                      PrzepiszWiersz(rejestr, eksport);
                                  return wierszy;
                              });
}

} // namespace kw
