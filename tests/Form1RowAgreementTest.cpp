// After every command the three panels of a row agree with each other: the
// spectrum and the reconstruction are those of the source as shown, and the
// screen is told of each new source picture.
#include "automation/BatchRun.h"
#include "platform/PictureFile.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"
#include "support/WindowFixture.h"

#include <QLabel>

#include <vector>

namespace {

class RowAgreement : public StartedWindowFixture {
protected:
    // The spectrum and reconstruction of row 1 as they are, then as a
    // fresh transform of its source makes them.
    struct Panels {
        QImage spectrum, reconstruction;
        bool operator==(const Panels&) const = default;
    };
    Panels rowOnePanels() const { return {form->pb2().image().copy(), form->pb3().image().copy()}; }
    Panels recomputedRowOne()
    {
        form->cImg1().runFOURN(1, 0);
        return rowOnePanels();
    }

    TempFolder temp;
};

} // namespace

TEST_F(RowAgreement, InvertingASourceRecomputesItsRow)
{
    Form1& w = *form;
    const Panels before = rowOnePanels();
    w.mnuImg1a_Click(ImageItem::Invert);
    ASSERT_TRUE(w.cImg1().GetInvert(0));
    const Panels inverted = rowOnePanels();
    EXPECT_NE(inverted, before);
    EXPECT_EQ(inverted, recomputedRowOne());

    w.mnuImg1a_Click(ImageItem::Invert);   // and back
    EXPECT_EQ(rowOnePanels(), before);
}

// A script that fails after loading a new source still computes the row.
TEST_F(RowAgreement, AScriptErrorLeavesNoRowWithANewSourceBesideAnOldSpectrum)
{
    Form1& w = *form;
    const Panels before = rowOnePanels();
    const QString bad = temp.write(QStringLiteral("bad.jpg"), "not a picture");
    const QString script = temp.write(QStringLiteral("failing.ftscr"),
                                      ("LOAD1 Pellam-Image2.jpg\r\nBOTTOM\r\nLOAD1 " + bad + "\r\n").toLocal8Bit());
    w.ReadScript(script);
    ASSERT_EQ(fakes.prompts.messages.size(), 1u);
    EXPECT_TRUE(fakes.prompts.messages[0].text.startsWith(QStringLiteral("Error in Read Script: [LOAD1]")));
    const Panels after = rowOnePanels();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, recomputedRowOne());
    EXPECT_EQ(w.pb1().tag, "!");
}

// Each picture of a batch reaches the screen as it is processed: the source
// panel is repainted with it before the run moves on.
TEST_F(RowAgreement, ABatchShowsEveryPictureOnTheSourcePanel)
{
    Form1& w = *form;
    const std::vector<int> factors = {3, 5, 7};
    for (int f : factors)
        temp.save(QStringLiteral("%1.bmp").arg(f), TestRow::picture([f](int x, int y) { return (x * f + y) % 256; }, 300, 200),
                  "BMP");
    QImage repainted;
    w.pb1().setRepaintHandler([&](const QRect&) { repainted = w.pb1().image().copy(); });
    int seen = 0;
    w.batch().progress = [&](int number, int, const QString& path) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(repainted, w.pb1().image());
        EXPECT_EQ(repainted, squeezePicture(readPictureFile(path).picture, 256, 256));
        seen = number;
    };
    EXPECT_EQ(w.batch().RunBatch(temp.dir.path() + QStringLiteral("/"), false), 3);
    EXPECT_EQ(seen, 3);
}
