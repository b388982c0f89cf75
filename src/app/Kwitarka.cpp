#include "app/Start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kwitarka"));
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();
    return kw::UruchomKwitarke(aplikacja, argumenty, QApplication::applicationDirPath());
}
