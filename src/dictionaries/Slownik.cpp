/*
 * Keeps a copy of the dictionary table's rows and the index of the current row. Each command runs
 * through wykonaj, which catches dbf::Error and reports it through Pytania. Commands read the rows
 * again before acting and again after writing. After that, the row just written becomes current,
 * found by its record number.
 */
#include "dictionaries/Slownik.h"

#include "dbf/Error.h"

#include <algorithm>

namespace kw {

// Members are set in declaration order, so tabela_ is open before wiersze_ reads its rows. An
// empty table starts with no current row.
Slownik::Slownik(const RodzajSlownika& rodzaj, const QString& folderDanych, Pytania& pytania)
    : pytania_(pytania), tabela_(rodzaj, folderDanych), wiersze_(tabela_.Wiersze()),
      biezacy_(wiersze_.empty() ? -1 : 0) {}

void Slownik::UstawBiezacy(int indeks) {
    // With 10 rows, 15 becomes 9 and -3 becomes 0. With no rows, the index is -1 whatever is
    // asked.
    biezacy_ = wiersze_.empty() ? -1 : std::clamp(indeks, 0, static_cast<int>(wiersze_.size()) - 1);
}

std::optional<WpisSlownika> Slownik::BiezacyWpis() const {
    if (biezacy_ < 0)
        return std::nullopt;
    return wiersze_[static_cast<size_t>(biezacy_)].wpis;
}

void Slownik::wykonaj(const std::function<void()>& krok) {
    try {
        krok();
    } catch (const dbf::Error& blad) {
        pytania_.Blad(blad);
    }
}

// Another user may have changed the table: the current row is found again by its number, and
// where it is gone, the row now in its place becomes current.
void Slownik::odswiez() {
    const int indeks = biezacy_;
    // With no current row, record number 0 is sought. std::max keeps the index at 0 or above, so
    // the clamp can make the first row current.
    const std::uint32_t numer = indeks < 0 ? 0 : wiersze_[static_cast<size_t>(indeks)].numer;
    wiersze_ = tabela_.Wiersze();
    UstawBiezacy(std::max(indeks, 0));
    przejdzDo(numer);
}

void Slownik::przejdzDo(std::uint32_t numer) {
    const auto it = std::find_if(wiersze_.begin(), wiersze_.end(),
                                 [numer](const WierszSlownika& w) { return w.numer == numer; });
    if (it != wiersze_.end())
        biezacy_ = static_cast<int>(it - wiersze_.begin());
}

void Slownik::edytuj(const Edytor& edytor, bool poprawa) {
    wykonaj([&] {
        odswiez();
        // Rekordy is tested after the refresh, so a table emptied meanwhile turns a correction
        // into an addition. A true Rekordy also means biezacy_ is at least 0, so BiezacyWpis has a
        // value.
        const bool wBiezacym = poprawa && Rekordy();
        const std::optional<WpisSlownika> wpis =
            edytor(wBiezacym ? *BiezacyWpis() : WpisSlownika{});
        if (!wpis)
            return;
        std::uint32_t numer = 0;
        if (wBiezacym) {
            numer = wiersze_[static_cast<size_t>(biezacy_)].numer;
            tabela_.Popraw(numer, *wpis);
        } else {
            numer = tabela_.Dopisz(*wpis);
        }
        odswiez();
        // Makes the row just written current, wherever the tag now places it in the refreshed
        // list.
        przejdzDo(numer);
    });
}

void Slownik::Nowy(const Edytor& edytor) {
    edytuj(edytor, false);
}

void Slownik::Popraw(const Edytor& edytor) {
    edytuj(edytor, true);
}

void Slownik::Usun() {
    wykonaj([&] {
        odswiez();
        if (!Rekordy() || !pytania_.Zapytaj(PytanieUsunieciaWpisu, TytulUsunieciaWpisu))
            return;
        tabela_.Usun(wiersze_[static_cast<size_t>(biezacy_)].numer);
        // The deleted row's number is no longer found. The row that took its index becomes
        // current, or the last row when the deleted one was last.
        odswiez();
    });
}

// Where the seek finds no key, the list goes to its end, as the table's cursor does.
bool Slownik::SzukajLitery(int kodKlawisza) {
    if (kodKlawisza < 'A' || kodKlawisza > 'Z')
        return false;
    wykonaj([&] {
        odswiez();
        const std::uint32_t numer = tabela_.Szukaj(QString(QChar(kodKlawisza)));
        // Record number 0 stands for no match. With no rows, the clamp leaves the index at -1.
        if (numer == 0)
            UstawBiezacy(static_cast<int>(wiersze_.size()) - 1);
        else
            przejdzDo(numer);
    });
    // Returns true for every letter, even when the seek ended in a reported table error.
    return true;
}

} // namespace kw
