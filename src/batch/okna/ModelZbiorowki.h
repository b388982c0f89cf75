#pragma once

#include "batch/RekordZbiorowki.h"

#include <QAbstractTableModel>
#include <vector>

namespace kw {

// The grid of the batch: Monitoruj, payee, address, amount, date and the two title lines.
class ModelZbiorowki : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Ustaw(std::vector<RekordZbiorowki> rekordy);
    const std::vector<RekordZbiorowki>& rekordy() const { return rekordy_; }
    static QStringList NazwyKolumn();

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

private:
    std::vector<RekordZbiorowki> rekordy_;
};

} // namespace kw
