/*
 * Keeps a left and a top margin for each template in CONFIG.INI, keyed by the template's bare file
 * name so that paths written with either separator share one key. Each call loads the file itself.
 */
#include "przelew/config/Marginesy.h"

#include "platform/IniFile.h"

namespace kw {
namespace {

QString sekcja(bool lewy) {
    return lewy ? QStringLiteral("Margines Lewy") : QStringLiteral("Margines Gorny");
}

// Paths may come with either separator, from this system or from the Windows program.
QString nazwaPliku(const QString& sciezka) {
    // For "C:\Forms\A.wzo" the backslash at index 8 wins and the key is "A.wzo". With no separator
    // both searches give -1 and the whole string is kept.
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.mid(ukosnik + 1);
}

} // namespace

int CzytajMargines(const QString& sciezkaIni, bool lewy, const QString& plikSzablonu,
                   int domyslny) {
    const QString klucz = nazwaPliku(plikSzablonu);
    if (klucz.isEmpty())
        return domyslny;
    return IniFile::Wczytaj(sciezkaIni).CzytajLiczbe(sekcja(lewy), klucz, domyslny);
}

bool ZapiszMargines(const QString& sciezkaIni, bool lewy, const QString& plikSzablonu,
                    int milimetry) {
    const QString klucz = nazwaPliku(plikSzablonu);
    if (klucz.isEmpty())
        return false;
    return ZapiszKlucz(sciezkaIni, sekcja(lewy), klucz, QString::number(milimetry));
}

} // namespace kw
