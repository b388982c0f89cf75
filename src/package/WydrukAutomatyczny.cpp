/*
 * Prints the ticked package rows without asking, each with the template that the settings name for
 * its kind. DrukujPaczkeAutomatycznie runs the rows through DrukujZaznaczone. For each row it
 * builds the transfer on top of the one on screen and skips the row with a warning when its
 * template file is not there. Otherwise the row is printed through one SeriaWydruku shared by all
 * rows. UczestnikAutomatyczny answers the sequence's questions without any dialog.
 */
#include "package/WydrukAutomatyczny.h"

#include "package/PrzelewZPaczki.h"
#include "printing/SeriaWydruku.h"

#include <QFileInfo>

namespace kw {
namespace {

// Hands the sequence the template of the kind fixed beforehand and wants nothing written
// afterwards.
class UczestnikAutomatyczny : public UczestnikWydruku {
public:
    UczestnikAutomatyczny(const Ustawienia& ustawienia, Pytania& pytania)
        : ustawienia_(ustawienia), pytania_(pytania) {}
    Pytania& pytania() override { return pytania_; }
    // Ignores the options and always returns a value, which is an empty string for an unknown
    // kind.
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku&) override {
        return WzorRodzaju(ustawienia_, rodzaj);
    }
    // Reports success without touching the settings.
    bool UstawDrukarkeIglowa(Ustawienia&) override { return true; }
    void PoWydruku(const OpcjeWydruku&) override {}

private:
    const Ustawienia& ustawienia_;
    Pytania& pytania_;
};

QString nazwaWiersza(const dbf::Table& paczka, const TTransfer& przelew) {
    return QStringLiteral("Przelew %1 (%2 ----> %3)")
        .arg(paczka.RecNo())
        .arg(przelew.NAZWAD1, przelew.NAZWAW1);
}

// The reason a row cannot be printed before it is tried, or nothing.
std::optional<QString> brakWzoru(const Ustawienia& u, const TTransfer& przelew) {
    // When RodzajDoDruku gives no kind, the TYP_WYDRUK text itself is looked up.
    const QString rodzaj = RodzajDoDruku(przelew.TYP_WYDRUK).value_or(przelew.TYP_WYDRUK);
    const QString wzor = WzorRodzaju(u, rodzaj);
    // An empty path, a missing file and a folder all fail isFile, and each of them skips the row.
    if (QFileInfo(wzor).isFile())
        return std::nullopt;
    return QStringLiteral(" pominięty: brak wzoru ") +
           (wzor.isEmpty() ? QStringLiteral("dla rodzaju „%1”").arg(rodzaj) : wzor) +
           QLatin1Char('.');
}

} // namespace

QString WzorRodzaju(const Ustawienia& u, const QString& rodzaj) {
    // An empty kind selects the general template; any kind not listed below gives an empty path.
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
                                      const Ustawienia& ustawienia, const QString& plikKonfiguracji,
                                      Drukarka& drukarka, Pytania& pytania) {
    UczestnikAutomatyczny uczestnik(ustawienia, pytania);
    // The series makes each kind's template current; the settings given beforehand stay as
    // they were for the next row and for CONFIG.INI.
    Ustawienia robocze = ustawienia;
    SeriaWydruku seria(robocze, plikKonfiguracji, drukarka, uczestnik);
    return DrukujZaznaczone(paczka, ustawienia.OdznaczajWydrukowane, [&](const dbf::Table& wiersz) {
        const TTransfer przelew = PrzelewZPaczki(wiersz, naEkranie);
        // The check uses the settings as given, not robocze, so the series' changes to the current
        // template never affect which row is skipped.
        if (const auto powod = brakWzoru(ustawienia, przelew)) {
            pytania.Uwaga(nazwaWiersza(wiersz, przelew) + *powod);
            return WydrukWiersza::Pominiety;
        }
        const WynikWydruku w = seria.Drukuj(przelew);
        if (w.stan == StanWydruku::Wykonany)
            return WydrukWiersza::Wydrukowany;
        // Any state other than Wykonany counts as skipped, with the series' reason added to the
        // warning.
        pytania.Uwaga(nazwaWiersza(wiersz, przelew) + QStringLiteral(" niewydrukowany: ") +
                      w.powod);
        return WydrukWiersza::Pominiety;
    });
}

} // namespace kw
