/*
 * Tests the pure rules behind the template dialog, none of which opens a window. They cover which
 * template names count as sheets of several forms, which single-form choices two check boxes
 * enable, how a kind string maps to GIF mode, a file mask, a caption suffix and a member of
 * Ustawienia, and when the history box starts ticked.
 */
#include "printing/dialog/RegulyDialogu.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(RegulyDialogu, SeveralFormsAreToldByCaseSensitiveNameParts) {
    struct Case {
        const char* name;
        bool several;
    } cases[] = {
        {"Przelew BR.wzo", true},
        {"Przelew BK MS.wzp", true},
        {"Wpłata 4x.wzo", true},
        {"przelew br.wzo", false},
        {"Przelew 4X.wzo", false},
        {"Przelew skrócony BR.wzo", false},
        {"Przelew Skrócony BR.wzo", true},
        {"Przelew ZUS BR.wzz", false},
        {"Przelew podatku BR 2004.wzp", false},
        {"Przelew ogólny.wzo", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NazwaWieluFormularzy(QString::fromUtf8(c.name)), c.several) << c.name;
}

TEST(RegulyDialogu, SingleFormChoicesFollowTheTwoBoxes) {
    const QString br = QStringLiteral("Przelew BR.wzo");
    struct Case {
        QString name;
        bool someForms, oneForm, upperLower, leftRight;
    } cases[] = {
        {br, false, false, false, false},
        {br, false, true, false, false},
        {br, true, false, true, false},
        {br, true, true, true, true},
        {QStringLiteral("Przelew skrócony BR.wzo"), true, true, false, false},
    };
    for (const auto& c : cases) {
        // The upper/lower choice follows someForms alone, while left/right needs both boxes. A
        // name that does not count as several forms gets neither, even with both boxes ticked.
        const WlaczenieFormularzy w = ObliczWlaczenie(c.name, c.someForms, c.oneForm);
        EXPECT_EQ(w.gorneDolne, c.upperLower) << c.name.toStdString() << c.someForms << c.oneForm;
        EXPECT_EQ(w.lewyPrawy, c.leftRight) << c.name.toStdString() << c.someForms << c.oneForm;
    }
}

TEST(RegulyDialogu, KindTextMaskCaptionAndRememberedTemplate) {
    // A leading '@' selects GIF mode and is removed, leaving the plain kind.
    EXPECT_TRUE(RozpoznajRodzaj(QStringLiteral("@WZP")).gif);
    EXPECT_EQ(RozpoznajRodzaj(QStringLiteral("@WZP")).rodzaj, QStringLiteral("WZP"));
    EXPECT_FALSE(RozpoznajRodzaj(QStringLiteral("WZO")).gif);
    EXPECT_EQ(MaskaWzorow(QStringLiteral("WZZ")), QStringList{QStringLiteral("*.WZZ")});
    // A blank kind is not one of the three kinds, so it gets a list of three masks instead of a
    // single one.
    EXPECT_EQ(MaskaWzorow(QStringLiteral(" ")).size(), 3);
    EXPECT_EQ(DopiskTytulu(QStringLiteral("WZO")), QStringLiteral("ogólnego"));
    EXPECT_EQ(DopiskTytulu(QStringLiteral("WZZ")), QStringLiteral("do ZUS"));
    EXPECT_EQ(DopiskTytulu(QStringLiteral("WZP")), QStringLiteral("podatku"));
    // WzorRodzaju returns a pointer to the Ustawienia member that remembers this kind's template,
    // and nullptr for an empty kind.
    EXPECT_EQ(WzorRodzaju(QStringLiteral("WZP")), &Ustawienia::WzorWydrukuWZP);
    EXPECT_EQ(WzorRodzaju(QString()), nullptr);
}

TEST(RegulyDialogu, HistoryBoxIsOffOnlyForAnUneditedReprintWhenReprintsAreNotRecorded) {
    // Of the three combinations checked, only (false, true) leaves the history box unticked.
    EXPECT_TRUE(DomyslnieDoHistorii(true, true));
    EXPECT_TRUE(DomyslnieDoHistorii(false, false));
    EXPECT_FALSE(DomyslnieDoHistorii(false, true));
}

} // namespace
} // namespace kw
