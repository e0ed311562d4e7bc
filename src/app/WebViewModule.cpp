/*
 * Prepares the process for the web engine, then supplies a factory that resolves the module's
 * function on its first call and reuses the pointer afterwards.
 */
#include "app/WebViewModule.h"

#include <QCoreApplication>
#include <QLibrary>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void PrepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    // A value already in the environment is kept.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

PageViewFactory WebViewFromModule()
{
    using Make = PageView* (*)(QWidget*);
    // A failed load leaves make null, so the next call tries again.
    return [make = Make(nullptr)](QWidget* parent) mutable -> PageView* {
        if (!make) {
            // Destroying the QLibrary does not unload the module, so make stays valid.
            QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/orbisk-webview"));
            make = reinterpret_cast<Make>(module.resolve("orbiskMakePageView"));
            if (!make) {
                qWarning("orbisk: no documentation browser: %s", qPrintable(module.errorString()));
                return nullptr;
            }
        }
        return make(parent);
    };
}
