#pragma once

#include <QStringList>
#include <functional>
#include <vector>

namespace kw::cli {

// A subcommand of kwitarka-cli. Returns the process exit status; prints to stdout/stderr.
using Handler = std::function<int(const QStringList& args)>;

struct Command {
    const char* name;
    const char* usage;
    Handler run;
};

// Each command file registers itself with a static KW_CLI_COMMAND object.
class Registration {
public:
    Registration(const char* name, const char* usage, Handler run);
};

const std::vector<Command>& commands();

// Prints UTF-8 text to stdout / stderr.
void out(const QString& text);
void err(const QString& text);

} // namespace kw::cli
