#include "support/ScriptedUi.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // This is set before QApplication exists, so widgets run without a display; the environment
    // makes unscripted boxes and windows fail.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kw::test::ScriptedUiEnvironment);
    return RUN_ALL_TESTS();
}
