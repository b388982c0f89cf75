#include "przelew/config/SciezkaSzablonu.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kw {
namespace {

const QChar UkosnikWindows = QLatin1Char('\\');

// A stored value read back: the file, and the folders before the program folder's own path that
// had to be dropped to find it there (how the Windows program names its own folder).
struct Odczyt {
    QString sciezka;
    QString folderWindows; // "\Kwitarka", or empty
};

bool maLitereDysku(const QString& wartosc) {
    return wartosc.size() >= 2 && wartosc[0].isLetter() && wartosc[1] == QLatin1Char(':');
}

QString bezLiteryDysku(const QString& wartosc) {
    return maLitereDysku(wartosc) ? wartosc.mid(2) : wartosc;
}

QStringList czesciSciezki(const QString& wartosc) {
    static const QRegularExpression ukosniki(QStringLiteral("[\\\\/]"));
    return wartosc.split(ukosniki, Qt::SkipEmptyParts);
}

bool istnieje(const QString& folderProgramu, const QStringList& czesci) {
    return QFileInfo::exists(ZnajdzPlik(folderProgramu, czesci.join(QLatin1Char('/'))));
}

// The fewest leading folders whose removal leaves a file below the program folder.
std::optional<qsizetype> folderyDoPominiecia(const QStringList& czesci,
                                             const QString& folderProgramu) {
    for (qsizetype pominiete = 1; pominiete < czesci.size(); ++pominiete) {
        if (istnieje(folderProgramu, czesci.mid(pominiete)))
            return pominiete;
    }
    return std::nullopt;
}

Odczyt odczytaj(const QString& wartosc, const QString& folderProgramu) {
    const QString reszta = bezLiteryDysku(wartosc);
    const QStringList czesci = czesciSciezki(reszta);
    if (czesci.isEmpty())
        return {};
    if (istnieje(folderProgramu, czesci))
        return {ZnajdzPlik(folderProgramu, reszta), {}};
    // An absolute path of this system, written for a template outside the program folder.
    const bool bezwzgledna = reszta.startsWith(QLatin1Char('/'));
    if (bezwzgledna && QFileInfo::exists(reszta))
        return {QDir::cleanPath(reszta), {}};
    if (const auto pominiete = folderyDoPominiecia(czesci, folderProgramu)) {
        return {ZnajdzPlik(folderProgramu, czesci.mid(*pominiete).join(QLatin1Char('/'))),
                UkosnikWindows + czesci.mid(0, *pominiete).join(UkosnikWindows)};
    }
    return {bezwzgledna ? QDir::cleanPath(reszta) : ZnajdzPlik(folderProgramu, reszta), {}};
}

QString wzgledemFolderu(const QString& sciezka, const QString& folderProgramu) {
    if (sciezka.isEmpty())
        return {};
    const QString pelna = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(folderProgramu).absoluteFilePath());
    if (!pelna.startsWith(folder + QLatin1Char('/')))
        return sciezka;
    QString wzgledna = pelna.mid(folder.size());
    wzgledna.replace(QLatin1Char('/'), UkosnikWindows);
    return wzgledna;
}

} // namespace

QString SciezkaSzablonuZOdczytu(const QString& wartosc, const QString& folderProgramu) {
    return odczytaj(wartosc, folderProgramu).sciezka;
}

QString SciezkaSzablonuDoZapisu(const QString& sciezka, const QString& folderProgramu,
                                const std::optional<QString>& zapisana) {
    const Odczyt dotychczasowy = zapisana ? odczytaj(*zapisana, folderProgramu) : Odczyt{};
    // Rewriting what the Windows program wrote would make it look for another file.
    if (zapisana && dotychczasowy.sciezka == sciezka)
        return *zapisana;
    const QString wzgledna = wzgledemFolderu(sciezka, folderProgramu);
    if (!wzgledna.startsWith(UkosnikWindows))
        return wzgledna;
    return dotychczasowy.folderWindows + wzgledna;
}

} // namespace kw
