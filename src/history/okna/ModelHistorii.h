#pragma once

#include "dbf/Table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>

namespace kw {

// The history's grid over positions of the table's active order: a row is read only when the
// grid shows it, so that a history of a million records opens and changes its order at once.
// Hidden rows (deleted, or outside the filter) are found block by block as the grid reaches
// them and then leave the grid; under a filter they are all found when the rows are read.
// Texts are read through a handle of the model's own, so painting never moves the cursor.
class ModelHistorii : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelHistorii(dbf::Table& historia, QObject* parent = nullptr);

    // The columns shown, in order: their fields and widths in characters.
    static const QStringList& Kolumny();
    static int SzerokoscZnakow(int kolumna);

    // Reads the order again (after a change of order, filter or rows).
    void Odswiez();
    // Lets the table go: the grid shows no rows.
    void Zamknij();
    // The grid row of the table's current record, -1 when there is none.
    int WierszBiezacego() const;
    // The record number of a grid row, 0 when there is none.
    std::uint32_t RecNo(int wiersz) const;
    // The texts of a row as the grid shows them.
    QStringList TekstyWiersza(int wiersz) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::uint32_t pozycja(int wiersz) const;
    int wiersz(std::uint32_t pozycja) const;
    bool ukryta(std::uint32_t pozycja) const;
    void zbadajBlok(std::uint32_t pozycja) const;
    void zbadajWszystkie();
    void usunZnalezioneUkryte();
    const QStringList& teksty(std::uint32_t pozycja) const;

    dbf::Table& tabela_;
    mutable dbf::Table czytnik_;
    std::uint32_t pozycji_ = 0;
    std::vector<std::uint32_t> ukryte_;                   // sorted; their rows have left the grid
    mutable std::vector<std::uint32_t> znalezioneUkryte_; // found, still to leave the grid
    mutable std::vector<bool> zbadaneBloki_;
    mutable QHash<std::uint32_t, QStringList> teksty_;
};

} // namespace kw
