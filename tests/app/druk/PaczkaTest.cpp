// "&Importuj": the marked transfers of the package printed as one series, with the history, the
// batch without its question, and the printed transfers unmarked.
#include "DrukFixture.h"

#include "printing/okna/TFrmDrukuj.h"

#include <QCheckBox>
#include <QListWidget>

namespace kw::test {
namespace {

QByteArray liniaPaczki(const QString& wierzyciel, const QString& rodzaj, bool zaznaczony) {
    return LiniaPaczki(QStringLiteral("Jan"), wierzyciel, rodzaj, zaznaczony);
}

class PaczkaTest : public DrukFixture {
protected:
    // The program started again with the package file waiting for it.
    void uruchomZPaczka(const QByteArray& paczka) {
        okno->FormClose();
        dir.write("paczka.txt", paczka);
        dir.write("CONFIG.INI",
                  "[Parametry]\r\nSciezkaDoPaczki=" + dir.file("paczka.txt").toUtf8() +
                      "\r\nOdznaczajWydrukowane=1\r\n");
        okno = uruchom();
    }
    // The package window closed with "Drukuj", as the ticks stand.
    void drukujPaczke() {
        modals.on("kw::TPaczkaFrm", [](QDialog& d) {
            d.findChild<QPushButton*>("bbtnDrukuj")->click();
            return d.result();
        });
        okno->bbtnImportuj->click();
    }
    // The package table is the main window's alone.
    std::vector<bool> zaznaczone() const {
        std::vector<bool> z;
        for (okno->apPaczka.First(); !okno->apPaczka.Eof(); okno->apPaczka.Next())
            z.push_back(okno->apPaczka.GetLogical("ZAZNACZONY"));
        return z;
    }
    std::vector<QString> kolumna(const std::vector<Wiersz>& wiersze, const char* nazwa) const {
        std::vector<QString> wartosci;
        for (const Wiersz& w : wiersze)
            wartosci.push_back(w.at(nazwa));
        return wartosci;
    }
};

TEST_F(PaczkaTest, MarkedTransfersPrintOncePerKindChoiceAndAreUnmarked) {
    uruchomZPaczka(liniaPaczki("A", "WZO", true) + liniaPaczki("B", "WZO", false) +
                   liniaPaczki("C", "WZP", true) + liniaPaczki("D", "wzo", true));
    ASSERT_TRUE(okno->bbtnImportuj->isEnabled());
    // The general kind goes to the batch after printing, the tax kind does not.
    drukujZ(WzorOgolny4, true);
    modals.on(OknoDrukowania, [](QDialog& okno) {
        auto& d = static_cast<TFrmDrukuj&>(okno);
        EXPECT_TRUE(d.CheckBox3->isEnabled());
        d.FileListBox1->setCurrentItem(
            d.FileListBox1->findItems(WzorPodatku4, Qt::MatchExactly)[0]);
        d.CheckBox3->setChecked(false);
        d.BitBtn1->click();
        return d.result();
    });

    drukujPaczke();

    EXPECT_EQ(modals.count(OknoDrukowania), 2);
    EXPECT_EQ(kolumna(historia(), "NAZWAW1"), (std::vector<QString>{"A", "C", "D"}));
    EXPECT_EQ(kolumna(historia(), "RODZAJ"), (std::vector<QString>{"P4", "US", "P4"}));
    const std::vector<Wiersz> zbiorowka = this->zbiorowka();
    EXPECT_EQ(kolumna(zbiorowka, "NAZWAW1"), (std::vector<QString>{"A", "D"}));
    EXPECT_EQ(kolumna(zbiorowka, "RODZAJ"), (std::vector<QString>{"ZB", "ZB"}));
    EXPECT_EQ(kolumna(zbiorowka, "DATAP"), (std::vector<QString>{"20250115", "20250115"}));
    EXPECT_EQ(zaznaczone(), (std::vector<bool>{false, false, false, false}));

    messages.expect("Należy wybrać przynajmniej 1 przelew !", "BŁĄD - Nie wybrano przelewu");
    drukujPaczke();
    EXPECT_EQ(historia().size(), 3u);
}

TEST_F(PaczkaTest, CancellingTheDialogEndsTheRunAndKeepsTheRestMarked) {
    uruchomZPaczka(liniaPaczki("A", "WZO", true) + liniaPaczki("C", "WZP", true) +
                   liniaPaczki("D", "WZO", true));
    drukujZ(WzorOgolny4);
    modals.on(OknoDrukowania, [](QDialog&) { return int(QDialog::Rejected); });

    drukujPaczke();

    EXPECT_EQ(kolumna(historia(), "NAZWAW1"), (std::vector<QString>{"A"}));
    EXPECT_EQ(zaznaczone(), (std::vector<bool>{false, true, true}));
}

} // namespace
} // namespace kw::test
