#include "przelew/config/SciezkaSzablonu.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace kw {
namespace {

bool maLitereDysku(const QString& wartosc) {
    return wartosc.size() >= 2 && wartosc[0].isLetter() && wartosc[1] == QLatin1Char(':');
}

} // namespace

QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu) {
    if (sciezka.isEmpty())
        return {};
    const QString pelna = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(folderProgramu).absoluteFilePath());
    if (!pelna.startsWith(folder + QLatin1Char('/')))
        return sciezka;
    QString wzgledna = pelna.mid(folder.size());
    wzgledna.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return wzgledna;
}

QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu) {
    QString reszta = wartosc;
    if (maLitereDysku(reszta))
        reszta.remove(0, 2);
    if (reszta.isEmpty())
        return {};
    const QString wFolderze = ZnajdzPlik(folderProgramu, reszta);
    // An absolute path of this system, written for a template outside the program folder.
    if (reszta.startsWith(QLatin1Char('/')) && !QFileInfo::exists(wFolderze))
        return QDir::cleanPath(reszta);
    return wFolderze;
}

} // namespace kw
