#pragma once

#include <QString>
#include <QStringList>

namespace kw {

// The entries of the supplementary identifier type, in the order of the editor's list; the
// last one, two spaces, means none.
const QStringList& TypyIdentyfikatora();

// The entry shown for a stored type: its first character, compared case-sensitively, picks it;
// anything else shows nothing.
QString TekstTypuIdentyfikatora(const QString& typ);

// The type stored for what the list shows: its first character in capitals when that is R, P,
// 1 or 2, else empty.
QString TypZTekstu(const QString& tekst);

// An account field passes when it is blank or its digits have valid check digits.
bool KontoDoPrzyjecia(const QString& tekst);

} // namespace kw
