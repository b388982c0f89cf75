/*
 * Tests SeriaWydruku, which prints transfers one at a time to a PDF printer and asks the
 * participant for a template once per print kind. A scripted participant answers each question
 * with the next queued template, gives it a new form code, and records both the kinds asked and
 * the codes printed. That lets each case show which transfers reused an earlier choice, which
 * printed nothing, and where the series stopped.
 */
#include "printing/SeriaWydruku.h"

#include "printing/DrukarkaPdf.h"
#include "support/Przelewy.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QFile>
#include <deque>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Chooses the templates of a script, one per question, with a form code of its own each time;
// nothing stands for "Anuluj".
class WyborZeSkryptu : public UczestnikWydruku {
public:
    WyborZeSkryptu(std::deque<std::optional<QString>> wzory, Pytania& pytania)
        : wzory_(std::move(wzory)), pytania_(pytania) {}
    Pytania& pytania() override { return pytania_; }
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) override {
        pytane << rodzaj;
        // The code counts the questions asked so far, K1 for the first, so each printed code shows
        // which answer was used.
        opcje.kodFormularza = QStringLiteral("K%1").arg(pytane.size());
        opcje.doHistorii = true;
        // The script must hold one entry for each question asked.
        const std::optional<QString> wzor = wzory_.front();
        wzory_.pop_front();
        return wzor;
    }
    bool UstawDrukarkeIglowa(Ustawienia&) override { return true; }
    void PoWydruku(const OpcjeWydruku& opcje) override { wydrukowane << opcje.kodFormularza; }

    QStringList pytane, wydrukowane;

private:
    std::deque<std::optional<QString>> wzory_;
    Pytania& pytania_;
};

TEST(SeriaWydruku, AsksOncePerKindAndEndsWhenTheChoiceIsCancelled) {
    const test::TempProgramDir dir(false);
    const QString wzor = dir.file(QStringLiteral("Ogólny.wzo"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny - 1 formularz.wzo"), wzor));
    const QString brak = dir.file(QStringLiteral("brak.wzo"));
    struct Przypadek {
        const char* opis;
        QStringList rodzaje; // TYP_WYDRUK of the transfers in turn
        std::deque<std::optional<QString>> wybory;
        QStringList pytane, wydrukowane;
        int brakWzoru = 0; // "Aby wydrukować dokument …" boxes
        bool zakonczona = false;
    } przypadki[] = {
        {"kinds in small letters share a choice, a foreign kind prints nothing",
         {"WZO", "WZZ", "wzo", "", "XYZ", "WZZ"},
         {wzor, wzor, wzor},
         {"WZO", "WZZ", ""},
         {"K1", "K2", "K1", "K3", "K2"}},
        {"cancelled at the second kind",
         {"WZO", "WZZ", "WZO"},
         {wzor, std::nullopt},
         {"WZO", "WZZ"},
         {"K1"},
         0,
         true},
        {"a missing template asks again",
         {"WZP", "WZP", "WZP"},
         {brak, wzor},
         {"WZP", "WZP"},
         {"K2", "K2"},
         1},
    };
    // In the first case, "wzo" reuses the WZO answer K1, the empty kind is asked for and gets K3,
    // "XYZ" is neither asked nor printed, and the last WZZ reuses K2. In the third case, the
    // missing template shows one error box and asks again, so answer K2 serves both remaining
    // transfers and K1 is never printed.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        test::ScriptedQuestions pytania;
        for (int i = 0; i < p.brakWzoru; ++i)
            pytania.expect(QStringLiteral("Aby wydrukować dokument, należy wybrać formularz"),
                           QStringLiteral("BŁĄD - Nie wybrano formularza wydruku"));
        WyborZeSkryptu uczestnik(p.wybory, pytania);
        Ustawienia ustawienia;
        DrukarkaPdf drukarka(dir.file(QStringLiteral("seria.pdf")));
        // A fresh participant, printer and series for each case keep earlier choices from carrying
        // over.
        SeriaWydruku seria(ustawienia, dir.file(QStringLiteral("CONFIG.INI")), drukarka, uczestnik);
        for (const QString& rodzaj : p.rodzaje) {
            TTransfer przelew = test::PrzykladowyPrzelew();
            przelew.TYP_WYDRUK = rodzaj;
            seria.Drukuj(przelew);
        }
        EXPECT_EQ(uczestnik.pytane, p.pytane);
        EXPECT_EQ(uczestnik.wydrukowane, p.wydrukowane);
        // Only a cancelled choice ends the series; after that, later transfers are neither asked
        // about nor printed.
        EXPECT_EQ(seria.Zakonczona(), p.zakonczona);
        EXPECT_TRUE(pytania.allAnswered());
    }
}

} // namespace
} // namespace kw
