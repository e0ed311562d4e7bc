// Refreshes inside a batch wait for its end and then paint once.
#include "platform/RepaintBatch.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the paint events of a shown widget while two nested batches are alive, so that two
// separate updates can be seen to end in one paint when the outer batch is destroyed.
struct CountingWidget : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(RepaintBatch, MarkedWidgetsPaintOnceWhenTheOutermostBatchCloses)
{
    CountingWidget widget;
    widget.resize(40, 30);
    widget.show();
    QApplication::processEvents();
    // Showing the widget may paint it too, so the count starts after those events are processed.
    const int before = widget.paints;
    EXPECT_FALSE(RepaintBatch::open());
    {
        const RepaintBatch outer;
        {
            const RepaintBatch inner;
            EXPECT_TRUE(RepaintBatch::open());
            widget.update(QRect(0, 0, 10, 10));
        }
        EXPECT_TRUE(RepaintBatch::open());
        widget.update(QRect(20, 10, 10, 10));
        EXPECT_EQ(widget.paints, before);
    }
    EXPECT_FALSE(RepaintBatch::open());
    // No events are processed after the batch closes, so the paint must happen during the closing
    // itself.
    EXPECT_EQ(widget.paints, before + 1);
}
