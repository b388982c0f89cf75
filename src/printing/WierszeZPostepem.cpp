#include "printing/WierszeZPostepem.h"

namespace kw {
namespace {

constexpr int WierszyNaKrok = 50;

} // namespace

WierszeZPostepem::WierszeZPostepem(WierszeZestawienia& wiersze, Postep& postep, QString opis,
                                   int razem)
    : wiersze_(wiersze), postep_(postep), opis_(std::move(opis)), razem_(razem) {}

void WierszeZPostepem::NaPoczatek() {
    wiersze_.NaPoczatek();
    wykonano_ = 0;
    zglos();
}

void WierszeZPostepem::Nastepny() {
    wiersze_.Nastepny();
    if (++wykonano_ % WierszyNaKrok == 0)
        zglos();
}

// Without a total the bar only shows that work goes on; the label counts the rows.
void WierszeZPostepem::zglos() {
    if (razem_ > 0)
        postep_.Krok(opis_, qMin(wykonano_, razem_), razem_);
    else
        postep_.Krok(QStringLiteral("%1 – wierszy: %2").arg(opis_).arg(wykonano_), 0, 0);
}

} // namespace kw
