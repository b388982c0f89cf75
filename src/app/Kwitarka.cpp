#include "app/Start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kwitarka"));
    // Lets the desktop match the window with its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kwitarka"));
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();
    return kw::UruchomKwitarke(aplikacja, argumenty, QApplication::applicationDirPath());
}
