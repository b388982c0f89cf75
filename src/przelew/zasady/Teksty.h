#pragma once

#include <QChar>
#include <QString>

namespace kw {

// A double quotation mark becomes two apostrophes, so the name fits a quoted filter expression.
QString CudzyslowNaApostrofy(const QString& tekst);
// Two adjacent apostrophes become a double quotation mark; a run of them shrinks to one.
QString ApostrofyNaCudzyslow(const QString& tekst);
QString PodwojCudzyslow(const QString& tekst);
// Drops double quotation marks, and a vertical bar unless a character other than a bar follows.
QString UsunCudzyslowIKreski(const QString& tekst);
QString PrzecinekNaKropke(const QString& tekst);
// The first character and each one after a space or a double quotation mark, when it is an
// ASCII letter or digit.
QString PierwszeLitery(const QString& tekst);
// Doubles the dashes among the first 13 characters only.
QString PodwojMyslniki(const QString& tekst);
// Removes the no-break spaces of formatted numbers; ordinary spaces stay.
QString UsunSpacje(const QString& tekst);

struct PodzielonyTekst {
    QString pierwszy;
    QString drugi;
};
// Without leading spaces, split at the first separator, which is dropped.
PodzielonyTekst PodzielTekst(const QString& tekst, QChar separator);

} // namespace kw
