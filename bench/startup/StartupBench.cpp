// Start-up to a shown main window: Kwitarka in automatic mode with nothing to print starts,
// shows its window and closes, against an empty Qt window started the same way.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

// A copy of the staged program folder, so the runs change nothing of the build.
void copyProgramFolder(const QString& to) {
    const QString from = QStringLiteral(KW_PROGRAM_DIR);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void BM_KwitarkaStartUp(benchmark::State& state) {
    QTemporaryDir dir;
    copyProgramFolder(dir.path());
    runProcess(state, QStringLiteral(KW_PROGRAM),
               {QStringLiteral("AUTO"), QStringLiteral("--dir"), dir.path()});
}

BENCHMARK(BM_EmptyQtWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_KwitarkaStartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
