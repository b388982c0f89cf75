#pragma once

#include "dictionaries/Slownik.h"

#include <QAbstractTableModel>
#include <vector>

namespace kw {

// A column of a dictionary list: which of the entry's two values it shows, under which title,
// how many characters wide.
struct KolumnaSlownika {
    int pole; // 0 or 1, as in RodzajSlownika::pola
    QString tytul;
    int szerokosc;
};

// The rows of a dictionary for its read-only grid.
class ModelSlownika : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelSlownika(const Slownik& slownik, std::vector<KolumnaSlownika> kolumny,
                  QObject* parent = nullptr);

    const std::vector<KolumnaSlownika>& Kolumny() const { return kolumny_; }
    // The dictionary's rows changed: the grid reads them again.
    void Przeladuj();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Slownik& slownik_;
    std::vector<KolumnaSlownika> kolumny_;
};

} // namespace kw
