#pragma once
// The entry routine: the program's folders, the user folders on first use,
// the main window, the companion check, then the event loop. browser makes
// the documentation view's browser when that view is first shown.

#include "mainwindow/docview/PageView.h"

int Main(int argc, char** argv, PageViewFactory browser);
