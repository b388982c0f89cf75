/*
 * Maps the transfer on screen and both sides' bank lists to INI keys through tables of member
 * pointers, so reading and writing walk the same tables in the same order. Each side, creditor and
 * debtor, has a section holding its contractor code, five text fields and two bank/account pairs.
 * The titles sit in the debtor's section, and the ZUS and tax fields have sections of their own.
 * The key names "TypIdentyfik" and "Identyfikator" appear in both the ZUS and tax tables and stay
 * apart only because those tables are used with different sections.
 */
#include "przelew/config/PrzelewIni.h"

#include <array>

namespace kw {
namespace {

// One INI key name paired with the TTransfer text field it fills or is written from.
struct PoleTekstu {
    const char* nazwa;
    QString TTransfer::*pole;
};

// Everything that differs between the creditor and debtor sides: the section, the key of the code,
// and the Konfiguracja members holding the code and the bank list.
struct Strona {
    const char* sekcja;
    const char* kluczKodu;
    int Konfiguracja::*kod;
    ListaBankow Konfiguracja::*banki;
    std::array<PoleTekstu, 5> pola;
};

const Strona kWierzyciel{"Wierzyciel",
                         "KodWierzyciela",
                         &Konfiguracja::KodWierzyciela,
                         &Konfiguracja::bankiWierzyciela,
                         {{{"Nazwa1", &TTransfer::NAZWAW1},
                           {"Nazwa2", &TTransfer::NAZWAW2},
                           {"Adres", &TTransfer::ADRESW},
                           {"Bank", &TTransfer::BANKW},
                           {"Konto", &TTransfer::KONTOW}}}};

const Strona kDluznik{"Dluznik",
                      "KodDluznika",
                      &Konfiguracja::KodDluznika,
                      &Konfiguracja::bankiDluznika,
                      {{{"Nazwa1", &TTransfer::NAZWAD1},
                        {"Nazwa2", &TTransfer::NAZWAD2},
                        {"Adres", &TTransfer::ADRESD},
                        {"Bank", &TTransfer::BANKD},
                        {"Konto", &TTransfer::KONTOD}}}};

const PoleTekstu kTytuly[] = {{"Tytułem1", &TTransfer::TYTULEM1},
                              {"Tytułem2", &TTransfer::TYTULEM2}};

const PoleTekstu kZUS[] = {
    {"Skrot1", &TTransfer::NAZWADSKR1},
    {"Skrot2", &TTransfer::NAZWADSKR2},
    {"NIP", &TTransfer::NIPD},
    {"TypWplaty", &TTransfer::TYP_WPLATY},
    {"TypIdentyfik", &TTransfer::TYP_IDENTD_ZUS},
    {"Identyfikator", &TTransfer::IDENTYFIKD_ZUS},
    {"Deklaracja", &TTransfer::DEKLARACJA},
    {"NrDeklarac", &TTransfer::NRDEKLARA},
    {"NrDecyzji", &TTransfer::NR_DECYZJI},
};

const PoleTekstu kPodatek[] = {
    {"TypIdentyfik", &TTransfer::TYP_IDENTD_PODAT},
    {"Identyfikator", &TTransfer::IDENTYFIKD_PODAT},
    {"Okres", &TTransfer::OKRES},
    {"SymbolForm", &TTransfer::SYMB_FORM},
    {"Identyfikacja", &TTransfer::IDENT_ZOBO},
};

template <class Pola>
void czytajPola(const IniFile& ini, const char* sekcja, const Pola& pola, TTransfer& t) {
    for (const PoleTekstu& p : pola)
        t.*p.pole = ini.Czytaj(QString::fromUtf8(sekcja), QString::fromUtf8(p.nazwa));
}

template <class Pola>
void zapiszPola(IniFile& ini, const char* sekcja, const Pola& pola, const TTransfer& t) {
    for (const PoleTekstu& p : pola)
        ini.Ustaw(QString::fromUtf8(sekcja), QString::fromUtf8(p.nazwa), t.*p.pole);
}

QString kluczBanku(int i) {
    return QStringLiteral("Bank%1").arg(i + 1);
}

QString kluczKonta(int i) {
    return QStringLiteral("Konto%1").arg(i + 1);
}

void czytajStrone(const IniFile& ini, const Strona& strona, Konfiguracja& k) {
    const QString sekcja = QString::fromUtf8(strona.sekcja);
    // A missing code reads as 1.
    k.*strona.kod = ini.CzytajLiczbe(sekcja, QString::fromUtf8(strona.kluczKodu), 1);
    czytajPola(ini, strona.sekcja, strona.pola, k.przelew);
    ListaBankow& banki = k.*strona.banki;
    // Bank1/Konto1 is read before Bank2/Konto2. Dodaj skips an empty bank name, so when Bank1 is
    // empty, Bank2 moves into the first slot.
    for (int i = 0; i < 2; ++i)
        banki.Dodaj(ini.Czytaj(sekcja, kluczBanku(i)), ini.Czytaj(sekcja, kluczKonta(i)));
}

void zapiszStrone(IniFile& ini, const Strona& strona, const Konfiguracja& k) {
    const QString sekcja = QString::fromUtf8(strona.sekcja);
    ini.UstawLiczbe(sekcja, QString::fromUtf8(strona.kluczKodu), k.*strona.kod);
    zapiszPola(ini, strona.sekcja, strona.pola, k.przelew);
    const ListaBankow& banki = k.*strona.banki;
    for (int i = 0; i < 2; ++i) {
        // Slots beyond ile, or with an empty name, are written as empty values, so a shorter list
        // clears pairs left in the file by an earlier save.
        const bool jest = i < banki.ile && !banki.bank[i].isEmpty();
        ini.Ustaw(sekcja, kluczBanku(i), jest ? banki.bank[i] : QString());
        ini.Ustaw(sekcja, kluczKonta(i), jest ? banki.konto[i] : QString());
    }
}

} // namespace

void CzytajPrzelew(const IniFile& ini, Konfiguracja& k) {
    czytajStrone(ini, kWierzyciel, k);
    czytajStrone(ini, kDluznik, k);
    czytajPola(ini, kDluznik.sekcja, kTytuly, k.przelew);
    czytajPola(ini, "ZUS", kZUS, k.przelew);
    // Only the first character of the payment type and of the identifier type is kept, whatever
    // the file holds.
    k.przelew.TYP_WPLATY.truncate(1);
    k.przelew.TYP_IDENTD_ZUS.truncate(1);
    czytajPola(ini, "Podatek", kPodatek, k.przelew);
}

void ZapiszPrzelew(IniFile& ini, const Konfiguracja& k) {
    zapiszStrone(ini, kWierzyciel, k);
    zapiszStrone(ini, kDluznik, k);
    zapiszPola(ini, kDluznik.sekcja, kTytuly, k.przelew);
    zapiszPola(ini, "ZUS", kZUS, k.przelew);
    zapiszPola(ini, "Podatek", kPodatek, k.przelew);
}

} // namespace kw
