#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace kw {

// Keeps a window's position and size in a section of CONFIG.INI between runs.
class PrzechowalniaOkna {
public:
    PrzechowalniaOkna(QString sciezkaIni, QString sekcja);

    bool Zapisz(const QWidget& okno) const;
    // Leaves the window as it is when nothing usable is stored.
    void Przywroc(QWidget& okno) const;

private:
    QString sciezkaIni_;
    QString sekcja_;
};

// A stored placement is used only when it has a sane size and enough of it lies on a screen.
bool PolozenieDoPrzyjecia(const QRect& polozenie, const QList<QRect>& ekrany);

} // namespace kw
