#pragma once

#include <stdexcept>
#include <string>

namespace kw::dbf {

// Every failure of the table engine. The message is a complete Polish sentence naming the
// table or index file (UTF-8), ready to be shown to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kw::dbf
