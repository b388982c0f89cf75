#pragma once

#include "platform/Postep.h"
#include "printing/InterpreterZestawienia.h"

namespace kw {

// The rows of a list report that tell how far the report got, every few dozen rows so a long
// list is not slowed by its window. A report cannot stop halfway: its totals would lie.
class WierszeZPostepem : public WierszeZestawienia {
public:
    WierszeZPostepem(WierszeZestawienia& wiersze, Postep& postep, QString opis, int razem = 0);

    void NaPoczatek() override;
    bool ZaKoncem() const override { return wiersze_.ZaKoncem(); }
    void Nastepny() override;

private:
    void zglos();

    WierszeZestawienia& wiersze_;
    Postep& postep_;
    QString opis_;
    int razem_;
    int wykonano_ = 0;
};

} // namespace kw
