// The batch's composite against the painter that first drew it: three
// panel images on black, one-pixel gaps, clipped to the composite.
#include "automation/BatchRun.h"

#include "support/TestRow.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(BatchComposite, IsWhatThePainterDraws)
{
    for (const int side : {256, 40}) {
        const QImage source = TestRow::picture([](int x, int y) { return (x * 3 + y) & 255; }, side, side);
        const QImage spectrum = TestRow::picture([](int x, int y) { return (x ^ y) & 255; }, side, side);
        const QImage relief = TestRow::picture([](int x, int) { return 255 - (x & 255); }, 256, 256);
        const int outer = side + 2;
        QImage painted(3 * outer - 2, outer, QImage::Format_RGB32);
        painted.fill(Qt::black);
        QPainter painter(&painted);
        painter.drawImage(1, 1, source);
        painter.drawImage(258, 1, spectrum);
        painter.drawImage(515, 1, relief);
        painter.end();
        QImage composite(7, 7, QImage::Format_RGB32);   // kept memory of another size is replaced
        composite.fill(Qt::white);
        EXPECT_EQ(batchComposite(source, spectrum, relief, composite), painted) << side;
        EXPECT_EQ(batchComposite(source, spectrum, relief, composite), painted) << side << ", made again";
    }
}
