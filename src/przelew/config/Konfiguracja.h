#pragma once

#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"
#include "przelew/config/Marginesy.h"

#include <QString>

namespace kw {

// Items of a payer's or payee's bank list and the account remembered for each.
struct ListaBankow {
    QString bank[2];
    QString konto[2];
    int ile = 0;

    void Dodaj(const QString& nazwaBanku, const QString& numerKonta);
};

// Everything CONFIG.INI keeps between runs: the settings and the transfer on screen at exit.
struct Konfiguracja {
    bool plikIstnial = false;
    Ustawienia ustawienia;
    int KodWierzyciela = 0, KodDluznika = 0;
    TTransfer przelew;
    ListaBankow bankiWierzyciela, bankiDluznika;
};

// Template paths are absolute in memory; those inside the program folder are stored relative
// to it, so the configuration follows the program when it moves.
Konfiguracja CzytajKonfiguracje(const QString& sciezkaIni, const QString& folderProgramu);
// Keeps every other section and key of the file. False when the file could not be written.
bool ZapiszKonfiguracje(const QString& sciezkaIni, const QString& folderProgramu,
                        const Konfiguracja& konfiguracja);

} // namespace kw
