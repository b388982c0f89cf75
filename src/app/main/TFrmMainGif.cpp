// The "Do pliku" command: the transfer on screen saved as GIF pictures of its form.
#include "app/main/TFrmMain.h"

#include "printing/EksportGif.h"
#include "printing/dialog/KontekstDrukowania.h"

#include <QRadioButton>

namespace kw {

void TFrmMain::bbtmGIFClick() {
    const TTransfer przelew = Przelew();
    // Unlike printing, a ZUS transfer keeps its own kind here; "@" asks the dialog for GIF mode.
    const QString rodzaj = rbPodatku->isChecked() ? RodzajPrzelewu::Podatek
                           : rbZUS->isChecked()   ? RodzajPrzelewu::ZUS
                                                  : RodzajPrzelewu::Ogolny;
    // The history records the file under the kind it was made with.
    rodzaj_ = rodzaj;
    OpcjeWydruku opcje;
    const auto wybierz = [this, &rodzaj, &opcje]() -> std::optional<QString> {
        if (!wybierzWzor(QLatin1Char('@') + rodzaj, opcje))
            return std::nullopt;
        return ustawienia_.WzorWydruku;
    };
    const bool gotowe = EksportujPrzelewDoGif({{przelew, ustawienia_, PlikKonfiguracji()},
                                               srodowisko_.folderDanych,
                                               wybierz,
                                               [this] { ZapamietajTytuly(); },
                                               this});
    if (gotowe)
        zapiszPoWydruku(opcje);
}

} // namespace kw
