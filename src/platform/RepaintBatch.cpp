#include "platform/RepaintBatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

int openBatches = 0;   // the widgets live on the one GUI thread

} // namespace

RepaintBatch::RepaintBatch()
{
    ++openBatches;
}

RepaintBatch::~RepaintBatch()
{
    // Marked widgets wait for an update request of their window; sending
    // those now paints them all in one pass.
    if (--openBatches == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

bool RepaintBatch::open()
{
    return openBatches > 0;
}
