/*
 * Generates tax-period pick-list lines and merges them with the lines of a file, matching lines by
 * the code at their start.
 */
#include "dictionaries/OkresyPodatkowe.h"

#include "dictionaries/ListaOpisow.h"

#include <QSet>

namespace kw {
namespace {

// The number of characters read as a line's code. It is wide enough for every generated code and
// ends before the "- " that linia places at the ninth character.
constexpr int DlugoscKodu = 7;

const char* const Miesiace[] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                "maj",      "czerwiec",    "lipiec",   "sierpień",
                                "wrzesień", "październik", "listopad", "grudzień"};
const char* const Rzymskie[] = {"I", "II", "III", "IV"};

QString linia(int rok, const QString& rodzaj, const QString& opis) {
    // The code is the year's last two digits, zero-padded, followed by the kind. For example, 2025
    // and "K03" give "25K03" and the line "25K03   - III kwartał 2025".
    const QString kod = QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0')) + rodzaj;
    return kod.leftJustified(8) + QStringLiteral("- ") + opis + QLatin1Char(' ') +
           QString::number(rok);
}

QString numer(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString miesiac(int rok, int m) {
    return linia(rok, QLatin1Char('M') + numer(m), QString::fromUtf8(Miesiace[m - 1]));
}

QStringList okresyRoku(int rok) {
    // Builds nineteen lines per year: the year, then two halves, four quarters and twelve months.
    QStringList linie{linia(rok, QStringLiteral("R"), QStringLiteral("rok"))};
    for (int p = 1; p <= 2; ++p)
        linie << linia(rok, QLatin1Char('P') + numer(p),
                       QLatin1String(Rzymskie[p - 1]) + QStringLiteral(" półrocze"));
    for (int k = 1; k <= 4; ++k)
        linie << linia(rok, QLatin1Char('K') + numer(k),
                       QLatin1String(Rzymskie[k - 1]) + QStringLiteral(" kwartał"));
    for (int m = 1; m <= 12; ++m)
        linie << miesiac(rok, m);
    return linie;
}

} // namespace

QStringList OkresyPodatkowe(QDate dzis) {
    const QString biezacy = miesiac(dzis.year(), dzis.month());
    QStringList linie{biezacy};
    // The current month is already first, so its second copy is skipped, which leaves 38 lines.
    for (const QString& l : okresyRoku(dzis.year()) + okresyRoku(dzis.year() - 1)) {
        if (l != biezacy)
            linie << l;
    }
    return linie;
}

QStringList ListaOkresow(const QStringList& linieZPliku, QDate dzis) {
    QStringList linie = OkresyPodatkowe(dzis);
    QSet<QString> kody;
    for (const QString& l : linie)
        kody.insert(KodZOpisu(l, DlugoscKodu));
    // Only generated codes go into the set. File lines whose code the generated list already has
    // are dropped, but two file lines with the same code are both kept.
    for (const QString& l : linieZPliku) {
        if (!kody.contains(KodZOpisu(l, DlugoscKodu)))
            linie << l;
    }
    return linie;
}

} // namespace kw
