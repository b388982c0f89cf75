/*
 * Keeps and brings back the print choices for one kind of transfer. Choices are copied out of the
 * dialog's options and the settings into TParametryDruku, and later written back into both.
 * Remembered template paths that name no file are cleared.
 */
#include "printing/ParametryDruku.h"

#include <QFileInfo>

namespace kw {

TParametryDruku ZapamietajParametry(const QString& wzor, const OpcjeWydruku& o,
                                    const Ustawienia& u) {
    // Aggregate initialisation by position: the values must follow the struct's field order of
    // form code, template, history flag and then the six settings, so reordering the struct shifts
    // them silently.
    return {o.kodFormularza,   wzor,
            o.doHistorii,      u.DodawajDoZbiorowki,
            u.DrukujKolor,     u.DrukujJednaStrona,
            u.DrukujTylkoDwie, u.CzyDrukowacGwiadki,
            u.CzyDrukujNIP};
}

void PrzywrocParametry(const TParametryDruku& p, Ustawienia& u, OpcjeWydruku& o) {
    u.WzorWydruku = p.RWzor;
    u.DodawajDoZbiorowki = p.RDodawajDoZbiorowki;
    u.DrukujKolor = p.RDrukujKolor;
    u.DrukujJednaStrona = p.RDrukujJednaStrona;
    u.DrukujTylkoDwie = p.RDrukujTylkoDwie;
    u.CzyDrukowacGwiadki = p.RCzyGwiazdki;
    u.CzyDrukujNIP = p.RCzyDrukNIP;
    o.kodFormularza = p.RKodDokumentu;
    o.doHistorii = p.RCzyWpisacDoHistorii;
    // Three restored settings are mirrored into the options. tylkoJeden comes from the current
    // settings because it is not kept.
    o.dodawajDoZbiorowki = p.RDodawajDoZbiorowki;
    o.jednaStrona = p.RDrukujJednaStrona;
    o.tylkoDwie = p.RDrukujTylkoDwie;
    o.tylkoJeden = u.DrukujTylkoJeden;
}

void ZapomnijBrakujaceWzory(Ustawienia& u) {
    // isFile is false for an empty path and for a directory, so those are cleared as well.
    for (QString* wzor : {&u.WzorWydruku, &u.WzorWydrukuWZO, &u.WzorWydrukuWZZ, &u.WzorWydrukuWZP})
        if (!QFileInfo(*wzor).isFile())
            wzor->clear();
}

} // namespace kw
