#pragma once

#include "dictionaries/TabelaSlownika.h"
#include "platform/Pytania.h"

#include <functional>
#include <optional>

namespace kw {

// What a dictionary window does, without the window: the rows it lists, the current one, and
// its commands. A table error is reported through Pytania and ends the command.
class Slownik {
public:
    // The entry editor: the entry as the user left it, or nothing when cancelled.
    using Edytor = std::function<std::optional<WpisSlownika>(const WpisSlownika&)>;

    // Opens the dictionary's table on its first row. Throws kw::dbf::Error.
    Slownik(const RodzajSlownika& rodzaj, const QString& folderDanych, Pytania& pytania);

    const std::vector<WierszSlownika>& Wiersze() const { return wiersze_; }
    bool Rekordy() const { return !wiersze_.empty(); }
    int Biezacy() const { return biezacy_; } // -1 when the dictionary is empty
    void UstawBiezacy(int indeks);
    std::optional<WpisSlownika> BiezacyWpis() const;

    // "Nowy" adds an entry; "Popraw" corrects the current one (adds when there is none).
    void Nowy(const Edytor& edytor);
    void Popraw(const Edytor& edytor);
    // "Usuń" asks first.
    void Usun();
    // A letter key (codes 65 to 90, "A" to "Z") seeks that capital letter in the tag; false for
    // any other key.
    bool SzukajLitery(int kodKlawisza);

private:
    void edytuj(const Edytor& edytor, bool poprawa);
    void wykonaj(const std::function<void()>& krok);
    void odswiez();
    void przejdzDo(std::uint32_t numer);

    Pytania& pytania_;
    TabelaSlownika tabela_;
    std::vector<WierszSlownika> wiersze_;
    int biezacy_ = -1;
};

inline const QString PytanieUsunieciaWpisu = QStringLiteral("Czy chcesz usunąć zaznaczony wpis");
inline const QString TytulUsunieciaWpisu = QStringLiteral("Kasowanie wpisu");

} // namespace kw
