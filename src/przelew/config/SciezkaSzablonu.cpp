#include "przelew/config/SciezkaSzablonu.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace kw {
namespace {

bool maLitereDysku(const QString& wartosc) {
    return wartosc.size() >= 2 && wartosc[0].isLetter() && wartosc[1] == QLatin1Char(':');
}

QString bezLiteryDysku(const QString& wartosc) {
    return maLitereDysku(wartosc) ? wartosc.mid(2) : wartosc;
}

QString nazwaPliku(const QString& wartosc) {
    QString sciezka = wartosc;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return sciezka.section(QLatin1Char('/'), -1);
}

QString wzgledemFolderu(const QString& sciezka, const QString& folderProgramu) {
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

} // namespace

QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu) {
    const QString reszta = bezLiteryDysku(wartosc);
    if (reszta.isEmpty())
        return {};
    const QString wFolderze = ZnajdzPlik(folderProgramu, reszta);
    if (QFileInfo::exists(wFolderze))
        return wFolderze;
    // An absolute path of this system, written for a template outside the program folder.
    if (reszta.startsWith(QLatin1Char('/')) && QFileInfo::exists(reszta))
        return QDir::cleanPath(reszta);
    // The Windows program stores its own folder in the path ("\Kwitarka\X.wzo").
    const QString samaNazwa = ZnajdzPlik(folderProgramu, nazwaPliku(reszta));
    if (QFileInfo::exists(samaNazwa))
        return samaNazwa;
    return reszta.startsWith(QLatin1Char('/')) ? QDir::cleanPath(reszta) : wFolderze;
}

QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu,
                                const std::optional<QString>& zapisana) {
    // Rewriting what the Windows program wrote would make it look for another file.
    if (zapisana && SciezkaSzablonuZOdczytu(*zapisana, folderProgramu) == sciezka)
        return *zapisana;
    return wzgledemFolderu(sciezka, folderProgramu);
}

} // namespace kw
