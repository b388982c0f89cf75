/*
 * Rules behind the contractor editor's fields: the list of identifier types, the mapping of stored
 * type letters to and from its entries, and the acceptance of account numbers.
 */
#include "contractors/ZasadyEdytora.h"

#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

namespace kw {

const QStringList& TypyIdentyfikatora() {
    static const QStringList typy{QStringLiteral("R - REGON"), QStringLiteral("P - PESEL"),
                                  QStringLiteral("1 - Dowód osobisty"),
                                  QStringLiteral("2 - Paszport"), QStringLiteral("  ")};
    return typy;
}

QString TekstTypuIdentyfikatora(const QString& typ) {
    if (typ.isEmpty())
        return {};
    // Only the four real entries are compared, never the blank last one; "R" gives "R - REGON" and
    // "X" gives nothing.
    for (const QString& wpis : TypyIdentyfikatora().first(4))
        if (wpis.front() == typ.front())
            return wpis;
    return {};
}

QString TypZTekstu(const QString& tekst) {
    const QString typ = tekst.left(1).toUpper();
    // contains() is true for an empty string, hence the second test; "p - PESEL" gives "P".
    return QStringLiteral("RP12").contains(typ) && !typ.isEmpty() ? typ : QString();
}

bool KontoDoPrzyjecia(const QString& tekst) {
    return tekst.trimmed().isEmpty() || SprawdzNumerKonta(TylkoCyfry(tekst));
}

} // namespace kw
