/*
 * Builds the payment-code text from a transfer. PowodBrakuKoduQR checks the currency, then the
 * payee account, then the amount, and returns the first failure. TrescKoduQR assembles the nine
 * "|"-separated fields only when no reason was returned, so the two functions always agree on
 * which transfers get a code.
 */
#include "przelew/zasady/KodQR.h"

#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

#include <QStringList>

namespace kw {
namespace {

constexpr qsizetype CyfryRachunku = 26;
// The largest amount six digits of grosze can hold, 9 999,99 zł.
constexpr std::int64_t NajwiecejGroszy = 999999;
constexpr qsizetype DlugoscNazwy = 20;
constexpr qsizetype DlugoscTytulu = 32;

QString RachunekOdbiorcy(const TTransfer& t) {
    const QString cyfry = TylkoCyfry(t.KONTOW);
    // The account counts only when exactly 26 digits remain after stripping and they pass the NRB
    // check; anything else gives an empty text, which the callers read as invalid.
    return cyfry.size() == CyfryRachunku && SprawdzNumerKonta(cyfry) ? cyfry : QString();
}

bool KwotaMiesciSie(const TTransfer& t) {
    // Negative amounts fail and zero passes. The check uses rounded grosze, so 9999,995 rounds
    // half to even up to 1000000 grosze and is rejected.
    return t.KWOTA >= Kwota() && t.KWOTA.grosze() <= NajwiecejGroszy;
}

// The separator cannot stand inside a field: it becomes a space, so the words it parted stay
// apart; runs of spaces and control characters shrink to one space.
QString PoleTekstowe(const QString& pierwszy, const QString& drugi, qsizetype dlugosc) {
    QString tekst = pierwszy + QLatin1Char(' ') + drugi;
    tekst.replace(QLatin1Char('|'), QLatin1Char(' '));
    // The text is cut to length and then trimmed, so a cut that lands on a space leaves no
    // trailing space. For example "Jan|Kowalski" and "  S.A." give "Jan Kowalski S.A.".
    return tekst.simplified().left(dlugosc).trimmed();
}

} // namespace

QString PowodBrakuKoduQR(const TTransfer& t) {
    if (t.WALUTA.trimmed().compare(QLatin1String("PLN"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Kod QR niesie tylko przelewy w złotych (PLN).");
    if (RachunekOdbiorcy(t).isEmpty())
        return QStringLiteral("Rachunek odbiorcy nie jest poprawnym 26-cyfrowym numerem NRB.");
    if (!KwotaMiesciSie(t))
        return QStringLiteral("Kwota nie mieści się w kodzie QR (od 0,00 do 9 999,99 zł).");
    return {};
}

QString TrescKoduQR(const TTransfer& t) {
    if (!PowodBrakuKoduQR(t).isEmpty())
        return {};
    // The amount field is the grosze padded to six digits: 12,34 zł gives 1234, which becomes
    // "001234".
    const QStringList pola{QString(),
                           QStringLiteral("PL"),
                           RachunekOdbiorcy(t),
                           UzupelnijZerami(t.KWOTA.grosze(), 6),
                           PoleTekstowe(t.NAZWAW1, t.NAZWAW2, DlugoscNazwy),
                           PoleTekstowe(t.TYTULEM1, t.TYTULEM2, DlugoscTytulu),
                           QString(),
                           QString(),
                           QString()};
    return pola.join(QLatin1Char('|'));
}

} // namespace kw
