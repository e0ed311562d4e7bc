// The entry of the orbisk-webview module, looked up by name when the
// documentation view is first shown (see app/WebViewModule.h).
#include "webview/WebPageView.h"

extern "C" Q_DECL_EXPORT PageView* orbiskMakePageView(QWidget* parent)
{
    return new WebPageView(parent);
}
