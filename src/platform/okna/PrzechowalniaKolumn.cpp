/*
 * Saves and restores a header's column order and widths as INI keys named after the given column
 * names. Names are matched to logical sections by position, covering as many as both the header
 * and the list have. Restoring sets the widths first, then moves sections to their stored visual
 * places in ascending order.
 */
#include "platform/okna/PrzechowalniaKolumn.h"

#include "platform/IniFile.h"

#include <QHeaderView>
#include <algorithm>
#include <vector>

namespace kw {
namespace {

// On restore, stored widths above this, or of zero and below, are ignored.
constexpr int kNajszerszaKolumna = 10000;

QString kluczKolejnosci(const QString& nazwa) {
    return nazwa + QStringLiteral(".Index");
}

QString kluczSzerokosci(const QString& nazwa) {
    return nazwa + QStringLiteral(".DisplayWidth");
}

struct Kolumna {
    int logiczna;
    int miejsce;
};

} // namespace

PrzechowalniaKolumn::PrzechowalniaKolumn(QString sciezkaIni, QString sekcja,
                                         QStringList nazwyKolumn)
    : sciezkaIni_(std::move(sciezkaIni)), sekcja_(std::move(sekcja)),
      nazwy_(std::move(nazwyKolumn)) {}

bool PrzechowalniaKolumn::Zapisz(const QHeaderView& naglowek) const {
    QList<QPair<QString, QString>> klucze;
    const int ile = std::min<int>(naglowek.count(), nazwy_.size());
    for (int i = 0; i < ile; ++i) {
        // visualIndex is where logical section i now sits on screen, so a moved column keeps its
        // place.
        klucze.append({kluczKolejnosci(nazwy_[i]), QString::number(naglowek.visualIndex(i))});
        klucze.append({kluczSzerokosci(nazwy_[i]), QString::number(naglowek.sectionSize(i))});
    }
    return ZapiszKlucze(sciezkaIni_, sekcja_, klucze);
}

void PrzechowalniaKolumn::Przywroc(QHeaderView& naglowek) const {
    const IniFile ini = IniFile::Wczytaj(sciezkaIni_);
    const int ile = std::min<int>(naglowek.count(), nazwy_.size());
    std::vector<Kolumna> kolejnosc;
    for (int i = 0; i < ile; ++i) {
        // The default -1 makes a missing key fail the check below, the same as a bad value.
        const int szerokosc = ini.CzytajLiczbe(sekcja_, kluczSzerokosci(nazwy_[i]), -1);
        if (szerokosc > 0 && szerokosc <= kNajszerszaKolumna)
            naglowek.resizeSection(i, szerokosc);
        const int miejsce = ini.CzytajLiczbe(sekcja_, kluczKolejnosci(nazwy_[i]), -1);
        if (miejsce >= 0 && miejsce < naglowek.count())
            kolejnosc.push_back({i, miejsce});
    }
    // Placing the columns from the leftmost stored place on keeps earlier moves in place.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [](const Kolumna& a, const Kolumna& b) { return a.miejsce < b.miejsce; });
    // The visual index is looked up again each time because earlier moves shift it. Logical A,B
    // stored at places 1,0: B moves to 0, giving B,A, and A is already at 1.
    for (const Kolumna& k : kolejnosc)
        naglowek.moveSection(naglowek.visualIndex(k.logiczna), k.miejsce);
}

} // namespace kw
