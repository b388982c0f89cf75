#pragma once

#include "przelew/zasady/Kwota.h"

#include <QDate>
#include <QString>

namespace kw {

// The transfer being edited, its fields named after the history columns that store them.
struct TTransfer {
    QString NAZWAD1, NAZWAD2, ADRESD, BANKD, KONTOD;
    QString NAZWAW1, NAZWAW2, ADRESW, BANKW, KONTOW;
    Kwota KWOTA;
    QString WALUTA = QStringLiteral("PLN");
    QDate DATAP;
    QString TYTULEM1, TYTULEM2;
    QString TYP_WYDRUK = QStringLiteral("WZO");

    // ZUS payer data
    QString NAZWADSKR1, NAZWADSKR2, NIPD;
    QString TYP_IDENTD_ZUS, IDENTYFIKD_ZUS;
    QString TYP_WPLATY, NRDEKLARA, DEKLARACJA, NR_DECYZJI;

    // Tax data; the identifier type holds the whole list text, e.g. "N - NIP"
    QString TYP_IDENTD_PODAT, IDENTYFIKD_PODAT;
    QString OKRES, SYMB_FORM, IDENT_ZOBO;

    // Working data not stored in the history
    QString DRA = QStringLiteral("01-39");
    Kwota SplitVAT;
    QString SplitNIP, SplitNumerFaktury, SplitTytulem;

    // The identifier columns follow the kind: ZUS data for "WZZ", tax data for "WZP".
    QString TYP_IDENTD() const;
    QString IDENTYFIKD() const;
};

namespace RodzajPrzelewu {
inline const QString Ogolny = QStringLiteral("WZO");
inline const QString ZUS = QStringLiteral("WZZ");
inline const QString Podatek = QStringLiteral("WZP");
} // namespace RodzajPrzelewu

} // namespace kw
