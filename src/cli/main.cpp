#include "Version.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("kwitarka-cli %d.%02d.%02d\n", kw::version::Major, kw::version::Minor,
                kw::version::Release);
    return 0;
}
