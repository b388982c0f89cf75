/*
 * Tests KlawiszPomocy, an event filter on the whole application that opens the help page on F1,
 * and PrzyciskPomocy, a button that opens the same page. The members initialise in declaration
 * order: the temporary folder, the opened-argument list, the launcher's answer, the swapped
 * launcher, then the filter bound to the folder. SetUp writes the page and installs the filter.
 * TearDown removes the filter and restores the previous launcher.
 */
#include "platform/okna/KlawiszPomocy.h"
#include "platform/Pomoc.h"

#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kw {
namespace {

class KlawiszPomocyTest : public ::testing::Test {
protected:
    test::TempProgramDir dir{false};
    QStringList otwarte;
    bool udane = true;
    // The launcher is swapped in a member initialiser, before klawisz is built, and appends each
    // argument list to otwarte, answering with udane.
    UruchomienieProgramu poprzednie =
        ZamienUruchamianie([this](const QString&, const QStringList& a) {
            otwarte << a;
            return udane;
        });
    KlawiszPomocy klawisz{dir.path()};

    void SetUp() override {
        dir.write("Kwitarka.html", "<html></html>");
        qApp->installEventFilter(&klawisz);
    }
    void TearDown() override {
        qApp->removeEventFilter(&klawisz);
        ZamienUruchamianie(poprzednie);
    }
    static void nacisnij(QWidget& w, int klawisz, const QString& tekst = {}) {
        QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
        QApplication::sendEvent(&w, &e);
    }
};

// F1 reaches the help from a control deep inside any window; other keys pass on.
TEST_F(KlawiszPomocyTest, F1InAnyWindowOpensTheHelpPage) {
    QDialog okno;
    auto* pole = new QLineEdit(&okno);
    // F1 is sent straight to the child line edit and then to the dialog, and each opens the page,
    // so two identical paths are expected.
    nacisnij(*pole, Qt::Key_F1);
    nacisnij(okno, Qt::Key_F1);
    // An ordinary key passes through the filter to the line edit, which is why its text becomes
    // "a".
    nacisnij(*pole, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(otwarte, QStringList(2, dir.file("Kwitarka.html")));
    EXPECT_EQ(pole->text(), QStringLiteral("a"));
}

TEST_F(KlawiszPomocyTest, TheHelpButtonOpensTheSamePage) {
    QDialog okno;
    QPushButton* pomoc = PrzyciskPomocy(dir.path(), &okno);
    EXPECT_EQ(pomoc->text(), QStringLiteral("Pomoc"));
    pomoc->click();
    EXPECT_EQ(otwarte, QStringList{dir.file("Kwitarka.html")});
}

TEST_F(KlawiszPomocyTest, HelpThatCannotOpenSaysSoInABox) {
    // Makes the swapped launcher report failure, so F1 ends in the scripted error box.
    udane = false;
    test::ScriptedMessages komunikaty;
    komunikaty.expect(QStringLiteral("Nie można otworzyć pomocy w przeglądarce (xdg-open):\n") +
                          dir.file("Kwitarka.html"),
                      QStringLiteral(" BŁĄD !"));
    QDialog okno;
    nacisnij(okno, Qt::Key_F1);
    EXPECT_TRUE(komunikaty.allAnswered());
}

} // namespace
} // namespace kw
