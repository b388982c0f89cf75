/*
 * Exposes a dictionary's rows as a flat, read-only table model. It keeps only a reference to the
 * Slownik and the column list. Every row count and cell is read from Wiersze() at the moment the
 * view asks, and Przeladuj's reset makes the view ask again.
 */
#include "dictionaries/okna/ModelSlownika.h"

namespace kw {

ModelSlownika::ModelSlownika(const Slownik& slownik, std::vector<KolumnaSlownika> kolumny,
                             QObject* parent)
    : QAbstractTableModel(parent), slownik_(slownik), kolumny_(std::move(kolumny)) {}

void ModelSlownika::Przeladuj() {
    beginResetModel();
    endResetModel();
}

int ModelSlownika::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(slownik_.Wiersze().size());
}

int ModelSlownika::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kolumny_.size());
}

QVariant ModelSlownika::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const WpisSlownika& wpis = slownik_.Wiersze().at(static_cast<size_t>(index.row())).wpis;
    // A column whose field is 0 shows the first value; any other field value shows the second.
    return kolumny_.at(static_cast<size_t>(index.column())).pole == 0 ? wpis.pierwsze : wpis.drugie;
}

QVariant ModelSlownika::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return kolumny_.at(static_cast<size_t>(section)).tytul;
}

} // namespace kw
