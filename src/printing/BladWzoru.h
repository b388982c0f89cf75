#pragma once

#include <QString>
#include <stdexcept>

namespace kw {

// A template that cannot be read or holds a number that is not an integer. The text is the
// message shown to the user.
class BladWzoru : public std::runtime_error {
public:
    explicit BladWzoru(const QString& tekst);
    QString tekst() const { return QString::fromUtf8(what()); }

    static BladWzoru NieCzytelny(const QString& plik);
    static BladWzoru ZlaLiczba(const QString& plik, int numerWiersza, int numerPola,
                               const QString& pole);
};

} // namespace kw
