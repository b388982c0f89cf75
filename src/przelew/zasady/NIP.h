#pragma once

#include <QString>

namespace kw {

// The NIP check digit; a text with letters (a foreign number) and a text without digits pass.
bool SprawdzNIP(const QString& tekst);

} // namespace kw
