// Start-up to a shown main window: Kwitarka in automatic mode with nothing to print starts,
// shows its window and closes, against an empty Qt window started the same way.
#include "GlownaBenchmarku.h"
#include "KopiaFolderu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void runProcess(benchmark::State& state, const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError("process failed");
            return;
        }
    }
}

void BM_EmptyQtWindow(benchmark::State& state) {
    runProcess(state, QStringLiteral(KW_EMPTY_WINDOW), {});
}

void BM_KwitarkaStartUp(benchmark::State& state) {
    QTemporaryDir dir;
    kw::bench::KopiujFolder(QStringLiteral(KW_PROGRAM_DIR), dir.path());
    runProcess(state, QStringLiteral(KW_PROGRAM),
               {QStringLiteral("AUTO"), QStringLiteral("--dir"), dir.path()});
}

BENCHMARK(BM_EmptyQtWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_KwitarkaStartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return kw::bench::UruchomBenchmarki<QCoreApplication>(argc, argv);
}
