#pragma once

#include <QString>
#include <stdexcept>

namespace kw {

// A backup or a restore that did not happen; the message is a complete Polish sentence.
class BladKopii : public std::runtime_error {
public:
    explicit BladKopii(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
};

} // namespace kw
