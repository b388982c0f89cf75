/*
 * Tests reading and writing CONFIG.INI with CzytajKonfiguracje and ZapiszKonfiguracje, and the
 * margins kept for each template. wszystkieKlucze lists every stored key with a non-default value
 * and an accessor into the loaded Konfiguracja; the accessors are built from member pointers by
 * small helpers. The main test writes these keys with IniFile, loads them, compares each field,
 * writes the result elsewhere and compares again. Other tests cover missing or broken files,
 * Windows-1250 files from the Windows program, template paths, bank lists, ZUS codes, plain
 * passwords and failed writes. The fixture gives each test a fresh program folder.
 */
#include "przelew/config/Konfiguracja.h"

#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace kw {
namespace {

using Odczyt = std::function<QString(const Konfiguracja&)>;

// Flags are rendered as "1" or "0", the same text the INI stores, so they compare directly with
// zapisane.
Odczyt flaga(bool Ustawienia::*pole) {
    return [pole](const Konfiguracja& k) { return QString::number(k.ustawienia.*pole ? 1 : 0); };
}
Odczyt liczba(int Ustawienia::*pole) {
    return [pole](const Konfiguracja& k) { return QString::number(k.ustawienia.*pole); };
}
Odczyt tekst(QString Ustawienia::*pole) {
    return [pole](const Konfiguracja& k) { return k.ustawienia.*pole; };
}
// The index is zero-based while the keys are named from 1, so nadawca(0) reads Nadawca1.
Odczyt nadawca(int i) {
    return [i](const Konfiguracja& k) { return k.ustawienia.Nadawca[i]; };
}
Odczyt adresat(int i) {
    return [i](const Konfiguracja& k) { return k.ustawienia.Adresat[i]; };
}
Odczyt pole(QString TTransfer::*p) {
    return [p](const Konfiguracja& k) { return k.przelew.*p; };
}
// (k.*lista) picks bankiWierzyciela or bankiDluznika. Index 0 holds Bank1 and Konto1.
Odczyt bank(ListaBankow Konfiguracja::*lista, int i) {
    return [lista, i](const Konfiguracja& k) { return (k.*lista).bank[i]; };
}
Odczyt konto(ListaBankow Konfiguracja::*lista, int i) {
    return [lista, i](const Konfiguracja& k) { return (k.*lista).konto[i]; };
}
// For the two codes kept directly on Konfiguracja rather than in ustawienia.
Odczyt kod(int Konfiguracja::*pole) {
    return [pole](const Konfiguracja& k) { return QString::number(k.*pole); };
}

// One stored key: its section and name, the text written to the file, how to read the loaded field
// back as text, and what that reading must give.
struct Klucz {
    const char* sekcja;
    const char* klucz;
    QString zapisane; // a value other than the default
    // Must render the field the same way the INI holds it, or the read check fails even when
    // loading works.
    Odczyt wPamieci;
    // This differs from zapisane only for template paths. These load as absolute paths under the
    // program folder and are compared after bezFolderu.
    QString oczekiwane;
};

// Every key the configuration keeps, with what it reads into.
std::vector<Klucz> wszystkieKlucze() {
    // Short names for the four sections that many rows share.
    const auto P = "Parametry";
    const auto K = "Koperta";
    const auto W = "Wierzyciel";
    const auto D = "Dluznik";
    const QString jeden = QStringLiteral("1"), zero = QStringLiteral("0");
    // An opaque stored value; the test only requires that it passes through unchanged.
    const QString hash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c29sdHNhbHQ$aGFzaGhhc2g");
    // Some key names repeat in several sections, for example Nazwa1 and Bank1 in Wierzyciel and
    // Dluznik, or TypIdentyfik in ZUS and Podatek. Each pair is a separate key. Template paths are
    // given with a leading backslash, so they are relative to the program folder, while
    // SciezkaDoPaczki is an absolute path kept as written.
    return {
        {P, "WzorWydruku", "\\Formularze\\Ogolny.wzo", tekst(&Ustawienia::WzorWydruku),
         "<folder>/Formularze/Ogolny.wzo"},
        {P, "WzorWydrukuWZO", "\\Formularze\\A.wzo", tekst(&Ustawienia::WzorWydrukuWZO),
         "<folder>/Formularze/A.wzo"},
        {P, "WzorWydrukuWZZ", "\\Formularze\\Z.wzz", tekst(&Ustawienia::WzorWydrukuWZZ),
         "<folder>/Formularze/Z.wzz"},
        {P, "WzorWydrukuWZP", "\\P.wzp", tekst(&Ustawienia::WzorWydrukuWZP), "<folder>/P.wzp"},
        {P, "SciezkaDoPaczki", "/dane/paczka2.dbf", tekst(&Ustawienia::SciezkaDoPaczki),
         "/dane/paczka2.dbf"},
        {P, "OdznaczajWydrukowane", jeden, flaga(&Ustawienia::OdznaczajWydrukowane), jeden},
        {P, "MaxHistoriaTytulem", "12", liczba(&Ustawienia::MaxHistoriaTytulem), "12"},
        {P, "IloscUruchomien", "25", liczba(&Ustawienia::IloscUruchomien), "25"},
        {P, "MarginesGorny", "-3", liczba(&Ustawienia::MarginesGorny), "-3"},
        {P, "MarginesLewy", "4", liczba(&Ustawienia::MarginesLewy), "4"},
        {P, "DrukowanieDaty", zero, flaga(&Ustawienia::DrukowanieDaty), zero},
        {P, "DodawajDoZbiorowki", zero, flaga(&Ustawienia::DodawajDoZbiorowki), zero},
        {P, "MniejszyOdstepBR", jeden, flaga(&Ustawienia::MniejszyOdstepBR), jeden},
        {P, "DrukujKolor", jeden, flaga(&Ustawienia::DrukujKolor), jeden},
        {P, "Cieniowanie", jeden, flaga(&Ustawienia::Cieniowanie), jeden},
        {P, "DrukujJednaStrona", jeden, flaga(&Ustawienia::DrukujJednaStrona), jeden},
        {P, "DrukujTylkoDwie", jeden, flaga(&Ustawienia::DrukujTylkoDwie), jeden},
        {P, "DrukujTylkoGorne", zero, flaga(&Ustawienia::DrukujTylkoGorne), zero},
        {P, "DrukujTylkoJeden", jeden, flaga(&Ustawienia::DrukujTylkoJeden), jeden},
        {P, "DrukujTylkoLewy", zero, flaga(&Ustawienia::DrukujTylkoLewy), zero},
        {P, "CzyDrukowacGwiadki", zero, flaga(&Ustawienia::CzyDrukowacGwiadki), zero},
        {P, "Przesuw", "100", liczba(&Ustawienia::Przesuw), "100"},
        {P, "Drukarka", "I", tekst(&Ustawienia::Drukarka), "I"},
        {P, "PolskieZnaki", "L", tekst(&Ustawienia::PolskieZnaki), "L"},
        {P, "NiePokazujDrukarka", jeden, flaga(&Ustawienia::NiePokazujDrukarka), jeden},
        {P, "CzyDrukujNIP", jeden, flaga(&Ustawienia::CzyDrukujNIP), jeden},
        {P, "FaktorLinii", "15", liczba(&Ustawienia::FaktorLinii), "15"},
        {P, "DrukujZnaczniki", zero, flaga(&Ustawienia::DrukujZnaczniki), zero},
        {P, "DrukujKodQR", zero, flaga(&Ustawienia::DrukujKodQR), zero},
        {P, "KontynuacjaNumeruKonta", jeden, flaga(&Ustawienia::KontynuacjaNumeruKonta), jeden},
        {P, "DrukujNazwyNaZbiorowce", zero, flaga(&Ustawienia::DrukujNazwyNaZbiorowce), zero},
        {P, "DodawajDoTytulem", zero, flaga(&Ustawienia::DodawajDoTytulem), zero},
        {P, "DodajKreski", jeden, flaga(&Ustawienia::DodajKreski), jeden},
        {P, "TylkoCzerwony", jeden, flaga(&Ustawienia::TylkoCzerwony), jeden},
        {P, "CalyPodgladWydruku", zero, flaga(&Ustawienia::CalyPodgladWydruku), zero},
        {P, "DrukKreski", jeden, flaga(&Ustawienia::DrukKreski), jeden},
        {P, "ZmienionoKontaZUS", jeden, flaga(&Ustawienia::ZmienionoKontaZUS), jeden},
        {P, "ForceNewPage", zero, flaga(&Ustawienia::ForceNewPage), zero},
        {P, "InneZestKontrah", jeden, flaga(&Ustawienia::InneZestKontrah), jeden},
        {P, "Czcionka12CPI", jeden, flaga(&Ustawienia::Czcionka12CPI), jeden},
        {P, "TypHomeBank", "1", liczba(&Ustawienia::TypHomeBank), "1"},
        {P, "Przypominaj", zero, flaga(&Ustawienia::Przypominaj), zero},
        {P, "UstawHaslo", jeden, flaga(&Ustawienia::UstawHaslo), jeden},
        {P, "Haslo", hash, tekst(&Ustawienia::Haslo), hash},
        {P, "ZnakiIgnorowane", "3", liczba(&Ustawienia::ZnakiIgnorowane), "3"},
        {P, "PrzelewyZbiorowAutoDoHistorii", zero,
         flaga(&Ustawienia::PrzelewyZbiorowAutoDoHistorii), zero},
        {P, "SortujWgNazw", zero, flaga(&Ustawienia::SortujWgNazw), zero},
        {P, "SplitPayment", jeden, flaga(&Ustawienia::SplitPayment), jeden},
        {P, "RePrintInHistory", zero, flaga(&Ustawienia::RePrintInHistory), zero},
        {P, "TytulOgolnyLeft", "8", liczba(&Ustawienia::TytulOgolnyLeft), "8"},
        {K, "AdrLewyMarg", "71", liczba(&Ustawienia::AdrLewyMarg), "71"},
        {K, "AdrGornyMarg", "51", liczba(&Ustawienia::AdrGornyMarg), "51"},
        {K, "NadLewyMarg", "6", liczba(&Ustawienia::NadLewyMarg), "6"},
        {K, "NadGornyMarg", "7", liczba(&Ustawienia::NadGornyMarg), "7"},
        {K, "Nadawca1", "Firma Sp. z o.o.", nadawca(0), "Firma Sp. z o.o."},
        {K, "Nadawca2", "ul. Źródlana 1", nadawca(1), "ul. Źródlana 1"},
        {K, "Nadawca3", "00-950 Łódź", nadawca(2), "00-950 Łódź"},
        {K, "Nadawca4", "skr. 4", nadawca(3), "skr. 4"},
        {K, "Adresat1", "Urząd", adresat(0), "Urząd"},
        {K, "Adresat2", "ul. Długa 2", adresat(1), "ul. Długa 2"},
        {K, "Adresat3", "Gdańsk", adresat(2), "Gdańsk"},
        {K, "Adresat4", "Polska", adresat(3), "Polska"},
        {K, "OrientacjaKoperty", zero, flaga(&Ustawienia::OrientacjaKoperty), zero},
        {K, "DrukujNadawce", zero, flaga(&Ustawienia::DrukujNadawce), zero},
        {W, "KodWierzyciela", "17", kod(&Konfiguracja::KodWierzyciela), "17"},
        {W, "Nazwa1", "Wierzyciel SA", pole(&TTransfer::NAZWAW1), "Wierzyciel SA"},
        {W, "Nazwa2", "oddział", pole(&TTransfer::NAZWAW2), "oddział"},
        {W, "Adres", "Kraków", pole(&TTransfer::ADRESW), "Kraków"},
        {W, "Bank", "Bank W", pole(&TTransfer::BANKW), "Bank W"},
        {W, "Konto", "61 1090 1014 0000 0712 1981 2874", pole(&TTransfer::KONTOW),
         "61 1090 1014 0000 0712 1981 2874"},
        {W, "Bank1", "Bank W1", bank(&Konfiguracja::bankiWierzyciela, 0), "Bank W1"},
        {W, "Konto1", "11", konto(&Konfiguracja::bankiWierzyciela, 0), "11"},
        {W, "Bank2", "Bank W2", bank(&Konfiguracja::bankiWierzyciela, 1), "Bank W2"},
        {W, "Konto2", "12", konto(&Konfiguracja::bankiWierzyciela, 1), "12"},
        {D, "KodDluznika", "23", kod(&Konfiguracja::KodDluznika), "23"},
        {D, "Nazwa1", "Dłużnik", pole(&TTransfer::NAZWAD1), "Dłużnik"},
        {D, "Nazwa2", "Jan", pole(&TTransfer::NAZWAD2), "Jan"},
        {D, "Adres", "Poznań", pole(&TTransfer::ADRESD), "Poznań"},
        {D, "Bank", "Bank D", pole(&TTransfer::BANKD), "Bank D"},
        {D, "Konto", "21", pole(&TTransfer::KONTOD), "21"},
        {D, "Bank1", "Bank D1", bank(&Konfiguracja::bankiDluznika, 0), "Bank D1"},
        {D, "Konto1", "22", konto(&Konfiguracja::bankiDluznika, 0), "22"},
        {D, "Bank2", "Bank D2", bank(&Konfiguracja::bankiDluznika, 1), "Bank D2"},
        {D, "Konto2", "24", konto(&Konfiguracja::bankiDluznika, 1), "24"},
        {D, "Tytułem1", "Faktura 1/2025", pole(&TTransfer::TYTULEM1), "Faktura 1/2025"},
        {D, "Tytułem2", "zapłata", pole(&TTransfer::TYTULEM2), "zapłata"},
        {"ZUS", "Skrot1", "FIRMA", pole(&TTransfer::NAZWADSKR1), "FIRMA"},
        {"ZUS", "Skrot2", "SKRÓT", pole(&TTransfer::NAZWADSKR2), "SKRÓT"},
        {"ZUS", "NIP", "1234563218", pole(&TTransfer::NIPD), "1234563218"},
        {"ZUS", "TypWplaty", "S", pole(&TTransfer::TYP_WPLATY), "S"},
        {"ZUS", "TypIdentyfik", "P", pole(&TTransfer::TYP_IDENTD_ZUS), "P"},
        {"ZUS", "Identyfikator", "44051401359", pole(&TTransfer::IDENTYFIKD_ZUS), "44051401359"},
        {"ZUS", "Deklaracja", "122024", pole(&TTransfer::DEKLARACJA), "122024"},
        {"ZUS", "NrDeklarac", "01", pole(&TTransfer::NRDEKLARA), "01"},
        {"ZUS", "NrDecyzji", "D/15", pole(&TTransfer::NR_DECYZJI), "D/15"},
        {"Podatek", "TypIdentyfik", "R - REGON", pole(&TTransfer::TYP_IDENTD_PODAT), "R - REGON"},
        {"Podatek", "Identyfikator", "123456785", pole(&TTransfer::IDENTYFIKD_PODAT), "123456785"},
        {"Podatek", "Okres", "25M01", pole(&TTransfer::OKRES), "25M01"},
        {"Podatek", "SymbolForm", "VAT-7", pole(&TTransfer::SYMB_FORM), "VAT-7"},
        {"Podatek", "Identyfikacja", "ZOB/1", pole(&TTransfer::IDENT_ZOBO), "ZOB/1"},
    };
}

// Template paths are compared below the program folder, whose name changes with every test.
QString bezFolderu(QString tekst, const QString& folder) {
    // tekst is a copy, so replace changes only that copy and returns it. Every occurrence of the
    // folder is swapped.
    return tekst.replace(folder, QStringLiteral("<folder>"));
}

// Section and key names are converted from UTF-8, which the non-ASCII key "Tytułem1" needs.
IniFile plikZKluczami(const std::vector<Klucz>& klucze) {
    IniFile ini;
    for (const Klucz& k : klucze)
        ini.Ustaw(QString::fromUtf8(k.sekcja), QString::fromUtf8(k.klucz), k.zapisane);
    return ini;
}

// ini() is CONFIG.INI inside the fresh folder. folder() is passed to reading and writing as the
// program folder that template paths are resolved against.
class KonfiguracjaTest : public ::testing::Test {
protected:
    test::TempProgramDir dir{false};
    QString ini() const { return dir.file("CONFIG.INI"); }
    QString folder() const { return dir.path(); }
};

// First half: every key loads into its field. Second half: writing the loaded configuration gives
// back each original text.
TEST_F(KonfiguracjaTest, EveryKeyIsReadAndWrittenBackUnchanged) {
    const auto klucze = wszystkieKlucze();
    ASSERT_TRUE(plikZKluczami(klucze).Zapisz(ini()));
    const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    EXPECT_TRUE(k.plikIstnial);
    for (const Klucz& w : klucze) {
        SCOPED_TRACE(std::string(w.sekcja) + "/" + w.klucz);
        EXPECT_EQ(bezFolderu(w.wPamieci(k), folder()), w.oczekiwane);
    }

    // The copy is written to another folder, but folder() is still passed, so template paths are
    // still made relative to folder().
    test::TempProgramDir inny(false);
    const QString kopia = inny.file("CONFIG.INI");
    ASSERT_TRUE(ZapiszKonfiguracje(kopia, folder(), k));
    const IniFile zapisany = IniFile::Wczytaj(kopia);
    for (const Klucz& w : klucze) {
        SCOPED_TRACE(std::string(w.sekcja) + "/" + w.klucz);
        EXPECT_EQ(zapisany.Wartosc(QString::fromUtf8(w.sekcja), QString::fromUtf8(w.klucz)),
                  w.zapisane);
    }
    // The keys across the six sections must add up to the table size, so no extra key is written
    // and none goes missing.
    EXPECT_EQ(zapisany.Klucze("Parametry").size() + zapisany.Klucze("Koperta").size() +
                  zapisany.Klucze("Wierzyciel").size() + zapisany.Klucze("Dluznik").size() +
                  zapisany.Klucze("ZUS").size() + zapisany.Klucze("Podatek").size(),
              klucze.size());
}

// A leading comment line, a [Main] section and an unknown section are added around the known keys.
// Writing what was read must leave the file identical byte for byte, including those parts.
TEST_F(KonfiguracjaTest, WritingWhatWasReadChangesNoByte) {
    ASSERT_TRUE(plikZKluczami(wszystkieKlucze()).Zapisz(ini()));
    dir.write("CONFIG.INI", "; własne uwagi\r\n" + dir.read("CONFIG.INI") +
                                "[Main]\r\nLewo=5\r\n[Kolumny Kontrah]\r\nNAZWA.Index=2\r\n");
    const QByteArray przed = dir.read("CONFIG.INI");
    ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), CzytajKonfiguracje(ini(), folder())));
    EXPECT_EQ(dir.read("CONFIG.INI"), przed);
}

// With no file, plikIstnial is false, both codes are 0 and the currency is PLN.
TEST_F(KonfiguracjaTest, MissingFileGivesDefaultsAndCodesZero) {
    const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    EXPECT_FALSE(k.plikIstnial);
    EXPECT_EQ(k.KodWierzyciela, 0);
    EXPECT_EQ(k.KodDluznika, 0);
    EXPECT_EQ(k.przelew.WALUTA, QStringLiteral("PLN"));
    EXPECT_EQ(k.bankiDluznika.ile, 0);
}

// Unlike a missing file, a file that exists but gives no usable value sets plikIstnial to true and
// both codes to 1. The three files are: an empty one, one with unreadable values (non-numeric
// Przesuw, a word for a flag, an empty code), and binary junk followed by 5 MiB of '['.
TEST_F(KonfiguracjaTest, MissingKeysGiveDefaultsAndCodesOne) {
    const QByteArray pliki[] = {
        QByteArray(),
        QByteArray("[Parametry]\r\nPrzesuw=abc\r\nDrukowanieDaty=tak\r\n[Wierzyciel]\r\n"
                   "KodWierzyciela=\r\n"),
        QByteArray("\x00\xff\xfe junk \x1a\x80", 10) + QByteArray(5 * 1024 * 1024, '['),
    };
    for (const QByteArray& bajty : pliki) {
        // Only the first 40 bytes are traced, so the 5 MiB file does not flood the failure
        // message.
        SCOPED_TRACE(bajty.left(40).toStdString());
        dir.write("CONFIG.INI", bajty);
        const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
        EXPECT_TRUE(k.plikIstnial);
        EXPECT_EQ(k.KodWierzyciela, 1);
        EXPECT_EQ(k.KodDluznika, 1);
        const Ustawienia domyslne;
        EXPECT_EQ(k.ustawienia.Przesuw, domyslne.Przesuw);
        EXPECT_EQ(k.ustawienia.DrukowanieDaty, domyslne.DrukowanieDaty);
        // Fixed numbers and texts pin these defaults directly, instead of trusting a
        // default-constructed Ustawienia.
        EXPECT_EQ(k.ustawienia.TytulOgolnyLeft, 327);
        EXPECT_EQ(k.ustawienia.Drukarka, QStringLiteral("E"));
        EXPECT_EQ(k.ustawienia.AdrLewyMarg, 70);
        EXPECT_TRUE(k.ustawienia.WzorWydruku.isEmpty());
    }
}

// The section name is upper case and the text is Windows-1250. The template values mix a relative
// path, a drive letter with other letter case, and a bare "C:". The first two must resolve to the
// existing formularze/PRZELEW.wzo, and "C:" must give an empty path.
TEST_F(KonfiguracjaTest, FileOfTheWindowsProgramReadsCorrectly) {
    dir.write("formularze/PRZELEW.wzo", "");
    dir.write("CONFIG.INI", "[PARAMETRY]\r\n"
                            "WzorWydruku=\\Formularze\\Przelew.WZO\r\n"
                            "WzorWydrukuWZO=D:\\FORMULARZE\\przelew.wzo\r\n"
                            "WzorWydrukuWZZ=C:\r\n"
                            "DrukKreski=1\r\n"
                            "[Dluznik]\r\n"
                            "Tytu\xb3"
                            "em1=Zap\xb3"
                            "ata za \xbf"
                            "ar\xf3wki\r\n"
                            "Nazwa1=\xa3\xf3\x64\x9f\r\n");
    const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    const QString szablon = folder() + "/formularze/PRZELEW.wzo";
    EXPECT_EQ(k.ustawienia.WzorWydruku, szablon);
    EXPECT_EQ(k.ustawienia.WzorWydrukuWZO, szablon);
    EXPECT_TRUE(k.ustawienia.WzorWydrukuWZZ.isEmpty());
    EXPECT_TRUE(k.ustawienia.DrukKreski);
    EXPECT_EQ(k.przelew.TYTULEM1, QStringLiteral("Zapłata za żarówki"));
    EXPECT_EQ(k.przelew.NAZWAD1, QStringLiteral("Łódź"));

    // Writing back keeps both template texts exactly as they were read, because they still name
    // the same file. The debtor title must still appear in the file as the same Windows-1250
    // bytes.
    ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), k));
    const IniFile zapisany = IniFile::Wczytaj(ini());
    EXPECT_EQ(zapisany.Czytaj("Parametry", "WzorWydruku"),
              QStringLiteral("\\Formularze\\Przelew.WZO"));
    EXPECT_EQ(zapisany.Czytaj("Parametry", "WzorWydrukuWZO"),
              QStringLiteral("D:\\FORMULARZE\\przelew.wzo"));
    EXPECT_TRUE(dir.read("CONFIG.INI")
                    .contains("Tytu\xb3"
                              "em1=Zap\xb3"
                              "ata za \xbf"
                              "ar\xf3wki\r\n"));
}

// The Windows program installed in C:\Kwitarka stores its templates with that folder; both
// programs keep finding what the other one wrote.
TEST_F(KonfiguracjaTest, TemplateStoredWithTheWindowsProgramFolderIsFoundAndKept) {
    // "\Kwitarka\..." resolves to the file at the root of the program folder. After WZZ is changed
    // to a new file, the saved text takes the "\Kwitarka\" prefix, and the unchanged WzorWydruku
    // is written as read. Reading the file again gives back the chosen path.
    dir.write(QStringLiteral("Przelew ogólny - 1 formularz.wzo"), "");
    dir.write("Przelew ZUS.wzz", "");
    dir.write("CONFIG.INI", "[Parametry]\r\n"
                            "WzorWydruku=\\Kwitarka\\Przelew og\xf3lny - 1 formularz.wzo\r\n"
                            "WzorWydrukuWZZ=\\Kwitarka\\Przelew og\xf3lny - 1 formularz.wzo\r\n");
    Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    EXPECT_EQ(k.ustawienia.WzorWydruku,
              folder() + QStringLiteral("/Przelew ogólny - 1 formularz.wzo"));

    k.ustawienia.WzorWydrukuWZZ = folder() + "/Przelew ZUS.wzz";
    ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), k));
    const IniFile zapisany = IniFile::Wczytaj(ini());
    EXPECT_EQ(zapisany.Czytaj("Parametry", "WzorWydruku"),
              QStringLiteral("\\Kwitarka\\Przelew ogólny - 1 formularz.wzo"));
    EXPECT_EQ(zapisany.Czytaj("Parametry", "WzorWydrukuWZZ"),
              QStringLiteral("\\Kwitarka\\Przelew ZUS.wzz"));
    EXPECT_EQ(CzytajKonfiguracje(ini(), folder()).ustawienia.WzorWydrukuWZZ,
              k.ustawienia.WzorWydrukuWZZ);
}

// A template outside the program folder is stored as its absolute path and loads back unchanged.
TEST_F(KonfiguracjaTest, TemplateOutsideTheProgramFolderIsKeptAsItIs) {
    const test::TempProgramDir gdzieIndziej(false);
    gdzieIndziej.write("Moj.wzo", "");
    Konfiguracja k;
    k.ustawienia.WzorWydruku = gdzieIndziej.file("Moj.wzo");
    ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), k));
    EXPECT_EQ(IniFile::Wczytaj(ini()).Czytaj("Parametry", "WzorWydruku"), k.ustawienia.WzorWydruku);
    EXPECT_EQ(CzytajKonfiguracje(ini(), folder()).ustawienia.WzorWydruku, k.ustawienia.WzorWydruku);
}

// Items with an empty bank name are dropped and later items move forward. So "only the second"
// becomes item 0, and a lone Konto1 gives no items at all. After writing, Bank2 and Konto2 must be
// empty or absent.
TEST_F(KonfiguracjaTest, BankListsKeepTheirItemsInOrder) {
    struct Przypadek {
        const char* nazwa;
        QByteArray dluznik;
        int ile;
        const char *bank0, *konto0;
    };
    const Przypadek przypadki[] = {
        {"one item", "Bank1=PKO\r\nKonto1=111\r\nBank2=\r\nKonto2=\r\n", 1, "PKO", "111"},
        {"only the second", "Bank1=\r\nKonto1=999\r\nBank2=ING\r\nKonto2=222\r\n", 1, "ING", "222"},
        {"none", "Konto1=999\r\n", 0, "", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        dir.write("CONFIG.INI", "[Dluznik]\r\n" + p.dluznik);
        const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
        EXPECT_EQ(k.bankiDluznika.ile, p.ile);
        EXPECT_EQ(k.bankiDluznika.bank[0], QString::fromUtf8(p.bank0));
        EXPECT_EQ(k.bankiDluznika.konto[0], QString::fromUtf8(p.konto0));

        ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), k));
        const IniFile zapisany = IniFile::Wczytaj(ini());
        EXPECT_EQ(zapisany.Czytaj("Dluznik", "Bank1"), QString::fromUtf8(p.bank0));
        EXPECT_EQ(zapisany.Czytaj("Dluznik", "Konto1"), QString::fromUtf8(p.konto0));
        EXPECT_EQ(zapisany.Wartosc("Dluznik", "Bank2"), QString());
        EXPECT_EQ(zapisany.Wartosc("Dluznik", "Konto2"), QString());
    }
}

// The ZUS payment type and ZUS identifier type keep only their first character ("ABC" gives "A",
// "PESEL" gives "P"). The tax identifier type keeps its full text.
TEST_F(KonfiguracjaTest, ZusCodesKeepOnlyTheirFirstCharacter) {
    dir.write("CONFIG.INI", "[ZUS]\r\nTypWplaty=ABC\r\nTypIdentyfik=PESEL\r\n"
                            "[Podatek]\r\nTypIdentyfik=N - NIP\r\n");
    const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    EXPECT_EQ(k.przelew.TYP_WPLATY, QStringLiteral("A"));
    EXPECT_EQ(k.przelew.TYP_IDENTD_ZUS, QStringLiteral("P"));
    EXPECT_EQ(k.przelew.TYP_IDENTD_PODAT, QStringLiteral("N - NIP"));
}

// A plain-text password is neither changed on reading nor on writing.
TEST_F(KonfiguracjaTest, LegacyPlainPasswordIsKeptAsRead) {
    dir.write("CONFIG.INI", "[Parametry]\r\nUstawHaslo=1\r\nHaslo=tajne\r\n");
    const Konfiguracja k = CzytajKonfiguracje(ini(), folder());
    EXPECT_EQ(k.ustawienia.Haslo, QStringLiteral("tajne"));
    ASSERT_TRUE(ZapiszKonfiguracje(ini(), folder(), k));
    EXPECT_EQ(IniFile::Wczytaj(ini()).Czytaj("Parametry", "Haslo"), QStringLiteral("tajne"));
}

// The folder "brak" does not exist, and the write must return false rather than create it.
TEST_F(KonfiguracjaTest, FailedWriteIsReported) {
    EXPECT_FALSE(ZapiszKonfiguracje(dir.file("brak/CONFIG.INI"), folder(), Konfiguracja{}));
}

// Margins are stored under the template's file name only: true uses section "Margines Lewy" and
// false uses "Margines Gorny". The folder and drive are ignored and the name is matched in any
// case, so "\inny\a.WZO" finds A.wzo=4. An unknown name or an empty path returns the passed
// default, 9. The final check shows that [Main] is kept and the new sections are appended with
// CRLF.
TEST_F(KonfiguracjaTest, MarginsPerTemplate) {
    dir.write("CONFIG.INI", "[Main]\r\nLewo=1\r\n");
    // Before any margin is written, the passed default comes back.
    EXPECT_EQ(CzytajMargines(ini(), true, folder() + "/Formularze/A.wzo", 9), 9);
    ASSERT_TRUE(ZapiszMargines(ini(), true, folder() + "/Formularze/A.wzo", 4));
    ASSERT_TRUE(ZapiszMargines(ini(), false, "C:\\Formularze\\A.wzo", -2));
    EXPECT_EQ(CzytajMargines(ini(), true, "\\inny\\a.WZO", 9), 4);
    EXPECT_EQ(CzytajMargines(ini(), false, folder() + "/A.wzo", 9), -2);
    EXPECT_EQ(CzytajMargines(ini(), false, "B.wzo", 9), 9);
    EXPECT_EQ(CzytajMargines(ini(), false, "", 9), 9);
    EXPECT_EQ(dir.read("CONFIG.INI"),
              "[Main]\r\nLewo=1\r\n[Margines Lewy]\r\nA.wzo=4\r\n[Margines Gorny]\r\nA.wzo=-2\r\n");
}

} // namespace
} // namespace kw
