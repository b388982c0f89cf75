// The "Do pliku" command: the transfer on screen saved as GIF pictures or a PDF of its form.
#include "app/main/TFrmMain.h"

#include "printing/SekwencjaWydruku.h"

#include <QRadioButton>

namespace kw {

void TFrmMain::bbtmGIFClick() {
    // Unlike printing, a ZUS transfer keeps its own kind here.
    const QString rodzaj = rbPodatku->isChecked() ? RodzajPrzelewu::Podatek
                           : rbZUS->isChecked()   ? RodzajPrzelewu::ZUS
                                                  : RodzajPrzelewu::Ogolny;
    // The history records the file under the kind it was made with.
    rodzaj_ = rodzaj;
    const TTransfer przelew = Przelew();
    ZapiszPrzelewDoPliku({przelew, ustawienia_, PlikKonfiguracji()}, rodzaj,
                         srodowisko_.folderDanych, *this);
}

} // namespace kw
