// The orbisk program, with Qt WebEngine as the documentation view's browser.
#include "app/Main.h"
#include "app/WebViewModule.h"

int main(int argc, char** argv)
{
    PrepareWebEngine();
    return Main(argc, argv, WebViewFromModule());
}
