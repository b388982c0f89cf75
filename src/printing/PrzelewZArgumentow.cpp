#include "printing/PrzelewZArgumentow.h"

#include <QDate>
#include <QFileInfo>
#include <map>

namespace kw {

namespace {

using Tekst = QString TTransfer::*;

const std::map<QString, Tekst>& PolaTekstowe() {
    static const std::map<QString, Tekst> pola{
        {"NAZWAD1", &TTransfer::NAZWAD1},
        {"NAZWAD2", &TTransfer::NAZWAD2},
        {"ADRESD", &TTransfer::ADRESD},
        {"BANKD", &TTransfer::BANKD},
        {"KONTOD", &TTransfer::KONTOD},
        {"NAZWAW1", &TTransfer::NAZWAW1},
        {"NAZWAW2", &TTransfer::NAZWAW2},
        {"ADRESW", &TTransfer::ADRESW},
        {"BANKW", &TTransfer::BANKW},
        {"KONTOW", &TTransfer::KONTOW},
        {"WALUTA", &TTransfer::WALUTA},
        {"TYTULEM1", &TTransfer::TYTULEM1},
        {"TYTULEM2", &TTransfer::TYTULEM2},
        {"TYP_WYDRUK", &TTransfer::TYP_WYDRUK},
        {"NAZWADSKR1", &TTransfer::NAZWADSKR1},
        {"NAZWADSKR2", &TTransfer::NAZWADSKR2},
        {"NIPD", &TTransfer::NIPD},
        {"TYP_WPLATY", &TTransfer::TYP_WPLATY},
        {"NRDEKLARA", &TTransfer::NRDEKLARA},
        {"DEKLARACJA", &TTransfer::DEKLARACJA},
        {"NR_DECYZJI", &TTransfer::NR_DECYZJI},
        {"OKRES", &TTransfer::OKRES},
        {"SYMB_FORM", &TTransfer::SYMB_FORM},
        {"IDENT_ZOBO", &TTransfer::IDENT_ZOBO},
    };
    return pola;
}

std::optional<QDate> CzytajDate(const QString& tekst) {
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(tekst, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

} // namespace

QString UstawPolePrzelewu(TTransfer& t, const QString& kolumna, const QString& wartosc) {
    const QString k = kolumna.toUpper();
    const bool podatek = t.TYP_WYDRUK == RodzajPrzelewu::Podatek;
    if (const auto it = PolaTekstowe().find(k); it != PolaTekstowe().end()) {
        t.*(it->second) = wartosc;
    } else if (k == QLatin1String("TYP_IDENTD")) {
        (podatek ? t.TYP_IDENTD_PODAT : t.TYP_IDENTD_ZUS) = wartosc;
    } else if (k == QLatin1String("IDENTYFIKD")) {
        (podatek ? t.IDENTYFIKD_PODAT : t.IDENTYFIKD_ZUS) = wartosc;
    } else if (k == QLatin1String("KWOTA")) {
        const std::optional<Kwota> kwota = Kwota::Parsuj(wartosc);
        if (!kwota)
            return QStringLiteral("Niepoprawna kwota: %1").arg(wartosc);
        t.KWOTA = *kwota;
    } else if (k == QLatin1String("DATAP")) {
        const std::optional<QDate> data = CzytajDate(wartosc);
        if (!data)
            return QStringLiteral("Niepoprawna data: %1").arg(wartosc);
        t.DATAP = *data;
    } else {
        return QStringLiteral("Nieznane pole przelewu: %1").arg(kolumna);
    }
    return {};
}

PrzelewZArgumentow CzytajArgumentyPrzelewu(const QStringList& argumenty) {
    PrzelewZArgumentow w;
    QStringList ustawienia;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        const bool maWartosc = i + 1 < argumenty.size();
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
        if (!QFileInfo(w.plikKonfiguracji).isFile())
            w.blad = QStringLiteral("Nie ma pliku konfiguracji: %1").arg(w.plikKonfiguracji);
        w.konfiguracja =
            CzytajKonfiguracje(w.plikKonfiguracji, QFileInfo(w.plikKonfiguracji).absolutePath());
    }
    for (const QString& u : ustawienia) {
        const qsizetype rownosc = u.indexOf(QLatin1Char('='));
        const QString blad = rownosc <= 0 ? QStringLiteral("Oczekiwano POLE=WARTOŚĆ: %1").arg(u)
                                          : UstawPolePrzelewu(w.konfiguracja.przelew,
                                                              u.left(rownosc), u.mid(rownosc + 1));
        if (!blad.isEmpty() && w.blad.isEmpty())
            w.blad = blad;
    }
    return w;
}

} // namespace kw
