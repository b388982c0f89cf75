#include "Version.h"
#include "cli/Command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>

namespace kw::cli {
namespace {

std::vector<Command>& registry() {
    static std::vector<Command> instance;
    return instance;
}

void printUsage() {
    err(QStringLiteral("Użycie: kwitarka-cli --version | POLECENIE [ARGUMENTY]\n"));
    for (const Command& c : registry())
        err(QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(c.name), QString::fromUtf8(c.usage)));
}

} // namespace

Registration::Registration(const char* name, const char* usage, Handler run) {
    registry().push_back({name, usage, std::move(run)});
}

const std::vector<Command>& commands() {
    return registry();
}

void out(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
}

void err(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
}

} // namespace kw::cli

int main(int argc, char** argv) {
    // Rendering needs fonts and a paint device, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's remarks (no runtime folder and the like) are not the tool's output;
    // QT_LOGGING_RULES brings them back.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        kw::cli::printUsage();
        return 2;
    }
    if (args.first() == QLatin1String("--version")) {
        kw::cli::out(QStringLiteral("kwitarka-cli %1.%2.%3\n")
                         .arg(kw::version::Major)
                         .arg(kw::version::Minor, 2, 10, QLatin1Char('0'))
                         .arg(kw::version::Release, 2, 10, QLatin1Char('0')));
        return 0;
    }
    const QString name = args.takeFirst();
    for (const auto& c : kw::cli::commands()) {
        if (name == QLatin1String(c.name))
            return c.run(args);
    }
    kw::cli::err(QStringLiteral("Nieznane polecenie: %1\n").arg(name));
    kw::cli::printUsage();
    return 2;
}
