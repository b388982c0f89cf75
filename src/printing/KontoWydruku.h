#pragma once

#include <QString>

namespace kw {

// An account number shaped for the form's boxes. A valid NRB, however typed (a country prefix
// PL, groups, dashes), takes the shape CC-BBBBBBBB-AAAA…; other numbers keep the shape rules of
// the old numbers, BBBBBBBB-AAAA…, or of an NRB by its separator after two digits. Doubled dashes
// belong to the whole number only: the parts always hold the digits.
class KontoWydruku {
public:
    KontoWydruku(const QString& wpisane, bool dodajKreski);

    bool nrb() const { return nrb_; }
    const QString& tekst() const { return tekst_; } // DKO / WKO

    QString CyfryKontrolne() const;     // DK2 / WK2
    QString NumerBanku() const;         // DK8 / WK8
    QString NumerRachunku() const;      // DKN / WKN
    QString Nadmiar() const;            // DKK / WKK
    QString KoncowkaZUS() const;        // WKZ
    QString GrupyCzterocyfrowe() const; // DK4 / WK4

private:
    void UlozWedlugSeparatorow(const QString& wpisane);

    QString s_; // the shape the parts are cut from
    QString tekst_;
    bool nrb_ = false;
};

} // namespace kw
