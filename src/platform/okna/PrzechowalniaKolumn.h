#pragma once

#include <QString>
#include <QStringList>

class QHeaderView;

namespace kw {

// Keeps the order and widths of a grid's columns in a section of CONFIG.INI ("Kolumny
// Kontrah", ...): keys are the column's name followed by ".Index" and ".DisplayWidth".
// `nazwyKolumn` names the header's logical sections in order.
class PrzechowalniaKolumn {
public:
    PrzechowalniaKolumn(QString sciezkaIni, QString sekcja, QStringList nazwyKolumn);

    bool Zapisz(const QHeaderView& naglowek) const;
    // Values that do not fit the grid are left out.
    void Przywroc(QHeaderView& naglowek) const;

private:
    QString sciezkaIni_;
    QString sekcja_;
    QStringList nazwy_;
};

} // namespace kw
