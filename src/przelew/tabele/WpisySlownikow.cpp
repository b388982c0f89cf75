/*
 * Holds the standard dictionary entries that GenerujPusteTabele writes into the blank tables. Each
 * entry is a pair of texts: for payment titles the first and second title line, for budget
 * classifications the description and the classification reference. The lists are built once on
 * first call and returned by reference. The entries are appended in the order they are listed
 * here.
 */
#include "przelew/tabele/WpisySlownikow.h"

namespace kw {
namespace {

// The literals contain Polish letters, so they are read as UTF-8; PiszTekst later converts them to
// Windows-1250 for the file. A missing second text gives an empty second column.
WpisWzorcowy wpis(const char* pierwsza, const char* druga = "") {
    return {QString::fromUtf8(pierwsza), QString::fromUtf8(druga)};
}

} // namespace

// Each pair goes into TYTULEM1 and TYTULEM2, both 70 characters wide. Entries with one text leave
// the second line empty for the user to complete.
const std::vector<WpisWzorcowy>& TytulyWzorcowe() {
    static const std::vector<WpisWzorcowy> tytuly{
        wpis("Zapłata za fakturę nr"),
        wpis("Zapłata za fakturę pro forma nr"),
        wpis("Zaliczka na poczet dostawy", "zgodnie z zamówieniem nr"),
        wpis("Zadatek", "zgodnie z umową nr"),
        wpis("Kaucja", "zgodnie z umową nr"),
        wpis("Czynsz za miesiąc"),
        wpis("Wynagrodzenie za miesiąc"),
        wpis("Wynagrodzenie z umowy zlecenia nr"),
        wpis("Wynagrodzenie z umowy o dzieło nr"),
        wpis("Opłata za energię elektryczną", "okres rozliczeniowy"),
        wpis("Opłata za gaz", "okres rozliczeniowy"),
        wpis("Opłata za wodę i odprowadzanie ścieków", "okres rozliczeniowy"),
        wpis("Opłata za gospodarowanie odpadami komunalnymi", "za miesiąc"),
        wpis("Abonament telefoniczny", "za miesiąc"),
        wpis("Rata kredytu", "umowa nr"),
        wpis("Rata leasingu", "umowa nr"),
        wpis("Zwrot pożyczki", "umowa z dnia"),
        wpis("Składka członkowska za rok"),
        wpis("Darowizna na cele statutowe"),
        wpis("Zwrot nadpłaty", "dokument nr"),
    };
    return tytuly;
}

// Each pair goes into OPIS (70 characters) and OZNACZENIE (30 characters); the second text of
// every entry here fits that narrower column.
const std::vector<WpisWzorcowy>& KlasyfikacjeWzorcowe() {
    static const std::vector<WpisWzorcowy> klasyfikacje{
        wpis("PIT - podatek dochodowy od osób fizycznych", "dz. 756 rozdz. 75601 § 0010"),
        wpis("PIT - zryczałtowany podatek dochodowy od osób fizycznych",
             "dz. 756 rozdz. 75601 § 0030"),
        wpis("PIT - podatek 19% od pozarolniczej działalności gospodarczej",
             "dz. 756 rozdz. 75604 § 0010"),
        wpis("Karta podatkowa", "dz. 756 rozdz. 75601 § 0350"),
        wpis("CIT - podatek dochodowy od osób prawnych", "dz. 756 rozdz. 75603 § 0020"),
        wpis("VAT - podatek od towarów i usług", "dz. 756 rozdz. 75652 § 0140"),
        wpis("Podatek od nieruchomości - osoby fizyczne", "dz. 756 rozdz. 75616 § 0310"),
        wpis("Podatek od nieruchomości - osoby prawne i jednostki", "dz. 756 rozdz. 75615 § 0310"),
        wpis("Podatek rolny - osoby fizyczne", "dz. 756 rozdz. 75616 § 0320"),
        wpis("Podatek rolny - osoby prawne i jednostki", "dz. 756 rozdz. 75615 § 0320"),
        wpis("Podatek leśny - osoby fizyczne", "dz. 756 rozdz. 75616 § 0330"),
        wpis("Podatek leśny - osoby prawne i jednostki", "dz. 756 rozdz. 75615 § 0330"),
        wpis("Podatek od środków transportowych - osoby fizyczne", "dz. 756 rozdz. 75616 § 0340"),
        wpis("Podatek od środków transportowych - osoby prawne i jednostki",
             "dz. 756 rozdz. 75615 § 0340"),
        wpis("Podatek od spadków i darowizn", "dz. 756 rozdz. 75616 § 0360"),
        wpis("Podatek od czynności cywilnoprawnych - osoby fizyczne",
             "dz. 756 rozdz. 75616 § 0500"),
        wpis("Podatek od czynności cywilnoprawnych - osoby prawne i jednostki",
             "dz. 756 rozdz. 75615 § 0500"),
        wpis("Opłata od posiadania psów", "dz. 756 rozdz. 75616 § 0370"),
        wpis("Opłata skarbowa", "dz. 756 rozdz. 75618 § 0410"),
        wpis("Opłata za gospodarowanie odpadami komunalnymi", "dz. 900 rozdz. 90002 § 0490"),
    };
    return klasyfikacje;
}

} // namespace kw
