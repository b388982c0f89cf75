#pragma once

#include "przelew/Ustawienia.h"

#include <QByteArray>

namespace kw {

// Emphasised print, no skip over perforation, no proportional spacing, 10 or 12 characters per
// inch and 1/6 inch line spacing, in the command set of the emulation (Drukarka "I": IBM
// Proprinter, anything else: EPSON FX). No line end follows.
QByteArray PoczatekWydruku(const Ustawienia& ustawienia);

// Emphasised print off, then one line feed of Przesuw/216 inch that moves the paper out.
QByteArray KoniecWydruku(const Ustawienia& ustawienia);

} // namespace kw
