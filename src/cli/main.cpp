/*
 * Each command file's static Registration appends to one registry before main runs. main then
 * matches argv[1] against the registered names, builds a core or GUI application according to the
 * command's needs, and passes the arguments after the command name to its handler. --version, a
 * missing command and an unknown command are answered before any handler runs. All output is
 * written as raw UTF-8 bytes to stdout or stderr.
 */
#include "Version.h"
#include "cli/Command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <cstring>

namespace kw::cli {
namespace {

// A function-local static is built on first use. Registrations in other files may run before this
// file's namespace-scope objects exist, so the registry has to live here.
std::vector<Command>& registry() {
    static std::vector<Command> instance;
    return instance;
}

// Lists the commands in the order they registered, which follows static initialization across
// files.
void printUsage() {
    err(QStringLiteral("Użycie: kwitarka-cli --version | POLECENIE [ARGUMENTY]\n"));
    for (const Command& c : registry())
        err(QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(c.name), QString::fromUtf8(c.usage)));
}

} // namespace

Registration::Registration(const char* name, const char* usage, Handler run, Needs needs) {
    registry().push_back({name, usage, std::move(run), needs});
}

const std::vector<Command>& commands() {
    return registry();
}

// Only the first occurrence counts, and the option is removed together with its value:
// ["export","--dir","X"] gives "X" and leaves ["export"]. An option given last, with no value,
// gives nothing and stays in args.
std::optional<QString> takeOption(QStringList& args, const QString& option) {
    const qsizetype i = args.indexOf(option);
    if (i < 0 || i + 1 >= args.size())
        return std::nullopt;
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

// Writes the bytes as they are, adding no newline.
void out(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
}

void err(const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
}

// Every command that calls this gets status 2.
int uzycie(const char* polecenie, const char* skladnia) {
    err(QStringLiteral("Użycie: kwitarka-cli %1 %2\n")
            .arg(QString::fromUtf8(polecenie), QString::fromUtf8(skladnia)));
    return ZleUzycie;
}

} // namespace kw::cli

namespace {

// The match is exact and case-sensitive; with duplicate names, the first one registered wins.
const kw::cli::Command* findCommand(const char* name) {
    for (const auto& c : kw::cli::commands()) {
        if (std::strcmp(name, c.name) == 0)
            return &c;
    }
    return nullptr;
}

// Drawing needs a platform plugin; on a machine without a display the offscreen one serves,
// unless the caller chose another.
void choosePaintingPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The toolkit's remarks (no runtime folder and the like) are not the tool's output;
// QT_LOGGING_RULES brings them back.
void silenceToolkit() {
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
}

// QCoreApplication::arguments needs an application object, so this runs only after main has built
// one. The first two entries removed are the program and the command name.
int run(const kw::cli::Command& command) {
    QStringList args = QCoreApplication::arguments();
    args.remove(0, 2);
    return command.run(args);
}

} // namespace

int main(int argc, char** argv) {
    // Rules are set before any application object exists, so messages from its construction are
    // filtered too.
    silenceToolkit();
    if (argc < 2) {
        QCoreApplication app(argc, argv);
        kw::cli::printUsage();
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // The version is printed without building an application. Minor and release are padded to
        // two digits, so 3, 5 and 7 print as 3.05.07.
        kw::cli::out(QStringLiteral("kwitarka-cli %1.%2.%3\n")
                         .arg(kw::version::Major)
                         .arg(kw::version::Minor, 2, 10, QLatin1Char('0'))
                         .arg(kw::version::Release, 2, 10, QLatin1Char('0')));
        return 0;
    }
    const kw::cli::Command* command = findCommand(argv[1]);
    if (command == nullptr) {
        QCoreApplication app(argc, argv);
        kw::cli::err(
            QStringLiteral("Nieznane polecenie: %1\n").arg(QString::fromLocal8Bit(argv[1])));
        kw::cli::printUsage();
        return 2;
    }
    // The platform choice must be made before QGuiApplication is constructed, because the
    // application reads it then.
    if (command->needs == kw::cli::Needs::Painting) {
        choosePaintingPlatform();
        QGuiApplication app(argc, argv);
        return run(*command);
    }
    QCoreApplication app(argc, argv);
    return run(*command);
}
