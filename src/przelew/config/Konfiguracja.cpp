/*
 * Loads and saves the CONFIG.INI state through one parsed IniFile, handled first by the settings
 * part and then by the transfer part. Saving loads the existing file first, so keys these parts
 * don't touch are written back unchanged. A missing file yields defaults with plikIstnial false.
 */
#include "przelew/config/Konfiguracja.h"

#include "platform/IniFile.h"
#include "przelew/config/PrzelewIni.h"
#include "przelew/config/UstawieniaIni.h"

#include <QFileInfo>

namespace kw {

void ListaBankow::Dodaj(const QString& nazwaBanku, const QString& numerKonta) {
    // Entries with an empty bank name are skipped, and only the first two accepted entries are
    // kept.
    if (nazwaBanku.isEmpty() || ile >= 2)
        return;
    bank[ile] = nazwaBanku;
    konto[ile] = numerKonta;
    ++ile;
}

Konfiguracja CzytajKonfiguracje(const QString& sciezkaIni, const QString& folderProgramu) {
    Konfiguracja k;
    k.plikIstnial = QFileInfo::exists(sciezkaIni);
    if (!k.plikIstnial)
        return k;
    const IniFile ini = IniFile::Wczytaj(sciezkaIni);
    CzytajUstawienia(ini, folderProgramu, k.ustawienia);
    CzytajPrzelew(ini, k);
    return k;
}

bool ZapiszKonfiguracje(const QString& sciezkaIni, const QString& folderProgramu,
                        const Konfiguracja& konfiguracja) {
    IniFile ini = IniFile::Wczytaj(sciezkaIni);
    ZapiszUstawienia(ini, folderProgramu, konfiguracja.ustawienia);
    ZapiszPrzelew(ini, konfiguracja);
    return ini.Zapisz(sciezkaIni);
}

} // namespace kw
