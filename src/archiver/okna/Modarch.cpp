#include "archiver/OtoczenieArchiwum.h"
#include "archiver/okna/TFrmArchiwizacja.h"
#include "przelew/Srodowisko.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kwitarka"));
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();
    kw::UstawFormatyLiczbIDat();
    kw::TFrmArchiwizacja okno(
        kw::UstalOtoczenie(kw::UstalFolderProgramu(argumenty, QApplication::applicationDirPath())));
    okno.show();
    return QApplication::exec();
}
