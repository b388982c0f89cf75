/*
 * Reads the lines of a pick-list file located by ZnajdzPlik. For the period file, it merges them
 * with generated tax periods.
 */
#include "dictionaries/ListaOpisow.h"

#include "dictionaries/OkresyPodatkowe.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace kw {

namespace {

QStringList linieZPliku(const QString& folderProgramu, const QString& plik) {
    const QString sciezka = ZnajdzPlik(folderProgramu, plik);
    // A path that is not a regular file gives an empty list, and so does a file that cannot be
    // read.
    if (!QFileInfo(sciezka).isFile())
        return {};
    return CzytajLinie(sciezka).value_or(QStringList());
}

} // namespace

QStringList LinieListyOpisow(const QString& folderProgramu, const QString& plik, QDate dzis) {
    const QStringList linie = linieZPliku(folderProgramu, plik);
    // The file name is compared ignoring case.
    if (plik.compare(PlikOkresow, Qt::CaseInsensitive) == 0)
        return ListaOkresow(linie, dzis);
    return linie;
}

QString KodZOpisu(const QString& linia, int dlugosc) {
    return linia.left(dlugosc).trimmed();
}

} // namespace kw
