#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace kw::bench {

// The main of a benchmark program: the Qt application its code needs (drawing and windows run
// offscreen unless a platform is chosen), then every benchmark it registered.
template <class Aplikacja> int UruchomBenchmarki(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kw::bench
