/*
 * Copies rows from one open table to another as text, pairing columns either by name or by
 * position. The pairings are built by KolumnyWgNazw or KolumnyWgPozycji from the two schemas, then
 * PrzeniesWiersze walks the old table. It appends one row at a time and drops any row in which one
 * value is refused. The refused rows come back to the caller, who decides what to tell the user.
 */
#include "przelew/tabele/PrzeniesienieWierszy.h"

#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace kw {
namespace {

// Progress is reported on rows 0, 500, 1000 and so on, plus once at the end.
constexpr int WierszyNaKrok = 500;

bool takaSamaNazwa(const std::string& a, const std::string& b) {
    return dbf::Upper(a) == dbf::Upper(b);
}

// The first value of the row that its new column refuses; the row is then dropped.
std::optional<OdrzuconyWiersz> wypelnijWiersz(const dbf::Table& stary, dbf::Table& nowy,
                                              const ParyKolumn& kolumny) {
    // The first refused value ends the row; later columns are not tried.
    for (const auto& [doKolumny, zKolumny] : kolumny) {
        try {
            nowy.SetText(doKolumny, stary.GetText(zKolumny));
        } catch (const dbf::Error&) {
            // RecNo is the old table's record number; the value is reread through CzytajTekst,
            // which decodes it from Windows-1250.
            return OdrzuconyWiersz{stary.RecNo(), QString::fromStdString(doKolumny),
                                   CzytajTekst(stary, zKolumny)};
        }
    }
    return std::nullopt;
}

} // namespace

ParyKolumn KolumnyWgNazw(const dbf::Schema& nowy, const dbf::Schema& stary) {
    ParyKolumn pary;
    for (const dbf::Field& n : nowy) {
        // The first old column whose name matches case-blind is taken; new columns with no match
        // stay unpaired and keep the appended row's default.
        const auto s = std::find_if(stary.begin(), stary.end(), [&](const dbf::Field& f) {
            return takaSamaNazwa(f.name, n.name);
        });
        if (s != stary.end())
            pary.emplace_back(n.name, s->name);
    }
    return pary;
}

ParyKolumn KolumnyWgPozycji(const dbf::Schema& nowy, const dbf::Schema& stary, int odKolumny) {
    ParyKolumn pary;
    // Example: 10 new columns, 8 old and odKolumny 2 give the pairs for positions 2 to 7. A
    // negative odKolumny counts as 0.
    const std::size_t kolumn = std::min(nowy.size(), stary.size());
    for (std::size_t i = static_cast<std::size_t>(std::max(odKolumny, 0)); i < kolumn; ++i)
        pary.emplace_back(nowy[i].name, stary[i].name);
    return pary;
}

std::vector<OdrzuconyWiersz> PrzeniesWiersze(dbf::Table& stary, dbf::Table& nowy,
                                             const ParyKolumn& kolumny,
                                             const std::function<void(dbf::Table&)>& uzupelnij,
                                             Postep& postep) {
    std::vector<OdrzuconyWiersz> odrzucone;
    const QString opis =
        QStringLiteral("Przepisywanie %1")
            .arg(QFileInfo(QFile::decodeName(QByteArray::fromStdString(nowy.Path()))).fileName());
    const int razem = static_cast<int>(stary.GetRecCount());
    int wiersz = 0;
    for (stary.First(); !stary.Eof(); stary.Next(), ++wiersz) {
        if (wiersz % WierszyNaKrok == 0)
            postep.Krok(opis, wiersz, razem);
        nowy.Append();
        if (auto odrzucony = wypelnijWiersz(stary, nowy, kolumny)) {
            // Cancel discards the half-filled appended row, so a refused row leaves no trace in
            // the new table.
            nowy.Cancel();
            odrzucone.push_back(std::move(*odrzucony));
            continue;
        }
        if (uzupelnij)
            uzupelnij(nowy);
        nowy.Post();
    }
    // One commit after the whole pass; a dbf::Error thrown earlier leaves nothing committed here.
    nowy.Commit();
    postep.Krok(opis, razem, razem);
    return odrzucone;
}

} // namespace kw
