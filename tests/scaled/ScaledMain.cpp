// Entry point of the tests on a screen scaled by Qt: the scale factor is set
// before the QApplication is made, as a user's environment sets it, on the
// offscreen platform with the user's folders in a temporary folder.
#include "support/TemporaryHome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const TemporaryHome home;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
