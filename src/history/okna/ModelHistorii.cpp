/*
 * Presents the history table to a Qt grid. Grid rows map to positions in the table's order,
 * skipping positions the filter hides; these are found lazily in blocks of 256 as rows are
 * reached, kept in a pending list, and later moved into the sorted hidden list by a queued call
 * that removes their rows from the grid. Row texts are read through a separate reader table and
 * cached by position. Odswiez rebuilds all of this from the table; Zamknij empties the model and
 * closes the reader.
 */
#include "history/okna/ModelHistorii.h"

#include "platform/okna/NazwyKolumn.h"
#include "przelew/Srodowisko.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Kwota.h"

#include <QDate>
#include <algorithm>

namespace kw {
namespace {

enum class Rodzaj { Tekst, Data, Kwota };

struct Kolumna {
    const char* pole;
    const char* tytul;
    int szerokosc; // characters
    Rodzaj rodzaj = Rodzaj::Tekst;
    Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
};

constexpr Qt::Alignment Srodek = Qt::AlignCenter;
constexpr Qt::Alignment Prawo = Qt::AlignRight | Qt::AlignVCenter;

// This order is the grid's column order and the order of each row's texts; data, headers,
// alignment and widths all index this array.
const Kolumna kKolumny[] = {
    {"RODZAJ", "KF", 3},
    {"DATA", "Data", 12, Rodzaj::Data, Srodek},
    {"NAZWAD1", "Nazwa dłużnika", 25},
    {"NAZWAW1", "Nazwa wierzyciela", 27},
    {"KWOTA", "Kwota", 13, Rodzaj::Kwota, Prawo},
    {"WALUTA", "W", 4, Rodzaj::Tekst, Srodek},
    {"DATAP", "Data na przel.", 14, Rodzaj::Data, Srodek},
    {"TYTULEM1", "Tytułem", 40},
    {"TYTULEM2", "Tytułem", 40},
    {"TYP_IDENTD", "T", 2},
    {"IDENTYFIKD", "Identyfikator", 14},
    {"TYP_WPLATY", "Typ wpłaty", 10},
    {"NRDEKLARA", "Nr dekl.", 8},
    {"OKRES", "Okres", 8},
    {"SYMB_FORM", "Symb. form.", 11},
    {"IDENT_ZOBO", "Ident. zobow.", 21},
    {"NR_DECYZJI", "Nr decyzji", 15},
    {"DEKLARACJA", "Deklaracja", 10},
    {"NIPD", "NIPD", 13},
    {"ADRESD", "Adres dłużnika", 40},
    {"ADRESW", "Adres wierzyciela", 40},
};
constexpr int kIleKolumn = static_cast<int>(std::size(kKolumny));
// Rows looked at together when the grid first reaches one of them.
constexpr std::uint32_t kBlok = 256;
// Texts kept for painting; a long scroll starts the cache afresh.
constexpr qsizetype kNajwiecejTekstow = 8192;

// Dates show in the program's format; amounts are stored with four decimal places and come back as
// ten-thousandths before formatting.
QString tekstPola(const dbf::Table& t, const Kolumna& k) {
    switch (k.rodzaj) {
    case Rodzaj::Data:
        return CzytajDate(t, k.pole).toString(FormatDaty);
    case Rodzaj::Kwota:
        return Kwota::zDziesieciotysiecznych(t.GetScaled(k.pole, 4)).Sformatowana();
    case Rodzaj::Tekst:
        break;
    }
    return CzytajTekst(t, k.pole);
}

} // namespace

ModelHistorii::ModelHistorii(dbf::Table& historia, QObject* parent)
    : QAbstractTableModel(parent), tabela_(historia) {}

const QStringList& ModelHistorii::Kolumny() {
    static const QStringList nazwy = NazwyKolumn(kKolumny);
    return nazwy;
}

int ModelHistorii::SzerokoscZnakow(int kolumna) {
    return kKolumny[kolumna].szerokosc;
}

void ModelHistorii::Odswiez() {
    beginResetModel();
    ukryte_.clear();
    znalezioneUkryte_.clear();
    teksty_.clear();
    // Texts for painting are read through the reader, not through the window's table.
    OtworzCzytnik(czytnik_, tabela_);
    tabela_.Refresh();
    pozycji_ = tabela_.OrderSize();
    // One flag per block, rounded up: 600 positions give 3 blocks.
    zbadaneBloki_.assign((pozycji_ + kBlok - 1) / kBlok, false);
    // A filter usually leaves few rows: they are counted now, through the index where it helps.
    if (!tabela_.Filter().empty())
        zbadajWszystkie();
    endResetModel();
}

void ModelHistorii::Zamknij() {
    beginResetModel();
    pozycji_ = 0;
    ukryte_.clear();
    znalezioneUkryte_.clear();
    zbadaneBloki_.clear();
    teksty_.clear();
    czytnik_.Close();
    endResetModel();
}

// Positions are visited in ascending order, so the hidden list comes out sorted as the binary
// searches need; every block is then marked as examined.
void ModelHistorii::zbadajWszystkie() {
    for (std::uint32_t p = 0; p < pozycji_; ++p)
        if (!tabela_.VisibleAt(p))
            ukryte_.push_back(p);
    zbadaneBloki_.assign(zbadaneBloki_.size(), true);
}

// A position counts as hidden whether it has already left the grid or still waits in the pending
// list.
bool ModelHistorii::ukryta(std::uint32_t p) const {
    return std::binary_search(znalezioneUkryte_.begin(), znalezioneUkryte_.end(), p) ||
           std::binary_search(ukryte_.begin(), ukryte_.end(), p);
}

// The row-th visible position: each hidden position h[i] has h[i] - i visible ones before it.
std::uint32_t ModelHistorii::pozycja(int w) const {
    // Example: with 2 and 5 hidden, for row 3, 2-0 ≤ 3 but 5-1 > 3, so low is 1 and the position
    // is 4. Only removed positions count, since pending ones are still rows of the grid.
    const auto wiersz = static_cast<std::int64_t>(w);
    size_t low = 0, high = ukryte_.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (static_cast<std::int64_t>(ukryte_[mid]) - static_cast<std::int64_t>(mid) <= wiersz)
            low = mid + 1;
        else
            high = mid;
    }
    return static_cast<std::uint32_t>(wiersz + static_cast<std::int64_t>(low));
}

int ModelHistorii::wiersz(std::uint32_t p) const {
    // Example: with 2 and 5 hidden, position 6 has two hidden ones before it and is row 4.
    const auto przed = std::lower_bound(ukryte_.begin(), ukryte_.end(), p) - ukryte_.begin();
    return static_cast<int>(p - przed);
}

int ModelHistorii::rowCount(const QModelIndex& parent) const {
    // Only positions already removed shorten the count; pending ones remain as rows that paint
    // blank until the queued removal.
    return parent.isValid() ? 0 : static_cast<int>(pozycji_ - ukryte_.size());
}

int ModelHistorii::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kIleKolumn;
}

int ModelHistorii::WierszBiezacego() const {
    const std::int64_t p = tabela_.Position();
    // A position outside the order read at the last refresh gives -1.
    if (p < 0 || p >= pozycji_)
        return -1;
    // Examining the block first makes sure its hidden positions are scheduled to leave the grid.
    zbadajBlok(static_cast<std::uint32_t>(p));
    return wiersz(static_cast<std::uint32_t>(p));
}

std::uint32_t ModelHistorii::RecNo(int w) const {
    if (w < 0 || w >= rowCount())
        return 0;
    const std::uint32_t p = pozycja(w);
    zbadajBlok(p);
    // A position found hidden but not yet removed offers no record number, so 0.
    return ukryta(p) ? 0 : tabela_.RecNoAt(p);
}

void ModelHistorii::zbadajBlok(std::uint32_t p) const {
    const std::uint32_t blok = p / kBlok;
    // Positions past the last block, and blocks already examined, cost nothing.
    if (blok >= zbadaneBloki_.size() || zbadaneBloki_[blok])
        return;
    zbadaneBloki_[blok] = true;
    const size_t przed = znalezioneUkryte_.size();
    // The last block may be short: it stops at the number of positions.
    const std::uint32_t koniec = std::min(pozycji_, (blok + 1) * kBlok);
    for (std::uint32_t q = blok * kBlok; q < koniec; ++q)
        if (!tabela_.VisibleAt(q))
            znalezioneUkryte_.push_back(q);
    if (znalezioneUkryte_.size() == przed)
        return;
    // Kept sorted so that the binary search in ukryta works.
    std::sort(znalezioneUkryte_.begin(), znalezioneUkryte_.end());
    // Rows may leave the grid only outside painting.
    if (przed == 0)
        QMetaObject::invokeMethod(const_cast<ModelHistorii*>(this),
                                  &ModelHistorii::usunZnalezioneUkryte, Qt::QueuedConnection);
}

// Runs of hidden positions leave the grid from the last one, so that the rows of the earlier
// runs stay where they were computed.
void ModelHistorii::usunZnalezioneUkryte() {
    // The swap empties the pending list first, so blocks examined while rows are being removed
    // start a new batch with its own queued call.
    std::vector<std::uint32_t> nowe;
    nowe.swap(znalezioneUkryte_);
    size_t koniec = nowe.size();
    while (koniec > 0) {
        size_t poczatek = koniec - 1;
        // Extends the run backwards while positions are consecutive; e.g. 7, 8 and 9 form one run
        // of three rows.
        while (poczatek > 0 && nowe[poczatek - 1] + 1 == nowe[poczatek])
            --poczatek;
        // The row is computed before the run joins the hidden list, so it is the run's first row
        // as the grid still shows it.
        const int pierwszy = wiersz(nowe[poczatek]);
        beginRemoveRows({}, pierwszy, pierwszy + static_cast<int>(koniec - poczatek) - 1);
        const auto miejsce = std::lower_bound(ukryte_.begin(), ukryte_.end(), nowe[poczatek]);
        ukryte_.insert(miejsce, nowe.begin() + static_cast<std::ptrdiff_t>(poczatek),
                       nowe.begin() + static_cast<std::ptrdiff_t>(koniec));
        endRemoveRows();
        koniec = poczatek;
    }
}

const QStringList& ModelHistorii::teksty(std::uint32_t p) const {
    auto it = teksty_.find(p);
    if (it != teksty_.end())
        return *it;
    // A full cache is emptied whole rather than trimmed.
    if (teksty_.size() >= kNajwiecejTekstow)
        teksty_.clear();
    QStringList wiersz;
    try {
        czytnik_.Go(tabela_.RecNoAt(p));
        for (const Kolumna& k : kKolumny)
            wiersz << tekstPola(czytnik_, k);
    } catch (const dbf::Error&) {
        // A row another user cut off since the order was read shows empty until the next refresh.
    }
    // A failed read is cached as well, with the columns past the failure empty, so the row is not
    // read again on every paint.
    return *teksty_.insert(p, wiersz);
}

QStringList ModelHistorii::TekstyWiersza(int w) const {
    const std::uint32_t recNo = RecNo(w);
    // A row still waiting for removal gives an empty list.
    return recNo == 0 ? QStringList() : teksty(pozycja(w));
}

QVariant ModelHistorii::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(kKolumny[index.column()].wyrownanie);
    if (role != Qt::DisplayRole)
        return {};
    const std::uint32_t p = pozycja(index.row());
    zbadajBlok(p);
    // A hidden row not yet removed paints blank.
    if (ukryta(p))
        return {};
    return teksty(p).value(index.column());
}

QVariant ModelHistorii::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kIleKolumn)
        return {};
    // The titles are UTF-8 literals, so their Polish letters show correctly.
    return QString::fromUtf8(kKolumny[section].tytul);
}

} // namespace kw
