#include "dictionaries/ListaOpisow.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace kw {

QStringList LinieListyOpisow(const QString& folderProgramu, const QString& plik) {
    const QString sciezka = ZnajdzPlik(folderProgramu, plik);
    if (!QFileInfo(sciezka).isFile())
        return {};
    return CzytajLinie(sciezka).value_or(QStringList());
}

QString KodZOpisu(const QString& linia, int dlugosc) {
    return linia.left(dlugosc).trimmed();
}

} // namespace kw
