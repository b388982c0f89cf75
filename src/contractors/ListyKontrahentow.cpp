/*
 * Supplies contractor lists with their field values. A field code is matched, in any letter case,
 * against the contractor's text columns first and otherwise handed to the envelope's lines. The
 * list parameters read the table's current row afresh for every field requested.
 */
#include "contractors/ListyKontrahentow.h"

#include "contractors/KontrahentWTabeli.h"
#include "printing/Koperta.h"

namespace kw {

QString WartoscPolaKontrahenta(const QString& kod, const Kontrahent& k, const Ustawienia& u) {
    const QString c = kod.toUpper();
    // Codes are compared after upper-casing, so "wn1" and "WN1" both give NAZWA1.
    const std::pair<const char*, const QString*> kolumny[] = {
        {"WN1", &k.NAZWA1},    {"WN2", &k.NAZWA2},    {"WAD", &k.ADRES},
        {"WB1", &k.BANK1},     {"WK1", &k.KONTO1},    {"INF", &k.INFO},
        {"NS1", &k.NAZWASKR1}, {"NS2", &k.NAZWASKR2}, {"NIP", &k.NIP},
    };
    for (const auto& [nazwa, wartosc] : kolumny) {
        if (c == QLatin1String(nazwa))
            return *wartosc;
    }
    // A code no column takes goes to LiniaKoperty; when that has no line for it either, the text
    // is empty.
    return LiniaKoperty(c, u).value_or(QString());
}

QString WzorListyKontrahentow(QChar rodzaj) {
    switch (rodzaj.unicode()) {
    case 'P':
        return QStringLiteral("Kontrahp.zsk");
    case 'A':
        return QStringLiteral("Kontraha.zsk");
    case 'I':
        return QStringLiteral("Kontrahi.zsk");
    default:
        return QString();
    }
}

ParametryZestawienia ParametryListyKontrahentow(const dbf::Table& tabela,
                                                const Ustawienia& ustawienia) {
    ParametryZestawienia p;
    p.marginesGorny = 5;
    p.marginesLewy = 5;
    // Reads the current row at each call, so the report sees whichever row it has moved to; the
    // table and the settings must outlive the returned parameters.
    p.wartosci = [&tabela, &ustawienia](const QString& kod) {
        return WartoscPolaKontrahenta(kod, CzytajKontrahenta(tabela), ustawienia);
    };
    return p;
}

} // namespace kw
