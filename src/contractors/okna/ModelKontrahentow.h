#pragma once

#include "dbf/Table.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace kw {

// The register's grid: the visible rows of the table in its order and filter, read at once
// so that painting and scrolling never move the table's cursor.
class ModelKontrahentow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelKontrahentow(dbf::Table& tabela, QObject* parent = nullptr);

    // The columns shown, in order, and their widths in characters.
    static const QStringList& Kolumny();
    static int SzerokoscZnakow(int kolumna);

    // Reads the rows again; the table's cursor stays where it was.
    void Odswiez();
    // The grid row of a record, -1 when it is not shown.
    int Wiersz(std::uint32_t recNo) const;
    std::uint32_t RecNo(int wiersz) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    dbf::Table& tabela_;
    std::vector<std::uint32_t> rekordy_;
    std::vector<QString> teksty_; // row by row, Kolumny().size() a row
};

} // namespace kw
