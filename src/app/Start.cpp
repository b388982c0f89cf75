#include "app/Start.h"

#include "app/Oprogram.h"
#include "app/Styl.h"
#include "app/main/TFrmMain.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "przelew/Srodowisko.h"

#include <QApplication>

namespace kw {

int UruchomKwitarke(QApplication& aplikacja, QStringList argumenty, const QString& folderPliku) {
    const QString folder = UstalFolderProgramu(argumenty, folderPliku);
    if (FolderDystrybucji(folder)) {
        PokazKomunikat({KomunikatDystrybucji, QStringLiteral("UWAGA"), Ikona::Ostrzezenie,
                        Przyciski::Ok, Odpowiedz::Ok});
        return 0;
    }
    const Srodowisko srodowisko = InicjujSrodowisko(folder, argumenty);
    UstawFormatyLiczbIDat();
    ZastosujStyl(aplikacja);
    if (srodowisko.PokazacOProgramie()) {
        TAboutBox oProgramie(srodowisko);
        UruchomModalnie(oProgramie);
    }
    TFrmMain okno(srodowisko);
    if (!okno.FormCreate())
        return 0;
    okno.show();
    return aplikacja.exec();
}

} // namespace kw
