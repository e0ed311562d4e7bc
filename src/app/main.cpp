// The orbisk program, with Qt WebEngine as the documentation view's browser.
#include "app/Main.h"
#include "webview/WebPageView.h"

int main(int argc, char** argv)
{
    PrepareWebEngine();
    return Main(argc, argv, WebPageView::factory());
}
