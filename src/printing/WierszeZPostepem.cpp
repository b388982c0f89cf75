/*
 * Forwards row walking to the wrapped rows and moves an uninterruptible progress counter one step
 * per row.
 */
#include "printing/WierszeZPostepem.h"

namespace kw {

WierszeZPostepem::WierszeZPostepem(WierszeZestawienia& wiersze, Postep& postep, QString opis)
    : wiersze_(wiersze),
      licznik_(postep, std::move(opis), LicznikWierszy::Przerywanie::Niemozliwe) {}

void WierszeZPostepem::Nastepny() {
    wiersze_.Nastepny();
    licznik_.Nastepny();
}

} // namespace kw
