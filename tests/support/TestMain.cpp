// Test entry point: every test runs inside a QApplication on the offscreen
// platform, so surfaces, pictures and window classes behave as in the program.
// The user's data, settings and runtime folders point into a temporary
// folder, so that no test touches the real home.
#include "support/TemporaryHome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TemporaryHome home;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
