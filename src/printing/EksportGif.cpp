/*
 * Converts the page bitmaps of the data folder to GIF. Page 1 goes to the given name and page 2 to
 * the same name with "_2" before the extension. Each bitmap is deleted once its GIF is written. A
 * missing bitmap stops the conversion quietly, while a GIF that cannot be written throws
 * BladWzoru.
 */
#include "printing/EksportGif.h"

#include "printing/BladWzoru.h"
#include "printing/ObrazStrony.h"
#include "printing/ZapisGif.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace kw {

namespace {

bool KonwertujStrone(const QString& bmp, const QString& gif) {
    if (!QFileInfo::exists(bmp))
        return false;
    const QImage obraz(bmp, "BMP");
    if (!ZapiszGif(obraz, gif))
        throw BladWzoru(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(gif));
    QFile::remove(bmp);
    return true;
}

} // namespace

QString NazwaDrugiejStrony(const QString& plikGif) {
    const QFileInfo info(plikGif);
    // Only the file name is searched, so a dot in a folder name is ignored. Zero or less means no
    // dot, or a leading dot as in ".gif", and "_2" is then appended at the end.
    const qsizetype kropka = info.fileName().lastIndexOf(QLatin1Char('.'));
    if (kropka <= 0)
        return plikGif + QStringLiteral("_2");
    // Maps the dot back into the full path. For "/d/wz.gif" the position is 9 − 6 + 2 = 5, giving
    // "/d/wz_2.gif".
    const qsizetype pozycja = plikGif.size() - info.fileName().size() + kropka;
    return plikGif.left(pozycja) + QStringLiteral("_2") + plikGif.mid(pozycja);
}

int KonwertujStronyDoGif(const QString& folderDanych, const QString& plikGif) {
    // Page 2 is tried only after page 1 has been converted.
    if (!KonwertujStrone(PlikObrazuStrony(folderDanych, 1), plikGif))
        return 0;
    return KonwertujStrone(PlikObrazuStrony(folderDanych, 2), NazwaDrugiejStrony(plikGif)) ? 2 : 1;
}

} // namespace kw
