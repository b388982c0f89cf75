#pragma once

#include "platform/Postep.h"
#include "printing/InterpreterZestawienia.h"

namespace kw {

// The rows of a list report that tell how far the report got. A report cannot stop halfway:
// its totals would lie.
class WierszeZPostepem : public WierszeZestawienia {
public:
    WierszeZPostepem(WierszeZestawienia& wiersze, Postep& postep, QString opis);

    void NaPoczatek() override { wiersze_.NaPoczatek(); }
    bool ZaKoncem() const override { return wiersze_.ZaKoncem(); }
    void Nastepny() override;

private:
    WierszeZestawienia& wiersze_;
    LicznikWierszy licznik_;
};

} // namespace kw
