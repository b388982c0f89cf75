#pragma once

#include <QString>

namespace kw {

// An account number shaped for the form's boxes: a proper NRB typed as digits gets its dashes,
// CC-BBBBBBBB-AAAA…; older numbers BBBBBBBB-AAAA…
class KontoWydruku {
public:
    KontoWydruku(const QString& wpisane, bool dodajKreski);

    bool nrb() const { return nrb_; }
    const QString& tekst() const { return s_; }

    QString CyfryKontrolne() const;     // DK2 / WK2
    QString NumerBanku() const;         // DK8 / WK8
    QString NumerRachunku() const;      // DKN / WKN
    QString Nadmiar() const;            // DKK / WKK
    QString KoncowkaZUS() const;        // WKZ
    QString GrupyCzterocyfrowe() const; // DK4 / WK4

private:
    QString s_;
    bool nrb_ = false;
};

} // namespace kw
