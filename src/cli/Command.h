#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kw::cli {

// A subcommand of kwitarka-cli. Returns the process exit status; prints to stdout/stderr.
using Handler = std::function<int(const QStringList& args)>;

// Commands that draw pages need fonts and paint devices, so a GUI application object; the others
// run on a core application and need no platform plugin at all.
enum class Needs { Core, Painting };

struct Command {
    const char* name;
    const char* usage;
    Handler run;
    Needs needs = Needs::Core;
};

// Each command file registers itself with a static Registration object.
class Registration {
public:
    Registration(const char* name, const char* usage, Handler run, Needs needs = Needs::Core);
};

const std::vector<Command>& commands();

// The value after `option`, taken out of the arguments; nothing when it is missing.
std::optional<QString> takeOption(QStringList& args, const QString& option);

// Exit statuses every command shares besides 0.
constexpr int Zle = 1;
constexpr int ZleUzycie = 2;
constexpr int WCzesci = 3; // done, but some items were skipped and named

// "Użycie: kwitarka-cli POLECENIE SKŁADNIA" on stderr; returns ZleUzycie.
int uzycie(const char* polecenie, const char* skladnia);

// Prints UTF-8 text to stdout / stderr.
void out(const QString& text);
void err(const QString& text);

} // namespace kw::cli
