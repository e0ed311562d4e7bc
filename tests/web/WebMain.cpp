// Entry of the web-view tests: the real documentation browser (Qt WebEngine)
// in a QApplication, with the web engine prepared as the program prepares
// it, and the user's folders in a temporary folder. Chromium needs a
// platform it can draw on: the offscreen one, with the GPU switched off.
#include "app/WebViewModule.h"

#include "support/TemporaryHome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    const TemporaryHome home;
    PrepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
