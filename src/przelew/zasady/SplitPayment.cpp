/*
 * Builds the split-payment transfer title from the VAT amount, NIP, invoice number and optional
 * description. The NIP is checked before the invoice number, and only the first missing field is
 * reported.
 */
#include "przelew/zasady/SplitPayment.h"

#include "przelew/zasady/Znaki.h"

namespace kw {
namespace {

// Two decimals, the program's decimal comma and no thousands separator: 1234.5 gives 1234,50.
QString kwotaVAT(Kwota kwota) {
    // ZKropka rounds to grosze and drops the thousands spaces, so only the dot needs swapping
    // back: 1234.5 gives "1234.50" and then "1234,50".
    QString tekst = kwota.ZKropka();
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    return tekst;
}

} // namespace

TytulSplitPayment UtworzTytulSplitPayment(const DaneSplitPayment& dane) {
    if (dane.nip.trimmed().isEmpty())
        return {{}, QStringLiteral("Brak numeru NIP"), BrakujacePole::NIP};
    if (dane.numerFaktury.trimmed().isEmpty())
        return {{}, QStringLiteral("Brak numeru faktury"), BrakujacePole::NumerFaktury};
    QString tytul = QStringLiteral("/VAT/") + kwotaVAT(dane.kwotaVAT) + QStringLiteral("/IDC/") +
                    TylkoCyfry(dane.nip) + QStringLiteral("/INV/") + dane.numerFaktury;
    if (!dane.opis.trimmed().isEmpty())
        tytul += QStringLiteral("/TXT/") + dane.opis;
    return {tytul, {}, BrakujacePole::Zadne};
}

} // namespace kw
