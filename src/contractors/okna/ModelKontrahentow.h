#pragma once

#include "dbf/Table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>

namespace kw {

// The register's grid: the visible rows of the table in its order and filter. The texts of a
// row are read when the grid shows it, through a handle of the model's own, so that painting
// never moves the table's cursor (a search may be under way between two paints).
class ModelKontrahentow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelKontrahentow(dbf::Table& tabela, QObject* parent = nullptr);

    // The columns shown, in order, and their widths in characters.
    static const QStringList& Kolumny();
    static int SzerokoscZnakow(int kolumna);

    // Reads the rows again; the table's cursor stays where it was.
    void Odswiez();
    // Lets the table go: the grid shows no rows.
    void Zamknij();
    // The grid row of a record, -1 when it is not shown.
    int Wiersz(std::uint32_t recNo) const;
    std::uint32_t RecNo(int wiersz) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QStringList& teksty(std::uint32_t recNo) const;

    dbf::Table& tabela_;
    mutable dbf::Table czytnik_;
    std::vector<std::uint32_t> rekordy_;
    mutable QHash<std::uint32_t, QStringList> teksty_;
};

} // namespace kw
