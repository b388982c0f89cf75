#pragma once

#include <QString>

namespace kw {

// Every setting of CONFIG.INI sections "Parametry" and "Koperta", held in memory from start to
// exit. Template paths are absolute in memory.
struct Ustawienia {
    QString WzorWydruku, WzorWydrukuWZO, WzorWydrukuWZZ, WzorWydrukuWZP;
    QString SciezkaDoPaczki;
    bool OdznaczajWydrukowane = false;
    int MaxHistoriaTytulem = 40;
    int IloscUruchomien = 0;
    int MarginesGorny = 0;
    int MarginesLewy = 0;
    bool DrukowanieDaty = true;
    bool DodawajDoZbiorowki = true;
    bool MniejszyOdstepBR = false;
    bool DrukujKolor = false;
    bool Cieniowanie = false;
    bool DrukujJednaStrona = false;
    bool DrukujTylkoDwie = false;
    bool DrukujTylkoGorne = true;
    bool DrukujTylkoJeden = false;
    bool DrukujTylkoLewy = true;
    bool CzyDrukowacGwiadki = true;
    int Przesuw = 216;
    QString Drukarka = QStringLiteral("E");
    QString PolskieZnaki = QStringLiteral("M");
    bool NiePokazujDrukarka = false;
    bool CzyDrukujNIP = false;
    int FaktorLinii = 10;
    bool DrukujZnaczniki = true;
    bool DrukujKodQR = true;
    bool KontynuacjaNumeruKonta = false;
    bool DrukujNazwyNaZbiorowce = true;
    bool DodawajDoTytulem = true;
    bool DodajKreski = false;
    bool TylkoCzerwony = false;
    bool CalyPodgladWydruku = true;
    bool DrukKreski = false;
    bool ZmienionoKontaZUS = false;
    bool ForceNewPage = true;
    bool InneZestKontrah = false;
    bool Czcionka12CPI = false;
    int TypHomeBank = 2;
    bool Przypominaj = true;
    bool UstawHaslo = false;
    // The entry password as an argon2id hash; a value written by older versions is kept as read
    // until the password is set again.
    QString Haslo;
    int ZnakiIgnorowane = 0;
    bool PrzelewyZbiorowAutoDoHistorii = true;
    bool SortujWgNazw = true;
    bool SplitPayment = false;
    bool RePrintInHistory = true;
    int TytulOgolnyLeft = 327;

    // Section "Koperta"
    int AdrLewyMarg = 70;
    int AdrGornyMarg = 50;
    int NadLewyMarg = 5;
    int NadGornyMarg = 5;
    QString Nadawca[4];
    QString Adresat[4];
    bool OrientacjaKoperty = true;
    bool DrukujNadawce = true;
};

} // namespace kw
