#pragma once

#include <QString>

namespace kw {

// An address "street, NN-NNN town" taken apart for the boxes of a form. Without a dash after
// the first comma the postal code and the town are empty.
struct AdresWydruku {
    QString ulica, kod1, kod2, miasto;

    static AdresWydruku Rozbierz(const QString& adres);
};

} // namespace kw
