/*
 * Formats one batch record as a line for bank import. VideoTEL gives space-separated quoted
 * fields: accounts and banks are cut to 35 characters, names and titles are split into at most
 * three 34-character pieces, and the amount is written as the shortest decimal. Elixir-0 gives
 * comma-separated fields: the amount is in grosze, and bank numbers are taken from the accounts
 * after any country prefix is dropped. TYP_WYDRUK selects the ZUS or general layout, and other
 * kinds give nothing. RekordKompletny lets callers skip records a bank would refuse.
 */
#include "batch/WierszeBankowe.h"

#include "przelew/TTransfer.h"
#include "przelew/zasady/Teksty.h"
#include "przelew/zasady/Znaki.h"

#include <QStringList>

namespace kw {
namespace {

constexpr qsizetype DlugoscPola = 35;
constexpr qsizetype DlugoscCzesci = 34;
constexpr int LiczbaCzesci = 3;
constexpr qsizetype PoczatekNumeruBanku = 2;
constexpr qsizetype DlugoscNumeruBanku = 8;
constexpr qsizetype CyfryNRB = 26;
constexpr qsizetype DlugoscPrefiksuKraju = 2;

QString wCudzyslowie(const QString& tekst) {
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

QString zeSpacja(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + b;
}

QString pole35(const QString& tekst) {
    // The text is cut before quotes are doubled, so a field holding quotes can end up longer than
    // 35 characters.
    return wCudzyslowie(PodwojCudzyslow(tekst.left(DlugoscPola)));
}

// Names and titles go in up to three pieces a bank's form line holds.
QString trzyCzesci(const QString& tekst) {
    QStringList czesci;
    // The condition i * 34 < size stops at the text's end. An 80-character text gives pieces 0–33,
    // 34–67 and 68–79. A 120-character text keeps three pieces and drops the last 18 characters.
    // An empty text gives "".
    for (int i = 0; i < LiczbaCzesci && i * DlugoscCzesci < tekst.size(); ++i)
        czesci << PodwojCudzyslow(tekst.mid(i * DlugoscCzesci, DlugoscCzesci));
    return wCudzyslowie(czesci.join(QStringLiteral("???")));
}

QString kwotaKrotka(Kwota kwota) {
    const std::int64_t v = kwota.dziesieciotysieczne();
    QString calosc = QString::number(v / Kwota::Skala);
    QString ulamek = QStringLiteral("%1").arg(v % Kwota::Skala, 4, 10, QLatin1Char('0'));
    // The fraction is padded to four digits and then loses its trailing zeros. A remainder of 5000
    // prints as ".5", and a remainder of 0 leaves no decimal point at all.
    while (ulamek.endsWith(QLatin1Char('0')))
        ulamek.chop(1);
    return ulamek.isEmpty() ? calosc : calosc + QLatin1Char('.') + ulamek;
}

// A country prefix before an NRB would shift the sort code, so Elixir-0 gets the NRB alone.
QString znakiKonta(const QString& konto) {
    const QString znaki = LiteryICyfry(konto);
    const QString bezPrefiksu = znaki.mid(DlugoscPrefiksuKraju);
    // Only a 28-character value made of two letters and 26 digits loses its first two characters;
    // any other value is returned as it is.
    const bool prefiksKraju =
        znaki.size() == DlugoscPrefiksuKraju + CyfryNRB &&
        TylkoLitery(znaki.left(DlugoscPrefiksuKraju)).size() == DlugoscPrefiksuKraju &&
        CzySameCyfry(bezPrefiksu);
    return prefiksKraju ? bezPrefiksu : znaki;
}

QString numerBanku(const QString& znakiKonta) {
    // Characters 2–9 of a 26-digit NRB are the eight-digit bank number, after the two check
    // digits.
    return znakiKonta.mid(PoczatekNumeruBanku, DlugoscNumeruBanku);
}

QString oczyszczony(const QString& tekst) {
    return wCudzyslowie(UsunCudzyslowIKreski(tekst));
}

QString daneZUS(const RekordZbiorowki& r) {
    // DEKLARACJA is reordered so that characters 2–5 come before characters 0–1; for example,
    // "123456" becomes "345612".
    QString dane = r.NIPD + QLatin1Char(' ') + r.TYP_IDENTD + r.IDENTYFIKD + QLatin1Char(' ') +
                   r.TYP_WPLATY + r.DEKLARACJA.mid(2, 4) + r.DEKLARACJA.left(2) + r.NRDEKLARA;
    if (!r.NR_DECYZJI.trimmed().isEmpty())
        dane += QLatin1Char(' ') + r.NR_DECYZJI;
    return wCudzyslowie(dane);
}

} // namespace

bool RekordKompletny(const RekordZbiorowki& r, FormatBankowy format) {
    const bool tytul = !(r.TYTULEM1 + r.TYTULEM2).isEmpty();
    // One payee name line is enough. The amount must be greater than a default-constructed Kwota,
    // and only VideoTEL also needs a title.
    return !(r.NAZWAW1 + r.NAZWAW2).isEmpty() && !r.KONTOW.isEmpty() && r.KWOTA > Kwota() &&
           !r.KONTOD.isEmpty() && (format != FormatBankowy::VideoTel || tytul);
}

QString WierszVideoTel(const RekordZbiorowki& r) {
    const QString wierzyciel = zeSpacja(r.NAZWAW1, r.NAZWAW2);
    const QString nazwaWierzyciela = trzyCzesci(wierzyciel);
    return QStringList{pole35(r.BANKW),
                       nazwaWierzyciela,
                       pole35(r.KONTOW),
                       QStringLiteral("1"),
                       kwotaKrotka(r.KWOTA),
                       pole35(r.BANKD),
                       trzyCzesci(zeSpacja(r.NAZWAD1, r.NAZWAD2)),
                       pole35(r.KONTOD),
                       trzyCzesci(zeSpacja(r.TYTULEM1, r.TYTULEM2)),
                       wCudzyslowie(QStringLiteral("PLN")),
                       wCudzyslowie(PierwszeLitery(wierzyciel)),
                       nazwaWierzyciela,
                       QStringLiteral("\"N\" \"\" \"N\" \"\"")}
        .join(QLatin1Char(' '));
}

std::optional<QString> WierszElixir(const RekordZbiorowki& r) {
    // The kinds are compared exactly, so a lower-case kind gets no Elixir line.
    const bool zus = r.TYP_WYDRUK == RodzajPrzelewu::ZUS;
    if (!zus && r.TYP_WYDRUK != RodzajPrzelewu::Ogolny)
        return std::nullopt;
    const QString kontoD = znakiKonta(r.KONTOD);
    const QString kontoW = znakiKonta(r.KONTOW);
    // A ZUS payee is written with the short name lines; a general payee uses the full name
    // followed by the address.
    const QString odbiorca = zus ? oczyszczony(zeSpacja(r.NAZWADSKR1, r.NAZWADSKR2))
                                 : oczyszczony(zeSpacja(zeSpacja(r.NAZWAW1, r.NAZWAW2), r.ADRESW));
    const QString tytul = zus ? daneZUS(r) : oczyszczony(zeSpacja(r.TYTULEM1, r.TYTULEM2));
    const QString pusty = QStringLiteral("\"\"");
    // The leading code is 120 for ZUS and 110 for general transfers.
    return QStringList{zus ? QStringLiteral("120") : QStringLiteral("110"),
                       r.DATA,
                       QString::number(r.KWOTA.grosze()),
                       numerBanku(kontoD),
                       QStringLiteral("0"),
                       wCudzyslowie(kontoD),
                       wCudzyslowie(kontoW),
                       oczyszczony(zeSpacja(zeSpacja(r.NAZWAD1, r.NAZWAD2), r.ADRESD)),
                       odbiorca,
                       QStringLiteral("0"),
                       numerBanku(kontoW),
                       tytul,
                       pusty,
                       pusty,
                       QStringLiteral("\"51\"")}
        .join(QLatin1Char(','));
}

} // namespace kw
