#include "contractors/okna/ModelKontrahentow.h"

#include "przelew/tabele/TabelaQt.h"

#include <algorithm>

namespace kw {
namespace {

struct Kolumna {
    const char* pole;
    const char* tytul;
    int szerokosc; // characters; 0 = as wide as the column
};

const Kolumna kKolumny[] = {
    {"NAZWA1", "Nazwa", 30}, {"NAZWA2", " ", 25},      {"ADRES", "Adres", 22},
    {"INFO", "Uwagi", 0},    {"KONTO1", "Konto I", 0}, {"KONTO2", "Konto II", 0},
    {"NIP", "NIP", 0},
};
constexpr int kIleKolumn = static_cast<int>(std::size(kKolumny));
constexpr int kSzerokoscInnych = 16;

} // namespace

ModelKontrahentow::ModelKontrahentow(dbf::Table& tabela, QObject* parent)
    : QAbstractTableModel(parent), tabela_(tabela) {}

const QStringList& ModelKontrahentow::Kolumny() {
    static const QStringList nazwy = [] {
        QStringList n;
        for (const Kolumna& k : kKolumny)
            n << QString::fromLatin1(k.pole);
        return n;
    }();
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
    const std::uint32_t biezacy = tabela_.RecNo();
    tabela_.Refresh();
    for (tabela_.First(); !tabela_.Eof() && tabela_.RecNo() != 0; tabela_.Next()) {
        rekordy_.push_back(tabela_.RecNo());
        for (const Kolumna& k : kKolumny)
            teksty_.push_back(CzytajTekst(tabela_, k.pole));
    }
    if (biezacy != 0 && Wiersz(biezacy) >= 0)
        tabela_.Go(biezacy);
    else
        tabela_.First();
    endResetModel();
}

int ModelKontrahentow::Wiersz(std::uint32_t recNo) const {
    const auto it = std::find(rekordy_.begin(), rekordy_.end(), recNo);
    return it == rekordy_.end() ? -1 : static_cast<int>(it - rekordy_.begin());
}

std::uint32_t ModelKontrahentow::RecNo(int wiersz) const {
    return wiersz >= 0 && wiersz < static_cast<int>(rekordy_.size()) ? rekordy_[wiersz] : 0;
}

int ModelKontrahentow::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rekordy_.size());
}

int ModelKontrahentow::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kIleKolumn;
}

QVariant ModelKontrahentow::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return teksty_[static_cast<size_t>(index.row()) * kIleKolumn +
                   static_cast<size_t>(index.column())];
}

QVariant ModelKontrahentow::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kIleKolumn)
        return {};
    return QString::fromUtf8(kKolumny[section].tytul);
}

} // namespace kw
