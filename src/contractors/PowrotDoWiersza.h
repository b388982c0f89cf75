#pragma once

#include "dbf/Table.h"

namespace kw {

// Back to the row the register showed when a walk over its table ends, however it ends.
class PowrotDoWiersza {
public:
    explicit PowrotDoWiersza(dbf::Table& t) : tabela_(t), wiersz_(t.RecNo()) {}
    ~PowrotDoWiersza() {
        if (wiersz_ != 0)
            tabela_.Go(wiersz_);
    }
    PowrotDoWiersza(const PowrotDoWiersza&) = delete;
    PowrotDoWiersza& operator=(const PowrotDoWiersza&) = delete;

private:
    dbf::Table& tabela_;
    std::uint32_t wiersz_;
};

} // namespace kw
