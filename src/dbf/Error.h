#pragma once

#include <stdexcept>
#include <string>

namespace kw::dbf {

// What went wrong, for callers that answer differently: wait and retry, offer a repair, ask
// for another file.
enum class ErrorKind {
    InUse,    // another user holds the table or the row (a lock or an exclusive opening refused)
    Damaged,  // the file breaks the dBASE layout or holds bytes that are not a value of the column
    NotFound, // the table or a source file does not exist
    Io,       // the system refused to open, read, write or replace a file
    Invalid,  // the request itself: an unknown column, a value that does not fit, the wrong mode
};

// Every failure of the table engine. The message is a complete Polish sentence naming the
// table or index file (UTF-8), ready to be shown to the user.
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    ErrorKind kind() const { return kind_; }

private:
    ErrorKind kind_;
};

// The error for a table whose file is damaged; `what` completes "Tabela X jest uszkodzona: ".
inline Error DamagedTable(const std::string& table, const std::string& what) {
    return Error(ErrorKind::Damaged, "Tabela " + table + " jest uszkodzona: " + what + ".");
}

} // namespace kw::dbf
