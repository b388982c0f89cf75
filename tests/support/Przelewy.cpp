/*
 * Builds test data for transfers: two fixed accounts, a filled TTransfer and a variant with ZUS
 * and tax fields, one line of a package file, and the rows of a data-folder table read back as
 * text.
 */
#include "support/Przelewy.h"

#include "platform/Cp1250.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/NumerKonta.h"

namespace kw::test {

QString KontoDluznika() {
    // GenerujRachunek turns the fixed digits into the full account, so both accounts stay the same
    // in every test.
    return GenerujRachunek(QStringLiteral("109010140000071219812874"));
}

QString KontoWierzyciela() {
    return GenerujRachunek(QStringLiteral("102010260000042270201111"));
}

QByteArray LiniaPaczki(const QString& platnik, const QString& wierzyciel, const QString& rodzaj,
                       bool zaznaczony) {
    const Wiersz wartosci = {
        {"NAZWAD1", platnik},
        {"NAZWAW1", wierzyciel},
        {"KONTOD", KontoDluznika()},
        {"KONTOW", KontoWierzyciela()},
        {"KWOTA", QStringLiteral("12.50")},
        {"DATAP", QStringLiteral("20250115")},
        {"TYTULEM1", QStringLiteral("Faktura ") + wierzyciel},
        {"TYP_WYDRUK", rodzaj},
        {"ZAZNACZONY", zaznaczony ? QStringLiteral("T") : QStringLiteral("F")},
    };
    QStringList pola;
    // Fields follow the column order of SchematPaczki, and a column with no value here gets an
    // empty field, so a schema of NAZWAD1, X, KWOTA gives "name,,12.50".
    for (const dbf::Field& kolumna : SchematPaczki().kolumny) {
        const auto w = wartosci.find(kolumna.name);
        pola << (w == wartosci.end() ? QString() : w->second);
    }
    // The fields are joined by commas with no quoting, encoded as Windows-1250 and ended by CR LF.
    return toCp1250(pola.join(QLatin1Char(','))) + "\r\n";
}

TTransfer PrzykladowyPrzelew() {
    TTransfer t;
    t.NAZWAD1 = QStringLiteral("Jan Kowalski");
    t.NAZWAD2 = QStringLiteral("Usługi Remontowe");
    t.ADRESD = QStringLiteral("ul. Długa 5, 00-001 Warszawa");
    t.BANKD = QStringLiteral("PKO BP");
    t.KONTOD = KontoDluznika();
    t.NAZWAW1 = QStringLiteral("ZAKŁAD ENERGETYCZNY");
    t.NAZWAW2 = QStringLiteral("SPÓŁKA AKCYJNA");
    t.ADRESW = QStringLiteral("ul. Prądowa 1, 00-950 Warszawa");
    t.BANKW = QStringLiteral("mBank");
    t.KONTOW = KontoWierzyciela();
    // 123456 grosze is 1234,56 zł.
    t.KWOTA = Kwota::zGroszy(123456);
    t.DATAP = QDate(2026, 12, 10);
    t.TYTULEM1 = QStringLiteral("Faktura 12/2026");
    t.TYTULEM2 = QStringLiteral("za energię");
    return t;
}

TTransfer PrzelewZDanymiZUSIPodatku(const QString& rodzaj) {
    TTransfer t = PrzykladowyPrzelew();
    t.TYP_WYDRUK = rodzaj;
    t.NIPD = QStringLiteral("5260250274");
    t.NAZWADSKR1 = QStringLiteral("KOWALSKI JAN");
    t.TYP_IDENTD_ZUS = QStringLiteral("P");
    t.IDENTYFIKD_ZUS = QStringLiteral("80010112345");
    t.DEKLARACJA = QStringLiteral("112026");
    t.TYP_IDENTD_PODAT = QStringLiteral("N - NIP");
    t.IDENTYFIKD_PODAT = QStringLiteral("5260250274");
    t.OKRES = QStringLiteral("26M11");
    t.SYMB_FORM = QStringLiteral("VAT7");
    t.IDENT_ZOBO = QStringLiteral("Dekl. 11/2026");
    return t;
}

std::vector<Wiersz> Wiersze(const QString& folderDanych, const QString& plik) {
    dbf::Table tabela;
    // Opened shared and read-only, so the read does not need exclusive access to the table.
    OtworzTabele(tabela, folderDanych, plik, {.exclusive = false, .readOnly = true});
    std::vector<Wiersz> wiersze;
    // A RecNo of 0 ends the loop just as Eof does, so no row is read without a current record.
    for (tabela.First(); !tabela.Eof() && tabela.RecNo() != 0; tabela.Next()) {
        Wiersz w;
        for (const dbf::Field& f : tabela.Fields())
            w[f.name] = CzytajTekst(tabela, f.name);
        wiersze.push_back(std::move(w));
    }
    return wiersze;
}

} // namespace kw::test
