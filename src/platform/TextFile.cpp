#include "platform/TextFile.h"

#include "platform/Cp1250.h"

#include <QFile>
#include <QSaveFile>

namespace kw {

std::optional<QStringList> CzytajLinie(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString tekst = fromCp1250(f.readAll());
    QStringList linie = tekst.split(QLatin1Char('\n'));
    for (QString& l : linie) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

bool ZapiszLinie(const QString& path, const QStringList& lines) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString& l : lines) {
        f.write(toCp1250(l));
        f.write("\r\n", 2);
    }
    return f.commit();
}

} // namespace kw
