/*
 * Turns history records into fixed-label text blocks and writes one block, or a date range of
 * them, to a file. BlokZapisu lays out a single record, and ZapiszZapisTekstowo writes the current
 * row alone. ZapiszZakresTekstowo switches to the DATA tag, walks the rows ZakresHistorii admits,
 * and writes through a ZapisLinii that is finished only after the walk.
 */
#include "history/EksportTekstowy.h"

#include "history/ZakresHistorii.h"
#include "history/ZapisHistorii.h"
#include "platform/TextFile.h"
#include "przelew/zasady/Teksty.h"

namespace kw {
namespace {

// Continuation lines start with 19 spaces so they line up under the labels.
const QString Wciecie(19, QLatin1Char(' '));
const QString Etykieta = QStringLiteral("Tytułem:           ");
const QString Odstep = QStringLiteral(" ");

// A block without a title of its kind leaves the label on the spacing line.
QStringList LinieTytulu(const RekordZbiorowki& z, RegulaTytulu regula) {
    // Ranges and WZO records print both stored title lines as they stand.
    if (regula == RegulaTytulu::Zakres || z.TYP_WYDRUK == QLatin1String("WZO"))
        return {Etykieta + z.TYTULEM1, Wciecie + z.TYTULEM2, Odstep};
    const QString tytul = TytulWgRodzaju(z, z.TYP_WYDRUK);
    // WZZ and WZP print their kind's title on the label line; other kinds leave only the label.
    if (z.TYP_WYDRUK == QLatin1String("WZZ") || z.TYP_WYDRUK == QLatin1String("WZP"))
        return {Etykieta + tytul, Odstep};
    return {Etykieta + Odstep};
}

// A history without its index is in the order it was written, which is that of DATA.
void UstawIndeksDaty(dbf::Table& historia) {
    if (!historia.HasTag("DATA"))
        return;
    const std::uint32_t wiersz = historia.RecNo();
    historia.IndexName("DATA");
    // Row 0 means there is no current row, so there is nothing to go back to.
    if (wiersz != 0)
        historia.Go(wiersz);
}

} // namespace

QStringList BlokZapisu(const RekordZbiorowki& z, RegulaTytulu regula) {
    QStringList linie{
        QStringLiteral("============================ %1 ============================")
            .arg(DataKrotka(z.DATA)),
        QStringLiteral("W ciężar rachunku: ") + ApostrofyNaCudzyslow(z.NAZWAD1),
        Wciecie + ApostrofyNaCudzyslow(z.NAZWAD2),
        Wciecie + z.ADRESD,
        Wciecie + z.KONTOD,
        Odstep,
        QStringLiteral("Na dobro rachunku: ") + ApostrofyNaCudzyslow(z.NAZWAW1),
        Wciecie + ApostrofyNaCudzyslow(z.NAZWAW2),
        Wciecie + z.ADRESW,
        Wciecie + z.KONTOW,
        Odstep,
    };
    linie << LinieTytulu(z, regula);
    linie << QStringLiteral("Kwota:             ") + z.KWOTA.Sformatowana();
    linie << QStringLiteral("Data przelewu:     ") + DataKrotka(z.DATAP);
    if (regula == RegulaTytulu::Zakres)
        linie << Odstep << Odstep;
    return linie;
}

bool ZapiszZapisTekstowo(const dbf::Table& historia, const QString& plik) {
    return ZapiszLinie(plik, BlokZapisu(CzytajRekord(historia), RegulaTytulu::Pojedynczy));
}

std::optional<std::uint32_t> ZapiszZakresTekstowo(dbf::Table& historia, const QDate& od,
                                                  const QDate& do_, const QString& plik) {
    UstawIndeksDaty(historia);
    ZapisLinii zapis(plik);
    std::uint32_t zapisow = 0;
    {
        ZakresHistorii zakres(historia, od, do_);
        for (historia.First(); !historia.Eof(); historia.Next(), ++zapisow)
            zapis.Dopisz(BlokZapisu(CzytajRekord(historia), RegulaTytulu::Zakres));
    }
    if (!zapis.Zakoncz())
        return std::nullopt;
    return zapisow;
}

} // namespace kw
