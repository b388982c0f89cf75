#include "contractors/ListyKontrahentow.h"

#include "contractors/KontrahentWTabeli.h"

namespace kw {
namespace {

// "AD1".."AD4" and "ND1".."ND4": the line of the envelope settings, or nothing.
std::optional<int> NumerLiniiKoperty(const QString& kod, QLatin1String przedrostek) {
    if (kod.size() != 3 || !kod.startsWith(przedrostek))
        return std::nullopt;
    const int n = kod.at(2).digitValue();
    return n >= 1 && n <= 4 ? std::optional(n - 1) : std::nullopt;
}

} // namespace

QString WartoscPolaKontrahenta(const QString& kod, const Kontrahent& k, const Ustawienia& u) {
    const QString c = kod.toUpper();
    const std::pair<const char*, const QString*> kolumny[] = {
        {"WN1", &k.NAZWA1},    {"WN2", &k.NAZWA2},    {"WAD", &k.ADRES},
        {"WB1", &k.BANK1},     {"WK1", &k.KONTO1},    {"INF", &k.INFO},
        {"NS1", &k.NAZWASKR1}, {"NS2", &k.NAZWASKR2}, {"NIP", &k.NIP},
    };
    for (const auto& [nazwa, wartosc] : kolumny) {
        if (c == QLatin1String(nazwa))
            return *wartosc;
    }
    if (const auto n = NumerLiniiKoperty(c, QLatin1String("AD")))
        return u.Adresat[*n];
    if (const auto n = NumerLiniiKoperty(c, QLatin1String("ND")))
        return u.DrukujNadawce ? u.Nadawca[*n] : QString();
    return QString();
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
    p.wartosci = [&tabela, &ustawienia](const QString& kod) {
        return WartoscPolaKontrahenta(kod, CzytajKontrahenta(tabela), ustawienia);
    };
    return p;
}

} // namespace kw
