/*
 * Serves the register's grid from the table. Odswiez collects the record numbers of all visible
 * rows in the table's order, and grid rows are positions in that list. A row's texts are read only
 * when first shown, through a second handle, and are cached by record number. Zamknij clears the
 * list and the cache and closes the second handle.
 */
#include "contractors/okna/ModelKontrahentow.h"

#include "platform/okna/NazwyKolumn.h"
#include "przelew/tabele/TabelaQt.h"

#include <algorithm>

namespace kw {
namespace {

struct Kolumna {
    const char* pole;
    const char* tytul;
    int szerokosc; // characters; 0 = as wide as the column
};

// This order is both the grid's column order and the order of each cached row's texts.
const Kolumna kKolumny[] = {
    {"NAZWA1", "Nazwa", 30}, {"NAZWA2", " ", 25},      {"ADRES", "Adres", 22},
    {"INFO", "Uwagi", 0},    {"KONTO1", "Konto I", 0}, {"KONTO2", "Konto II", 0},
    {"NIP", "NIP", 0},
};
constexpr int kIleKolumn = static_cast<int>(std::size(kKolumny));
// Width in characters given to columns that have 0 in the list.
constexpr int kSzerokoscInnych = 16;

} // namespace

ModelKontrahentow::ModelKontrahentow(dbf::Table& tabela, QObject* parent)
    : QAbstractTableModel(parent), tabela_(tabela) {}

const QStringList& ModelKontrahentow::Kolumny() {
    static const QStringList nazwy = NazwyKolumn(kKolumny);
    return nazwy;
}

int ModelKontrahentow::SzerokoscZnakow(int kolumna) {
    const Kolumna& k = kKolumny[kolumna];
    return k.szerokosc > 0 ? k.szerokosc : kSzerokoscInnych;
}

void ModelKontrahentow::Odswiez() {
    beginResetModel();
    rekordy_.clear();
    teksty_.clear();
    // Reopens the model's own reading handle before the cache starts filling again.
    OtworzCzytnik(czytnik_, tabela_);
    // Taken before the walk below, which leaves the cursor past the last row.
    const std::uint32_t biezacy = tabela_.RecNo();
    tabela_.Refresh();
    // A record number of 0 also ends the walk.
    for (tabela_.First(); !tabela_.Eof() && tabela_.RecNo() != 0; tabela_.Next())
        rekordy_.push_back(tabela_.RecNo());
    // Goes back to the earlier row only while it is still visible; otherwise the first row becomes
    // current.
    if (biezacy != 0 && Wiersz(biezacy) >= 0)
        tabela_.Go(biezacy);
    else
        tabela_.First();
    endResetModel();
}

void ModelKontrahentow::Zamknij() {
    beginResetModel();
    rekordy_.clear();
    teksty_.clear();
    czytnik_.Close();
    endResetModel();
}

int ModelKontrahentow::Wiersz(std::uint32_t recNo) const {
    // Linear search, so its cost grows with the number of rows shown.
    const auto it = std::find(rekordy_.begin(), rekordy_.end(), recNo);
    return it == rekordy_.end() ? -1 : static_cast<int>(it - rekordy_.begin());
}

std::uint32_t ModelKontrahentow::RecNo(int wiersz) const {
    // Rows outside the list give 0.
    return wiersz >= 0 && wiersz < static_cast<int>(rekordy_.size()) ? rekordy_[wiersz] : 0;
}

int ModelKontrahentow::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rekordy_.size());
}

int ModelKontrahentow::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kIleKolumn;
}

const QStringList& ModelKontrahentow::teksty(std::uint32_t recNo) const {
    auto it = teksty_.find(recNo);
    if (it != teksty_.end())
        return *it;
    QStringList wiersz;
    try {
        // Moves only the reading handle, never the table's cursor.
        czytnik_.Go(recNo);
        for (const Kolumna& k : kKolumny)
            wiersz << CzytajTekst(czytnik_, k.pole);
    } catch (const dbf::Error&) {
        // A row another user cut off since the list was read shows empty until the next refresh.
    }
    // Cached even when empty, so a row that failed to read is not retried until the next Odswiez.
    return *teksty_.insert(recNo, wiersz);
}

QVariant ModelKontrahentow::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // A column beyond a row's texts, as with a row read empty, gives an empty text.
    return teksty(RecNo(index.row())).value(index.column());
}

QVariant ModelKontrahentow::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kIleKolumn)
        return {};
    return QString::fromUtf8(kKolumny[section].tytul);
}

} // namespace kw
