/*
 * Reads template files and answers questions about them. It returns their lines, tells dot-matrix
 * templates by file name, finds page orientation from PRT and OKO lines, and copies margins kept
 * for the template in the configuration file into the settings.
 */
#include "printing/PlikWzoru.h"

#include "platform/TextFile.h"
#include "printing/BladWzoru.h"
#include "przelew/config/Marginesy.h"

#include <QFileInfo>

namespace kw {

QStringList CzytajWzor(const QString& sciezka) {
    // A directory is refused with the same error as an unreadable file.
    if (QFileInfo(sciezka).isDir())
        throw BladWzoru::NieCzytelny(sciezka);
    std::optional<QStringList> linie = CzytajLinie(sciezka);
    if (!linie)
        throw BladWzoru::NieCzytelny(sciezka);
    return *linie;
}

bool CzyWzorIglowy(const QString& sciezka) {
    return QFileInfo(sciezka).fileName().contains(QStringLiteral("igłowa"));
}

bool CzyWzorPionowy(const QStringList& linie, const Ustawienia& ustawienia) {
    bool pionowa = false;
    for (const QString& linia : linie) {
        // The whole line is compared, ignoring case, so "prt" counts and "PRT,1" does not. A PRT
        // line followed by an OKO line with OrientacjaKoperty true ends in landscape.
        const QString kod = linia.toUpper();
        if (kod == QLatin1String("PRT"))
            pionowa = true;
        else if (kod == QLatin1String("OKO"))
            pionowa = !ustawienia.OrientacjaKoperty;
    }
    return pionowa;
}

void ZastosujMarginesyWzoru(const QString& plikKonfiguracji, const QString& sciezkaWzoru,
                            Ustawienia& ustawienia) {
    // With no configuration file, the margins stay as they are.
    if (plikKonfiguracji.isEmpty() || !QFileInfo::exists(plikKonfiguracji))
        return;
    // Only the file name is looked up, so templates of the same name in different folders share
    // their margins.
    const QString nazwa = QFileInfo(sciezkaWzoru).fileName();
    ustawienia.MarginesLewy =
        CzytajMargines(plikKonfiguracji, true, nazwa, ustawienia.MarginesLewy);
    ustawienia.MarginesGorny =
        CzytajMargines(plikKonfiguracji, false, nazwa, ustawienia.MarginesGorny);
}

} // namespace kw
