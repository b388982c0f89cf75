/*
 * Builds the whole export in memory and writes it only at the end: tresc reads every batch record,
 * wiersz turns each into a line or a reason, and each reason is reported as it comes. zapisz then
 * writes through QSaveFile. The result counts lines written against all records, which
 * OpisEksportu turns into the summary.
 */
#include "batch/EksportBankowy.h"

#include "dbf/Error.h"
#include "platform/Cp1250.h"

#include <QSaveFile>
#include <optional>

namespace kw {
namespace {

const QString TytulBledu = QStringLiteral("Błąd");

QString nazwaWierzyciela(const RekordZbiorowki& r) {
    return r.NAZWAW1 + QLatin1Char(' ') + r.NAZWAW2;
}

QString brakDanych(const RekordZbiorowki& r) {
    return QStringLiteral("Brak kompletu danych dla przelewu do ") + nazwaWierzyciela(r);
}

QString pozaElixir(const RekordZbiorowki& r) {
    const QString rodzaj = r.TYP_WYDRUK.isEmpty()
                               ? QStringLiteral("przelewów bez rodzaju")
                               : QStringLiteral("przelewów rodzaju „%1”").arg(r.TYP_WYDRUK);
    return QStringLiteral("Przelew do %1 pominięto: format Elixir-0 nie obejmuje %2.")
        .arg(nazwaWierzyciela(r), rodzaj);
}

// The line of the record, or the reason it is left out.
struct Wiersz {
    std::optional<QString> tekst;
    QString powodPominiecia;
};

// Completeness is checked first for both formats. VideoTel takes every complete record, while
// Elixir-0 may still refuse one by returning no line, which then gets its own reason.
Wiersz wiersz(const RekordZbiorowki& r, FormatBankowy format) {
    if (!RekordKompletny(r, format))
        return {std::nullopt, brakDanych(r)};
    if (format == FormatBankowy::VideoTel)
        return {WierszVideoTel(r), {}};
    std::optional<QString> elixir = WierszElixir(r);
    return {elixir, elixir ? QString() : pozaElixir(r)};
}

struct Tresc {
    QByteArray bajty;
    int wyeksportowane = 0;
    int wszystkie = 0;
};

Tresc tresc(const QString& tabelaZbiorowki, FormatBankowy format, Pytania& pytania) {
    const std::vector<RekordZbiorowki> rekordy = CzytajZbiorowke(tabelaZbiorowki);
    Tresc t;
    t.wszystkie = static_cast<int>(rekordy.size());
    for (const RekordZbiorowki& rekord : rekordy) {
        const Wiersz w = wiersz(rekord, format);
        if (!w.tekst) {
            pytania.Uwaga(w.powodPominiecia, TytulBledu);
            // A skipped record adds nothing, so wyeksportowane can end below wszystkie and
            // calosc() is then false.
            continue;
        }
        t.bajty += toCp1250(*w.tekst);
        t.bajty += "\r\n";
        ++t.wyeksportowane;
    }
    return t;
}

bool zapisz(const QString& sciezka, const QByteArray& bajty) {
    QSaveFile plik(sciezka);
    // The chain stops at the first failed step; without commit the QSaveFile discards its
    // temporary file, so a file already at the path stays as it was.
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit();
}

} // namespace

WynikEksportu EksportujZbiorowke(const QString& tabelaZbiorowki, FormatBankowy format,
                                 const QString& plikWyjscia, Pytania& pytania) {
    Tresc t;
    try {
        t = tresc(tabelaZbiorowki, format, pytania);
    } catch (const dbf::Error& blad) {
        pytania.Blad(blad);
        // An empty result means zapisany is false and both counts are zero.
        return {};
    }
    if (!zapisz(plikWyjscia, t.bajty)) {
        pytania.Blad(QStringLiteral("Nie można zapisać pliku %1.").arg(plikWyjscia));
        return {};
    }
    // For example, 5 records with one skipped gives {true, 4, 5}.
    return {true, t.wyeksportowane, t.wszystkie};
}

QString OpisEksportu(const WynikEksportu& wynik) {
    // After "z" the noun takes the genitive: singular for one, plural for every other count.
    const QString rzeczownik =
        wynik.wszystkie == 1 ? QStringLiteral("przelewu") : QStringLiteral("przelewów");
    // {4, 5} gives "Wyeksportowano 4 z 5 przelewów"; {1, 1} gives "Wyeksportowano 1 z 1 przelewu".
    return QStringLiteral("Wyeksportowano %1 z %2 %3")
        .arg(wynik.wyeksportowane)
        .arg(wynik.wszystkie)
        .arg(rzeczownik);
}

} // namespace kw
