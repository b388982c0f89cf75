/*
 * Resolves a relative name under a folder one component at a time. Each component prefers an exact
 * match and otherwise takes the first directory entry equal to it ignoring case, so names written
 * in any case are found on a case-sensitive file system.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace kw {
namespace {

QString dopasujSkladnik(const QString& folder, const QString& skladnik) {
    const QString dokladna = folder + QLatin1Char('/') + skladnik;
    if (QFileInfo::exists(dokladna))
        return dokladna;
    const QDir dir(folder);
    // Hidden entries are listed too, so names starting with a dot can match. The listing only
    // happens when the exact spelling is absent.
    const QStringList wpisy = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& wpis : wpisy) {
        if (wpis.compare(skladnik, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + wpis;
    }
    // With no match the exact spelling is kept; later components then just append, which yields
    // the path to create.
    return dokladna;
}

QString bezKoncowegoUkosnika(QString folder) {
    // The size check keeps the root "/" from being chopped to nothing.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    return folder;
}

} // namespace

QString Polacz(const QString& folder, const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators are dropped so the name stays relative: "\\dane\\x" becomes "dane/x".
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (folder.isEmpty())
        return n;
    return bezKoncowegoUkosnika(folder) + QLatin1Char('/') + n;
}

QString ZnajdzPlik(const QString& folder, const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString wynik = bezKoncowegoUkosnika(folder);
    const QStringList skladniki = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& s : skladniki)
        wynik = dopasujSkladnik(wynik, s);
    return wynik;
}

bool PlikIstnieje(const QString& folder, const QString& name) {
    return QFileInfo::exists(ZnajdzPlik(folder, name));
}

} // namespace kw
