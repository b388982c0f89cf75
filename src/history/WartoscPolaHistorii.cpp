/*
 * Resolves a field code of the history statement or envelope to text in three tiers: codes printed
 * straight from one column, codes computed from several columns or from the window's state, and
 * finally the envelope lines of the settings. The first tier that knows a code wins, so a code
 * placed in two tiers prints only the first.
 */
#include "history/WartoscPolaHistorii.h"

#include "history/ZapisHistorii.h"
#include "printing/Koperta.h"
#include "przelew/Srodowisko.h"
#include "przelew/tabele/TabelaQt.h"

#include <optional>

namespace kw {
namespace {

// The column a code prints as stored; none for the other codes.
const char* KolumnaKodu(const QString& kod) {
    // Codes are compared exactly here; WartoscPolaHistorii upper-cases them first, so only
    // upper-case codes belong in this table.
    static const std::pair<const char*, const char*> kolumny[] = {
        {"DN1", "NAZWAD1"},    {"DN2", "NAZWAD2"}, {"DAD", "ADRESD"},  {"DBA", "BANKD"},
        {"DKX", "KONTOD"},     {"WN1", "NAZWAW1"}, {"WN2", "NAZWAW2"}, {"WAD", "ADRESW"},
        {"WBA", "BANKW"},      {"WKX", "KONTOW"},  {"RDZ", "RODZAJ"},  {"NS1", "NAZWADSKR1"},
        {"NS2", "NAZWADSKR2"}, {"NIP", "NIPD"},
    };
    for (const auto& [k, kolumna] : kolumny) {
        if (kod == QLatin1String(k))
            return kolumna;
    }
    return nullptr;
}

// Expects an upper-cased kind; any other kind gives an empty text.
QString RodzajSlownie(const QString& rodzaj) {
    if (rodzaj == QLatin1String("WZO"))
        return QStringLiteral("Ogólny");
    if (rodzaj == QLatin1String("WZZ"))
        return QStringLiteral("ZUS");
    if (rodzaj == QLatin1String("WZP"))
        return QStringLiteral("Podatki");
    return QString();
}

// The codes worked out of several columns or of the selection.
std::optional<QString> WartoscWyliczona(const QString& kod, const dbf::Table& h,
                                        const StanHistorii& stan) {
    // DOD and DDO come from the window's range, not from the row, so they print the same on every
    // row.
    if (kod == QLatin1String("DOD"))
        return stan.DataUsuwaniaOD.toString(FormatDaty);
    if (kod == QLatin1String("DDO"))
        return stan.DataUsuwaniaDO.toString(FormatDaty);
    if (kod == QLatin1String("DAT"))
        return DataKrotka(CzytajTekst(h, "DATA"));
    if (kod == QLatin1String("DAP"))
        return DataKrotka(CzytajTekst(h, "DATAP"));
    // KWOTA is read with four decimal places, e.g. 12.5 arrives as 125000 ten-thousandths before
    // formatting.
    if (kod == QLatin1String("KWO"))
        return Kwota::zDziesieciotysiecznych(h.GetScaled("KWOTA", 4)).Sformatowana();
    // The kind is upper-cased, so "wzo" gives the same title as "WZO".
    if (kod == QLatin1String("TYT"))
        return TytulWgRodzaju(CzytajRekord(h), CzytajTekst(h, "TYP_WYDRUK").toUpper());
    if (kod == QLatin1String("TYP"))
        return RodzajSlownie(CzytajTekst(h, "TYP_WYDRUK").toUpper());
    return std::nullopt;
}

} // namespace

QString WartoscPolaHistorii(const QString& kod, const dbf::Table& historia,
                            const StanHistorii& stan, const Ustawienia& ustawienia) {
    const QString c = kod.toUpper();
    if (const char* kolumna = KolumnaKodu(c))
        return CzytajTekst(historia, kolumna);
    if (const auto wartosc = WartoscWyliczona(c, historia, stan))
        return *wartosc;
    // A code unknown to all three tiers prints an empty text.
    return LiniaKoperty(c, ustawienia).value_or(QString());
}

} // namespace kw
