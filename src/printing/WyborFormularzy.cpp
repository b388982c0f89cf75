/*
 * Filters a template's lines one at a time so that only the chosen forms are drawn. The code
 * expects this order: upper-left form, EOK, upper-right form, EOF, then the lower pair laid out
 * the same way. Skipping to a marker drops a pair or a form, and jumping to the end drops
 * everything after the kept one. The two flags record that a one-time skip was done, so each
 * object serves one pass over one template.
 */
#include "printing/WyborFormularzy.h"

#include "printing/PolaWzoru.h"

#include <algorithm>

namespace kw {

namespace {

const QString EOK = QStringLiteral("EOK");
const QString EOF_ = QStringLiteral("EOF");

// Ends the walk: with `i` at the size, the caller draws nothing further.
bool PominDoKonca(const QStringList& linie, qsizetype& i) {
    i = linie.size();
    return false;
}

// Drops the current line and the following ones up to and including the next `kod` line.
bool PominZa(const QString& kod, const QStringList& linie, qsizetype& i) {
    qsizetype j = i + 1;
    while (j < linie.size() && KodKomendy(linie.at(j)) != kod)
        ++j;
    i = std::min(j, linie.size());
    return false;
}

} // namespace

WyborFormularzy::WyborFormularzy(const Ustawienia& u)
    : wlaczony_(u.DrukujTylkoDwie), gorne_(u.DrukujTylkoGorne), jeden_(u.DrukujTylkoJeden),
      lewy_(u.DrukujTylkoLewy) {}

bool WyborFormularzy::Zostaw(const QStringList& linie, qsizetype& i) {
    if (!wlaczony_)
        return true;
    return gorne_ ? WybierzGorne(linie, i) : WybierzDolne(linie, i);
}

bool WyborFormularzy::WybierzJedenZPary(const QStringList& linie, qsizetype& i, bool zostaw) {
    if (!jeden_)
        return zostaw;
    if (lewy_)
        return zostaw && KodKomendy(linie.at(i)) == EOK ? PominDoKonca(linie, i) : zostaw;
    if (pominietoEOK_)
        return zostaw;
    // The flag is set before skipping, so the skip past EOK for the right form happens once. In
    // lower mode the skip starts from the EOF line and reaches the second EOK.
    pominietoEOK_ = true;
    return PominZa(EOK, linie, i);
}

bool WyborFormularzy::WybierzGorne(const QStringList& linie, qsizetype& i) {
    const bool zostaw = WybierzJedenZPary(linie, i, true);
    return zostaw && KodKomendy(linie.at(i)) == EOF_ ? PominDoKonca(linie, i) : zostaw;
}

bool WyborFormularzy::WybierzDolne(const QStringList& linie, qsizetype& i) {
    bool zostaw = true;
    if (!pominietoEOF_) {
        pominietoEOF_ = true;
        zostaw = PominZa(EOF_, linie, i);
    }
    return WybierzJedenZPary(linie, i, zostaw);
}

} // namespace kw
