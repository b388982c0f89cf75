/*
 * A read-only Qt table model over a vector of batch records. Ustaw swaps in a new vector inside a
 * model reset, so views reload every row. Kolumny gives each column's field name and header, and
 * the unnamed enum indexes it in the same order. data turns each cell into display text through
 * tekst and into alignment through wyrownanie.
 */
#include "batch/okna/ModelZbiorowki.h"

#include <QDate>
#include <array>

namespace kw {
namespace {

struct Kolumna {
    const char* nazwa;
    const char* naglowek;
};

// The order here must match the enum below, because tekst and wyrownanie switch on the column
// number.
constexpr std::array<Kolumna, 7> Kolumny{{
    {"Monitoruj", "Monitoruj"},
    {"NAZWAW1", "Nazwa wierzyciela"},
    {"ADRESW", "Adres"},
    {"KWOTA", "Kwota"},
    {"DATAP", "Data"},
    {"TYTULEM1", "Tytułem I"},
    {"TYTULEM2", "Tytułem II"},
}};

enum { Monitoruj, Nazwa, Adres, KwotaKol, Data, Tytul1, Tytul2 };

QString tekst(const RekordZbiorowki& r, int kolumna) {
    switch (kolumna) {
    case Monitoruj:
        // Only an exact lower-case "zb" shows TAK; "ZB" and any other code show NIE.
        return r.RODZAJ == QLatin1String("zb") ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case Nazwa:
        return r.NAZWAW1;
    case Adres:
        return r.ADRESW;
    case KwotaKol:
        return r.KWOTA.Sformatowana();
    case Data:
        // A blank or unparsable DATAP gives an invalid QDate, which prints as an empty cell.
        return QDate::fromString(r.DATAP, QStringLiteral("yyyyMMdd"))
            .toString(QStringLiteral("dd.MM.yyyy"));
    case Tytul1:
        return r.TYTULEM1;
    // Covers Tytul2 and any column number past the table.
    default:
        return r.TYTULEM2;
    }
}

Qt::Alignment wyrownanie(int kolumna) {
    if (kolumna == Monitoruj)
        return Qt::AlignCenter;
    if (kolumna == KwotaKol || kolumna == Data)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void ModelZbiorowki::Ustaw(std::vector<RekordZbiorowki> rekordy) {
    beginResetModel();
    rekordy_ = std::move(rekordy);
    endResetModel();
}

QStringList ModelZbiorowki::NazwyKolumn() {
    QStringList n;
    for (const Kolumna& k : Kolumny)
        n << QString::fromLatin1(k.nazwa);
    return n;
}

int ModelZbiorowki::rowCount(const QModelIndex& rodzic) const {
    // The table is flat: any valid parent has no children.
    return rodzic.isValid() ? 0 : static_cast<int>(rekordy_.size());
}

int ModelZbiorowki::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(Kolumny.size());
}

QVariant ModelZbiorowki::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid())
        return {};
    if (rola == Qt::DisplayRole)
        return tekst(rekordy_[static_cast<size_t>(indeks.row())], indeks.column());
    if (rola == Qt::TextAlignmentRole)
        return QVariant::fromValue(wyrownanie(indeks.column()));
    return {};
}

QVariant ModelZbiorowki::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 ||
        sekcja >= static_cast<int>(Kolumny.size()))
        return {};
    // Headers are decoded as UTF-8 for their Polish letters, while the ASCII field names go
    // through Latin-1 in NazwyKolumn.
    return QString::fromUtf8(Kolumny[static_cast<size_t>(sekcja)].naglowek);
}

} // namespace kw
