#pragma once

#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

#include <QString>
#include <QStringList>

namespace kw {

// The text a three-letter field code prints for the transfer; an unknown code gives an empty
// text. Nothing is cached: every call reads the transfer and the settings anew.
QString WartoscPola(const QString& kod, const TTransfer& przelew, const Ustawienia& ustawienia);

// Every code WartoscPola knows, each once.
const QStringList& KodyPol();

} // namespace kw
