/*
 * Checks the batch question window. Its mode string picks the caption and the question, and
 * DoZbiorowkiQuery writes the date and the monitoring tick back to the caller only when the window
 * is confirmed with OK.
 */
#include "batch/okna/TfrmDoZbiorowkiQuery.h"

#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Okno = QStringLiteral("kw::TfrmDoZbiorowkiQuery");

TEST(DoZbiorowkiQuery, ModeDecidesCaptionAndQuestion) {
    // Only an upper-case "D" gives the add-to-batch texts; "P" and a lower-case "d" both give the
    // date correction texts.
    struct Case {
        const char* mode;
        const char* caption;
        const char* question;
    } cases[] = {
        {"D", "Dodanie do zbiorówki", "Czy dodać do zbiorówki przelew dla:"},
        {"P", "Poprawianie daty przelewu", "Czy poprawić datę przelewu dla:"},
        {"d", "Poprawianie daty przelewu", "Czy poprawić datę przelewu dla:"},
    };
    for (const auto& c : cases) {
        TfrmDoZbiorowkiQuery d(QString::fromLatin1(c.mode), QStringLiteral("ZUS"), false,
                               QDate(2026, 5, 1));
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d.lblPytanie->text(), QString::fromUtf8(c.question));
        EXPECT_EQ(d.lblNazwa->text(), QStringLiteral("ZUS"));
    }
}

TEST(DoZbiorowkiQuery, OkTakesTheBoxAndTheDateCancelKeepsThem) {
    test::ScriptedModals modals;
    bool monitoruj = false;
    QDate termin(2026, 5, 1);
    // The test expects the two handlers to answer the two calls below in the order registered: the
    // first changes the date and cancels, and the second changes it, unticks the box and confirms.
    modals.on(Okno, [](QDialog& okno) {
        auto& d = static_cast<TfrmDoZbiorowkiQuery&>(okno);
        d.dtpTermin->setDate(QDate(2026, 5, 20));
        EXPECT_TRUE(d.cbMonitorowanie->isChecked()); // a new date ticks the box
        return static_cast<int>(QDialog::Rejected);
    });
    modals.on(Okno, [](QDialog& okno) {
        auto& d = static_cast<TfrmDoZbiorowkiQuery&>(okno);
        d.dtpTermin->setDate(QDate(2026, 5, 20));
        d.cbMonitorowanie->setChecked(false);
        d.btnOK->click();
        return d.result();
    });
    // After a cancel both outputs keep their starting values, even though the date was changed in
    // the window.
    EXPECT_FALSE(DoZbiorowkiQuery(QStringLiteral("D"), QStringLiteral("X"), monitoruj, termin));
    EXPECT_FALSE(monitoruj);
    EXPECT_EQ(termin, QDate(2026, 5, 1));
    EXPECT_TRUE(DoZbiorowkiQuery(QStringLiteral("D"), QStringLiteral("X"), monitoruj, termin));
    EXPECT_FALSE(monitoruj);
    EXPECT_EQ(termin, QDate(2026, 5, 20));
}

} // namespace
} // namespace kw
