#pragma once

#include "dbf/Table.h"
#include "printing/InterpreterZestawienia.h"

namespace kw {

// A table walked by a list report in its active tag and filter.
class WierszeTabeli : public WierszeZestawienia {
public:
    explicit WierszeTabeli(dbf::Table& tabela) : tabela_(tabela) {}
    void NaPoczatek() override { tabela_.First(); }
    bool ZaKoncem() const override { return tabela_.Eof(); }
    void Nastepny() override { tabela_.Next(); }

private:
    dbf::Table& tabela_;
};

} // namespace kw
