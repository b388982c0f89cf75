/*
 * Tests WybierzWzor, which runs the TFrmDrukuj dialog so the user can choose a template of one
 * kind. It writes the choices into Ustawienia and OpcjeWydruku, and the accepted margins go to
 * CONFIG.INI under the template's name. The fixture fills a temporary program directory with
 * templates: each has four description lines and a drawing line, and one has only two lines. Each
 * opening of TFrmDrukuj goes to a one-shot handler that acts like a user and returns the dialog's
 * result, which decides what WybierzWzor returns. The tests cover listing, GIF mode, description
 * and margin display, single-form options, the ways of accepting and cancelling, batch statement
 * mode, and the preview and printer buttons.
 */
#include "printing/okna/WybierzWzor.h"

#include "platform/Cp1250.h"
#include "platform/IniFile.h"
#include "printing/okna/TFrmDrukuj.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace kw {
namespace {

const QString Okno = QStringLiteral("kw::TFrmDrukuj");
const QString BR = QStringLiteral("Przelew BR.wzo");
// The names are chosen to hit the naming rules: lower-case "skrócony", an all lower-case name, a
// 2004 form, an upper-case extension, a dot-matrix template, and one template each for tax and
// ZUS.
const QString Skrocony = QStringLiteral("Przelew skrócony BR.wzo");
const QString Maly = QStringLiteral("przelew br.wzo");
const QString Stary = QStringLiteral("Przelew 4x 2004.wzo");
const QString Krotki = QStringLiteral("Krótki.WZO");
const QString Podatek = QStringLiteral("Przelew podatku.wzp");
const QString Zus = QStringLiteral("Przelew ZUS.wzz");
const QString Iglowy = QStringLiteral("Przelew - igłowa.wzo");

// The handler is registered under TFrmDrukuj's class name, so the static_cast only ever sees that
// dialog.
TFrmDrukuj& dialog(QDialog& d) {
    return static_cast<TFrmDrukuj&>(d);
}

QStringList lista(const TFrmDrukuj& d) {
    QStringList nazwy;
    for (int i = 0; i < d.FileListBox1->count(); ++i)
        nazwy << d.FileListBox1->item(i)->text();
    return nazwy;
}

// Setting the current item runs the dialog's own selection handling, which fills the labels and
// margins checked below. The ASSERT leaves only this helper on failure.
void zaznacz(TFrmDrukuj& d, const QString& nazwa) {
    const auto znalezione = d.FileListBox1->findItems(nazwa, Qt::MatchExactly);
    ASSERT_FALSE(znalezione.isEmpty()) << nazwa.toStdString();
    d.FileListBox1->setCurrentItem(znalezione.first());
}

class WybierzWzorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // std::exchange empties the handler before calling it, so each wybierz answers exactly one
        // opening. A second opening would call an empty std::function, which throws
        // std::bad_function_call.
        modals.on(Okno, [this](QDialog& d) { return std::exchange(obsluga, nullptr)(d); });
        for (const QString& n : {BR, Skrocony, Maly, Stary, Krotki, Podatek, Zus, Iglowy})
            wzor(n, "Opis 1\nOpis 2\nOpis 3\nP4\nTEX,0,0,100,100,ARI,NOR,10,BLK,\"x\"\n");
        // Only two lines, so its third and fourth description lines come out empty.
        wzor(QStringLiteral("Dwie linie.wzo"), "Tylko\ndwie\n");
    }
    void wzor(const QString& nazwa, const char* utf8) {
        QByteArray bajty = toCp1250(QString::fromUtf8(utf8));
        // Templates are stored as CP1250 text with CRLF line ends, so the UTF-8 text with LF
        // endings is converted before writing.
        bajty.replace("\n", "\r\n");
        dir.write(nazwa, bajty);
    }
    QString ini() const { return dir.file(QStringLiteral("CONFIG.INI")); }
    bool wybierz(const QString& rodzaj, std::function<int(QDialog&)> obsluga,
                 bool trybZbiorowki = false, bool bezZbiorowki = false) {
        this->obsluga = std::move(obsluga);
        // podglad stays empty unless a test sets it, and CONFIG.INI only exists once something
        // writes it.
        KontekstDrukowania k{u, dir.path(), ini(), rodzaj, uzyjPonownie, &drukarka, podglad};
        return WybierzWzor(k, opcje, trybZbiorowki, bezZbiorowki);
    }

    test::TempProgramDir dir{false};
    test::ScriptedModals modals;
    test::ScriptedMessages messages;
    Ustawienia u;
    OpcjeWydruku opcje;
    bool uzyjPonownie = false;
    QPrinter drukarka;
    std::function<void()> podglad;
    std::function<int(QDialog&)> obsluga; // the answer for the next opening only
};

int anuluj(QDialog&) {
    return QDialog::Rejected;
}

TEST_F(WybierzWzorTest, ListsTheTemplatesOfTheKindWithItsCaption) {
    struct Case {
        QString kind;
        QStringList files;
        QString caption;
    } cases[] = {
        {QStringLiteral("WZO"),
         {Krotki, QStringLiteral("Dwie linie.wzo"), Stary, BR, Iglowy, Skrocony, Maly},
         QStringLiteral("Drukowanie - wybierz właściwy formularz przelewu ogólnego")},
        {QStringLiteral("WZZ"),
         {Zus},
         QStringLiteral("Drukowanie - wybierz właściwy formularz przelewu do ZUS")},
        {QString(), {}, QStringLiteral("Drukowanie - wybierz właściwy formularz przelewu ")},
    };
    for (const auto& c : cases) {
        QStringList shown;
        QString caption;
        wybierz(c.kind, [&](QDialog& d) {
            shown = lista(dialog(d));
            caption = d.windowTitle();
            return anuluj(d);
        });
        // The lists are compared as sets, so their order is not tested.
        if (!c.files.isEmpty())
            EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()),
                      QSet<QString>(c.files.begin(), c.files.end()))
                << c.kind.toStdString();
        else
            EXPECT_EQ(shown.size(), 9);
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(WybierzWzorTest, TheListShowsWholeShippedNamesAtOneWidth) {
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    for (const QString& n : dist.entryList({QStringLiteral("*.wz?")}, QDir::Files))
        QFile::copy(dist.filePath(n), dir.file(n));
    wybierz(QString(), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        d.show();
        std::set<int> szerokosci;
        // Starting at row -1 (no selection), every row is selected in turn, and processEvents lets
        // the layout update before the list's width is read. One width for all rows, each wide
        // enough for the longest name, means selection never resizes the list.
        for (int i = -1; i < d.FileListBox1->count(); ++i) {
            d.FileListBox1->setCurrentRow(i);
            QCoreApplication::processEvents();
            szerokosci.insert(d.FileListBox1->width());
            EXPECT_LE(d.FileListBox1->sizeHintForColumn(0), d.FileListBox1->viewport()->width());
        }
        EXPECT_EQ(szerokosci.size(), 1u);
        return anuluj(okno);
    });
}

TEST_F(WybierzWzorTest, GifModeCreatesInsteadOfPrinting) {
    // The '@' in front of the kind switches to GIF mode: the accept button creates a file, the
    // printer button is hidden, the caption changes its prefix, and only the WZP template is
    // listed.
    wybierz(QStringLiteral("@WZP"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        EXPECT_EQ(d.BitBtn1->text(), QStringLiteral("Utwórz"));
        EXPECT_TRUE(d.bbtnWybDruk->isHidden());
        EXPECT_EQ(
            d.windowTitle(),
            QStringLiteral("Tworzenie pliku GIF - wybierz właściwy formularz przelewu podatku"));
        EXPECT_EQ(d.gbMarginesy->title(), QStringLiteral("marginesy"));
        EXPECT_EQ(lista(d), QStringList{Podatek});
        return anuluj(okno);
    });
}

TEST_F(WybierzWzorTest, SelectingShowsTheDescriptionAndTheTemplatesMargins) {
    // CONFIG.INI holds BR's own margins, 12 (left) and 7 (top). Selecting BR shows them, while the
    // two-line template has none and falls back to the settings' 3 and 4.
    ZapiszKlucz(ini(), QStringLiteral("Margines Lewy"), BR, QStringLiteral("12"));
    ZapiszKlucz(ini(), QStringLiteral("Margines Gorny"), BR, QStringLiteral("7"));
    u.MarginesLewy = 3;
    u.MarginesGorny = 4;
    wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        zaznacz(d, BR);
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Opis 1"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("Opis 3"));
        EXPECT_EQ(d.Label4->text(), QStringLiteral("P4"));
        EXPECT_EQ(d.Label5->text(), QStringLiteral("Kod formularza:"));
        EXPECT_EQ(d.SpinEdit2->value(), 12);
        EXPECT_EQ(d.SpinEdit1->value(), 7);
        zaznacz(d, QStringLiteral("Dwie linie.wzo"));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("dwie"));
        EXPECT_EQ(d.Label3->text(), QString());
        EXPECT_EQ(d.Label4->text(), QString());
        EXPECT_EQ(d.SpinEdit2->value(), 3);
        EXPECT_EQ(d.SpinEdit1->value(), 4);
        return anuluj(okno);
    });
}

TEST_F(WybierzWzorTest, DotMatrixHeaderIsShownAndHandedOnWithoutItsCommentMark) {
    // Rewrites the dot-matrix template with a semicolon-marked header. The mark is dropped both in
    // the labels and in the code handed on through opcje after OK.
    wzor(Iglowy, ";Przelew na drukarkę igłową\n;opis 2\n;opis 3\n;IO\n     <WN1 27>\n");
    const bool wynik = wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        zaznacz(d, Iglowy);
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Przelew na drukarkę igłową"));
        EXPECT_EQ(d.Label4->text(), QStringLiteral("IO"));
        d.BitBtn1->click();
        return d.result();
    });
    ASSERT_TRUE(wynik);
    EXPECT_EQ(opcje.kodFormularza, QStringLiteral("IO"));
}

TEST_F(WybierzWzorTest, WithoutConfigFileTheMarginsAreTheSettings) {
    u.MarginesLewy = 9;
    u.MarginesGorny = 8;
    wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        // Without CONFIG.INI the value typed before selecting is replaced by the setting when BR
        // is selected.
        d.SpinEdit1->setValue(0);
        zaznacz(d, BR);
        EXPECT_EQ(d.SpinEdit2->value(), 9);
        EXPECT_EQ(d.SpinEdit1->value(), 8);
        return anuluj(okno);
    });
}

TEST_F(WybierzWzorTest, SingleFormChoicesAndThe2004Label) {
    wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        zaznacz(d, BR);
        // BR counts as several forms. CheckBox8 enables the upper/lower buttons and CheckBox12,
        // and CheckBox12 enables left/right. The other three names disable them all even while
        // both boxes stay ticked, and only the 2004 form shows Label6.
        EXPECT_FALSE(d.rbGorne->isEnabled());
        d.CheckBox8->click();
        EXPECT_TRUE(d.rbGorne->isEnabled());
        EXPECT_TRUE(d.rbDolne->isEnabled());
        EXPECT_TRUE(d.CheckBox12->isEnabled());
        EXPECT_FALSE(d.rbLewy->isEnabled());
        d.CheckBox12->click();
        EXPECT_TRUE(d.rbLewy->isEnabled());
        EXPECT_TRUE(d.rbPrawy->isEnabled());
        for (const QString& n : {Skrocony, Maly, Stary}) {
            zaznacz(d, n);
            EXPECT_FALSE(d.rbGorne->isEnabled()) << n.toStdString();
            EXPECT_FALSE(d.CheckBox12->isEnabled()) << n.toStdString();
            EXPECT_FALSE(d.rbPrawy->isEnabled()) << n.toStdString();
            EXPECT_EQ(!d.Label6->isHidden(), n == Stary) << n.toStdString();
        }
        return anuluj(okno);
    });
}

TEST_F(WybierzWzorTest, AcceptingStoresEveryChoiceAndTheTemplatesMargins) {
    // With reprints not recorded and the transfer reused, the history box starts unticked, so the
    // click below turns doHistorii on. The stored "only upper/left" and full-preview settings
    // start true, so the expected false values come from the clicks.
    u.RePrintInHistory = false;
    uzyjPonownie = true;
    u.DrukujTylkoGorne = true;
    u.DrukujTylkoLewy = true;
    u.CalyPodgladWydruku = true;
    const bool wynik = wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        EXPECT_FALSE(d.CheckBox1->isChecked());
        zaznacz(d, BR);
        d.CheckBox8->click();
        d.CheckBox12->click();
        d.rbDolne->click();
        d.rbPrawy->click();
        d.CheckBox1->click();
        d.CheckBox2->click();
        d.CheckBox3->click();
        d.CheckBox5->click();
        d.CheckBox11->click();
        d.SpinEdit1->setValue(21);
        d.SpinEdit2->setValue(13);
        d.BitBtn1->click();
        return d.result();
    });
    ASSERT_TRUE(wynik);
    EXPECT_EQ(u.WzorWydruku, dir.file(BR));
    EXPECT_EQ(u.WzorWydrukuWZO, dir.file(BR));
    EXPECT_EQ(opcje.kodFormularza, QStringLiteral("P4"));
    EXPECT_TRUE(opcje.doHistorii);
    EXPECT_FALSE(u.DrukowanieDaty);
    EXPECT_TRUE(opcje.dodawajDoZbiorowki);
    EXPECT_TRUE(opcje.jednaStrona && opcje.tylkoDwie && opcje.tylkoJeden);
    EXPECT_FALSE(u.DrukujTylkoGorne);
    EXPECT_FALSE(u.DrukujTylkoLewy);
    EXPECT_FALSE(u.CalyPodgladWydruku);
    EXPECT_EQ(u.MarginesGorny, 21);
    EXPECT_EQ(u.MarginesLewy, 13);
    // The accepted margins are also written to CONFIG.INI under BR's name, with -1 as the default
    // that would show a missing key.
    const IniFile zapisany = IniFile::Wczytaj(ini());
    EXPECT_EQ(zapisany.CzytajLiczbe(QStringLiteral("Margines Gorny"), BR, -1), 21);
    EXPECT_EQ(zapisany.CzytajLiczbe(QStringLiteral("Margines Lewy"), BR, -1), 13);
}

TEST_F(WybierzWzorTest, DisabledRadioButtonsStoreUpperAndLeft) {
    u.DrukujTylkoGorne = false;
    u.DrukujTylkoLewy = false;
    ASSERT_TRUE(wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        zaznacz(dialog(okno), Skrocony);
        // Returning Accepted without the OK button still stores the choice, and the disabled radio
        // buttons count as upper and left.
        return static_cast<int>(QDialog::Accepted);
    }));
    EXPECT_TRUE(u.DrukujTylkoGorne);
    EXPECT_TRUE(u.DrukujTylkoLewy);
}

TEST_F(WybierzWzorTest, DoubleClickAcceptsWithoutRememberingTheMargins) {
    ASSERT_TRUE(wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        zaznacz(d, BR);
        d.SpinEdit1->setValue(30);
        // A double click accepts the template and the typed top margin into the settings, but
        // unlike OK it creates no CONFIG.INI.
        emit d.FileListBox1->itemDoubleClicked(d.FileListBox1->currentItem());
        return d.result();
    }));
    EXPECT_EQ(u.WzorWydruku, dir.file(BR));
    EXPECT_EQ(u.MarginesGorny, 30);
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

TEST_F(WybierzWzorTest, AcceptingWithoutSelectionGivesAnEmptyTemplate) {
    u.WzorWydrukuWZO = dir.file(BR);
    ASSERT_TRUE(wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        // The kind's remembered template is preselected. Clearing the selection and pressing OK
        // stores an empty template in both places.
        EXPECT_EQ(d.WybranyPlik(), dir.file(BR));
        d.FileListBox1->setCurrentRow(-1);
        d.BitBtn1->click();
        return d.result();
    }));
    EXPECT_TRUE(u.WzorWydruku.isEmpty());
    EXPECT_TRUE(u.WzorWydrukuWZO.isEmpty());
}

TEST_F(WybierzWzorTest, CancelKeepsTheSettingsButTheKindsTemplate) {
    u.WzorWydruku = dir.file(Podatek);
    u.WzorWydrukuWZO = dir.file(BR);
    const Ustawienia przed = u;
    EXPECT_FALSE(wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        EXPECT_EQ(d.WybranyPlik(), dir.file(BR));
        d.CheckBox2->click();
        d.SpinEdit1->setValue(40);
        d.CheckBox8->click();
        return anuluj(okno);
    }));
    // Cancel undoes the date, margin and single-form changes, but WzorWydruku becomes the kind's
    // remembered template (BR instead of Podatek). opcje is left alone and no CONFIG.INI is
    // written.
    EXPECT_EQ(u.WzorWydruku, dir.file(BR));
    EXPECT_EQ(u.DrukowanieDaty, przed.DrukowanieDaty);
    EXPECT_EQ(u.MarginesGorny, przed.MarginesGorny);
    EXPECT_EQ(u.DrukujTylkoGorne, przed.DrukujTylkoGorne);
    EXPECT_FALSE(opcje.tylkoDwie);
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

TEST_F(WybierzWzorTest, BatchStatementModeShowsOnlyTheMargins) {
    u.MarginesGorny = 5;
    u.MarginesLewy = 6;
    // The third argument switches to batch statement mode. The list, the options and the preview
    // button are hidden, the margins start from the settings, and OK stores them in the settings
    // only.
    ASSERT_TRUE(wybierz(
        QStringLiteral("WZO"),
        [&](QDialog& okno) {
            TFrmDrukuj& d = dialog(okno);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Drukowanie zbiorówki"));
            EXPECT_TRUE(d.FileListBox1->isHidden());
            EXPECT_TRUE(d.pnlOpcje->isHidden());
            EXPECT_TRUE(d.BitBtn4->isHidden());
            EXPECT_FALSE(d.gbMarginesy->isHidden());
            EXPECT_FALSE(d.BitBtn1->isHidden());
            EXPECT_FALSE(d.BitBtn2->isHidden());
            EXPECT_EQ(d.SpinEdit1->value(), 5);
            EXPECT_EQ(d.SpinEdit2->value(), 6);
            d.SpinEdit1->setValue(15);
            d.SpinEdit2->setValue(16);
            d.BitBtn1->click();
            return d.result();
        },
        true));
    EXPECT_EQ(u.MarginesGorny, 15);
    EXPECT_EQ(u.MarginesLewy, 16);
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

// The statement's dialog shows no template and no option, so accepting it changes none of them.
TEST_F(WybierzWzorTest, BatchStatementModeKeepsTheTemplatesAndOptionsNobodySaw) {
    // A path that does not exist shows that the template is kept as it is, without being checked.
    const QString gdzieIndziej = QStringLiteral("/nieistniejacy/Przelew.wzo");
    u.WzorWydruku = gdzieIndziej;
    u.WzorWydrukuWZO = dir.file(BR);
    u.DrukujTylkoGorne = false;
    u.DrukujTylkoLewy = false;
    u.DrukowanieDaty = true;
    ASSERT_TRUE(wybierz(
        QString(),
        [&](QDialog& okno) {
            dialog(okno).BitBtn1->click();
            return dialog(okno).result();
        },
        true, true));
    EXPECT_EQ(u.WzorWydruku, gdzieIndziej);
    EXPECT_EQ(u.WzorWydrukuWZO, dir.file(BR));
    EXPECT_FALSE(u.DrukujTylkoGorne);
    EXPECT_FALSE(u.DrukujTylkoLewy);
    EXPECT_TRUE(u.DrukowanieDaty);
}

TEST_F(WybierzWzorTest, TheBatchBoxCanBeDisabled) {
    opcje.dodawajDoZbiorowki = true;
    // The fourth argument disables the batch box, but it still shows the value already in opcje.
    wybierz(
        QStringLiteral("WZO"),
        [&](QDialog& okno) {
            EXPECT_FALSE(dialog(okno).CheckBox3->isEnabled());
            EXPECT_TRUE(dialog(okno).CheckBox3->isChecked());
            return anuluj(okno);
        },
        false, true);
}

TEST_F(WybierzWzorTest, PreviewRefusesTextModeAndAsksForATemplate) {
    int podgladow = 0;
    podglad = [&] { ++podgladow; };
    messages
        .expect(QStringLiteral(
                    "Nie można wykonać podglądu dla wydruku w trybie tekstowym - dla \"igłówek\""),
                QStringLiteral("Kwitarka"))
        .expect(QStringLiteral("Proszę o wybór formularza"), QStringLiteral("Kwitarka"));
    u.DrukowanieDaty = true;
    // The dot-matrix template is refused and having no selection asks for one, so the callback
    // runs only after BR is chosen. That preview already stores the template and the unticked date
    // in the settings.
    wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        TFrmDrukuj& d = dialog(okno);
        zaznacz(d, Iglowy);
        d.BitBtn4->click();
        d.FileListBox1->setCurrentRow(-1);
        d.BitBtn4->click();
        EXPECT_EQ(podgladow, 0);
        zaznacz(d, BR);
        d.CheckBox2->click();
        d.BitBtn4->click();
        EXPECT_EQ(podgladow, 1);
        return anuluj(okno);
    });
    // What the preview set stays set after cancelling.
    EXPECT_EQ(u.WzorWydruku, dir.file(BR));
    EXPECT_FALSE(u.DrukowanieDaty);
}

TEST_F(WybierzWzorTest, PrinterButtonOpensThePrinterDialog) {
    // The printer button opens QPrintDialog as a modal, which is answered here with a cancel so
    // that it can be counted.
    modals.on(QStringLiteral("QPrintDialog"), anuluj);
    wybierz(QStringLiteral("WZO"), [&](QDialog& okno) {
        dialog(okno).bbtnWybDruk->click();
        return anuluj(okno);
    });
    EXPECT_EQ(modals.count(QStringLiteral("QPrintDialog")), 1);
}

} // namespace
} // namespace kw
