/*
 * Builds a transfer from command-line arguments. --config names a configuration file that is read,
 * and each --set COLUMN=VALUE assigns one field of its transfer, parsed by that field's type. All
 * other arguments pass through in pozostale. Only the first error is kept in blad, and processing
 * goes on after it.
 */
#include "printing/PrzelewZArgumentow.h"

#include "przelew/KolumnyPrzelewu.h"

#include <QDate>
#include <QFileInfo>

namespace kw {

namespace {

// The column of that name; of the identifier twins the one of the transfer's kind, the ZUS one
// for a general transfer.
const KolumnaPrzelewu* kolumnaONazwie(const QString& nazwa, const TTransfer& t) {
    // Of several columns sharing a name, the one matching the transfer's kind wins; if none
    // matches, the first found is used. An unknown name gives null.
    const KolumnaPrzelewu* pierwsza = nullptr;
    for (const KolumnaPrzelewu& k : KolumnyPrzelewu()) {
        if (nazwa != QLatin1String(k.pole.name.c_str()))
            continue;
        if (KolumnaRodzaju(k, t.TYP_WYDRUK))
            return &k;
        if (pierwsza == nullptr)
            pierwsza = &k;
    }
    return pierwsza;
}

std::optional<QDate> CzytajDate(const QString& tekst) {
    // ISO form first, then the dotted day-month-year form; any other layout fails.
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(tekst, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

} // namespace

QString UstawPolePrzelewu(TTransfer& t, const QString& kolumna, const QString& wartosc) {
    // The name is looked up in upper case.
    const KolumnaPrzelewu* k = kolumnaONazwie(kolumna.toUpper(), t);
    if (k == nullptr)
        return QStringLiteral("Nieznane pole przelewu: %1").arg(kolumna);
    // A text field takes the value as given, untrimmed; amounts and dates must parse or the field
    // is left unchanged.
    if (QString TTransfer::*tekst = CzlonekTekstu(*k)) {
        t.*tekst = wartosc;
    } else if (const auto* kwota = std::get_if<Kwota TTransfer::*>(&k->czlonek)) {
        const std::optional<Kwota> w = Kwota::Parsuj(wartosc);
        if (!w)
            return QStringLiteral("Niepoprawna kwota: %1").arg(wartosc);
        t.** kwota = *w;
    } else {
        const std::optional<QDate> data = CzytajDate(wartosc);
        if (!data)
            return QStringLiteral("Niepoprawna data: %1").arg(wartosc);
        t.*std::get<QDate TTransfer::*>(k->czlonek) = *data;
    }
    return {};
}

PrzelewZArgumentow CzytajArgumentyPrzelewu(const QStringList& argumenty) {
    PrzelewZArgumentow w;
    QStringList ustawienia;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        // --config and --set need a following argument. A trailing one records an error and is not
        // passed on in pozostale.
        const bool maWartosc = i + 1 < argumenty.size();
        // A repeated --config keeps the last one, while --set values accumulate.
        if (a == QLatin1String("--config") && maWartosc)
            w.plikKonfiguracji = argumenty[++i];
        else if (a == QLatin1String("--set") && maWartosc)
            ustawienia << argumenty[++i];
        else if (a == QLatin1String("--config") || a == QLatin1String("--set"))
            w.blad = QStringLiteral("Brak wartości po %1").arg(a);
        else
            w.pozostale << a;
    }
    if (!w.plikKonfiguracji.isEmpty()) {
        // The error is recorded, but reading still runs, relative to the file's folder.
        if (!QFileInfo(w.plikKonfiguracji).isFile())
            w.blad = QStringLiteral("Nie ma pliku konfiguracji: %1").arg(w.plikKonfiguracji);
        w.konfiguracja =
            CzytajKonfiguracje(w.plikKonfiguracji, QFileInfo(w.plikKonfiguracji).absolutePath());
    }
    // The --set values are applied only after the configuration is read, so they override its
    // transfer whatever the argument order.
    for (const QString& u : ustawienia) {
        const qsizetype rownosc = u.indexOf(QLatin1Char('='));
        // No "=" or an empty name, as in "=5", is an error. The split is at the first "=", so
        // "A=B=C" sets A to "B=C".
        const QString blad = rownosc <= 0 ? QStringLiteral("Oczekiwano POLE=WARTOŚĆ: %1").arg(u)
                                          : UstawPolePrzelewu(w.konfiguracja.przelew,
                                                              u.left(rownosc), u.mid(rownosc + 1));
        // The first error wins; later --set values are still applied.
        if (!blad.isEmpty() && w.blad.isEmpty())
            w.blad = blad;
    }
    return w;
}

} // namespace kw
