#include "package/WydrukAutomatyczny.h"

#include "printing/SekwencjaWydruku.h"
#include "przelew/WierszPrzelewu.h"

#include <QFileInfo>

namespace kw {
namespace {

// Day numbers up to 1000 (26 September 1902) stand for no date in rows of other programs.
const QDate NajpozniejszyBrakDaty(1902, 9, 26);

QDate dataWiersza(const dbf::Table& paczka, std::string_view pole) {
    const dbf::Date d = paczka.GetDate(pole);
    const QDate data(d.year, d.month, d.day);
    return data.isValid() && data > NajpozniejszyBrakDaty ? data : QDate();
}

TTransfer przelewZPaczki(const dbf::Table& paczka, const TTransfer& naEkranie) {
    TTransfer przelew = PrzelewZWiersza(paczka, naEkranie);
    przelew.TYP_WYDRUK = przelew.TYP_WYDRUK.trimmed().toUpper();
    const QDate data = dataWiersza(paczka, "DATAP");
    przelew.DATAP = data.isValid() ? data : dataWiersza(paczka, "DATA");
    return przelew;
}

// Hands the sequence the template fixed beforehand and wants nothing written afterwards.
class UczestnikAutomatyczny : public UczestnikWydruku {
public:
    UczestnikAutomatyczny(QString wzor, Pytania& pytania)
        : wzor_(std::move(wzor)), pytania_(pytania) {}
    Pytania& pytania() override { return pytania_; }
    std::optional<QString> WzorDoWydruku(const QString&, OpcjeWydruku&) override { return wzor_; }
    bool UstawDrukarkeIglowa(Ustawienia&) override { return true; }
    void PoWydruku(const OpcjeWydruku&) override {}

private:
    QString wzor_;
    Pytania& pytania_;
};

QString nazwaWiersza(const dbf::Table& paczka, const TTransfer& przelew) {
    return QStringLiteral("Przelew %1 (%2 ----> %3)")
        .arg(paczka.RecNo())
        .arg(przelew.NAZWAD1, przelew.NAZWAW1);
}

void odznacz(dbf::Table& paczka) {
    paczka.Edit();
    paczka.SetLogical("ZAZNACZONY", false);
    paczka.Post();
    paczka.Commit();
}

} // namespace

int WynikPaczki::KodWyjscia() const {
    if (pominiete == 0)
        return 0;
    return wydrukowane == 0 ? 1 : 3;
}

QString WzorRodzaju(const Ustawienia& u, const QString& rodzaj) {
    if (rodzaj.isEmpty())
        return u.WzorWydruku;
    if (rodzaj == RodzajPrzelewu::Ogolny)
        return u.WzorWydrukuWZO;
    if (rodzaj == RodzajPrzelewu::ZUS)
        return u.WzorWydrukuWZZ;
    if (rodzaj == RodzajPrzelewu::Podatek)
        return u.WzorWydrukuWZP;
    return {};
}

WynikPaczki DrukujPaczkeAutomatycznie(dbf::Table& paczka, const TTransfer& naEkranie,
                                      Ustawienia& ustawienia, const QString& plikKonfiguracji,
                                      Drukarka& drukarka, Pytania& pytania) {
    WynikPaczki wynik;
    for (paczka.First(); !paczka.Eof(); paczka.Next()) {
        if (!paczka.GetLogical("ZAZNACZONY"))
            continue;
        const TTransfer przelew = przelewZPaczki(paczka, naEkranie);
        const QString wzor = WzorRodzaju(ustawienia, przelew.TYP_WYDRUK);
        if (!QFileInfo(wzor).isFile()) {
            ++wynik.pominiete;
            pytania.Uwaga(
                nazwaWiersza(paczka, przelew) + QStringLiteral(" pominięty: brak wzoru ") +
                (wzor.isEmpty() ? QStringLiteral("dla rodzaju „%1”").arg(przelew.TYP_WYDRUK)
                                : wzor) +
                QLatin1Char('.'));
            continue;
        }
        UczestnikAutomatyczny uczestnik(wzor, pytania);
        const QString rodzaj =
            przelew.TYP_WYDRUK.isEmpty() ? RodzajPrzelewu::Ogolny : przelew.TYP_WYDRUK;
        const WynikWydruku w =
            DrukujPrzelew({przelew, ustawienia, plikKonfiguracji}, rodzaj, drukarka, uczestnik);
        if (w.stan != StanWydruku::Wykonany) {
            ++wynik.pominiete;
            pytania.Uwaga(nazwaWiersza(paczka, przelew) + QStringLiteral(" niewydrukowany: ") +
                          w.powod);
            continue;
        }
        ++wynik.wydrukowane;
        if (ustawienia.OdznaczajWydrukowane)
            odznacz(paczka);
    }
    return wynik;
}

} // namespace kw
