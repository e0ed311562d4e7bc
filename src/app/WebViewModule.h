#pragma once
// The documentation view's browser from the orbisk-webview module beside the
// program, loaded on the first call, so that the web engine costs nothing
// until the view is first shown.

#include "mainwindow/docview/PageView.h"

// Settings the web engine needs before the application object exists:
// shared graphics contexts, and no Chromium sandbox when the program runs as
// root (Chromium refuses to start there with it).
void PrepareWebEngine();

// Makes browsers with the module in the program's folder; without the
// module it makes none and says why on standard error.
PageViewFactory WebViewFromModule();
