/*
 * Tests the about box built from an Srodowisko: the labels it shows, that the distributor labels
 * are absent when the distributor text is empty, and the message shown when the product name is
 * double-clicked.
 */
#include "app/Oprogram.h"

#include "support/ScriptedUi.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Builds an environment whose version parts are fixed, so each test varies only the distributor
// text; an empty QString stands for no distributor.
Srodowisko srodowisko(const QString& dystrybutor) {
    Srodowisko s;
    s.wersjaKrotka = QStringLiteral("ver.4.00");
    s.wydanie = QStringLiteral("01");
    s.wersjaPelna = QStringLiteral("4.00.01");
    s.dystrybutor = dystrybutor;
    s.kontaktDystrybutora = QStringLiteral("tel. 22 000 00 00");
    return s;
}

TEST(TAboutBox, ShowsVersionAndDistributor) {
    TAboutBox box(srodowisko(QStringLiteral("Biuro Rachunkowe")));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie"));
    EXPECT_EQ(box.findChild<QLabel*>("ProductName")->text(), QStringLiteral("Kwitarka"));
    // The expected label is the short version, then "rev.", then the release: "ver.4.00" and "01"
    // give "ver.4.00 rev.01".
    EXPECT_EQ(box.findChild<QLabel*>("Version")->text(), QStringLiteral("ver.4.00 rev.01"));
    EXPECT_EQ(box.findChild<QLabel*>("Dystrybucja")->text(),
              QStringLiteral("Dystrybucja: Biuro Rachunkowe"));
    EXPECT_EQ(box.findChild<QLabel*>("KontaktDystrybutora")->text(),
              QStringLiteral("tel. 22 000 00 00"));
}

TEST(TAboutBox, NoDistributorLinesWithoutDystrTxt) {
    TAboutBox box(srodowisko(QString()));
    EXPECT_EQ(box.findChild<QLabel*>("Dystrybucja"), nullptr);
}

TEST(TAboutBox, DoubleClickShowsTheFullVersion) {
    TAboutBox box(srodowisko(QString()));
    test::ScriptedMessages boxes;
    // The full version, not the short one, is expected in a single box with the " INFORMACJA"
    // title; the handler is called directly rather than through a mouse event.
    boxes.expect(QStringLiteral("Wersja: 4.00.01"), QStringLiteral(" INFORMACJA"));
    box.ProductNameDblClick();
}

} // namespace
} // namespace kw
