// The batch with its reads ahead and writes behind gives what the batch
// gives one step after the other: the same files, byte for byte, the same
// callbacks with the same captions and pictures shown, the same lost writes
// in the same order.
#include "automation/BatchRun.h"
#include "engine/clComplexImage.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/automation/Form1AutomationHost.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "platform/PictureFile.h"
#include "platform/PictureSurface.h"
#include "platform/SafeFile.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// The batch as it ran before it had workers, every step in turn, through the
// window's automation host: the oracle.
void processOneAfterTheOther(AutomationHost& host, BatchRun& batch, const QString& path, int number, int count,
                             QImage& composite)
{
    clComplexImage& engine = host.engineOfPanel(1);
    PictureSurface& source = host.panel(1);
    PictureSurface& spectrum = host.panel(2);
    PictureSurface& relief = host.panel(3);
    source.clear();
    spectrum.clear();
    relief.clear();
    const PictureFileResult picture = readPictureFile(path);
    host.setFrameCaption(2, QStringLiteral("Image %1 of %2 ...").arg(number).arg(count));
    if (!picture.ok() && batch.unreadable) batch.unreadable(path, picture.error);
    if (picture.ok())
        source.drawScaled(squeezePicture(picture.picture, source.width(), source.height()),
                          QRectF(0, 0, source.width(), source.height()));
    source.refresh();
    engine.FileName = path.toStdString();
    engine.MaskCount = 0;
    host.ClearRowTags(1);
    host.processEvents();
    engine.runFOURN(1, 0);
    host.processEvents();
    host.SavePanelImage(2, path + QStringLiteral("_batch1.bmp"));
    engine.draw3DFT();
    host.SavePanelImage(3, path + QStringLiteral("_batch2.bmp"));
    writePictureSafely(batchComposite(source.image(), spectrum.image(), relief.image(), composite),
                       path + QStringLiteral("_batch3.bmp"), "BMP");
}

int batchOneAfterTheOther(AutomationHost& host, BatchRun& batch, const QString& folder)
{
    const QStringList files = batch.matchingFiles(folder);
    const int n = static_cast<int>(files.size());
    clComplexImage& engine = host.engineOfPanel(1);
    host.setBatchCursor(true);
    host.panel(3).clear();
    engine.NoAutoInverse = true;
    const QString saved[3] = {host.frameCaption(1), host.frameCaption(2), host.frameCaption(3)};
    host.setFrameCaption(1, QStringLiteral("Batch Processing ..."));
    host.setFrameCaption(3, QStringLiteral("FT Surface"));
    host.setStopRequested(false);
    int processed = 0;
    QImage composite;
    {
        const UnflushedWrites unflushed(UnflushedWrites::OldFile::RemovedFirst);
        for (int i = 0; i < n; ++i) {
            processOneAfterTheOther(host, batch, QDir(folder).filePath(files[i]), i + 1, n, composite);
            ++processed;
            host.processEvents();
            if (batch.progress) batch.progress(i + 1, n, QDir(folder).filePath(files[i]));
            if (host.stopRequested()) break;
        }
    }
    host.setStopRequested(false);
    for (int f = 0; f < 3; ++f) host.setFrameCaption(f + 1, saved[f]);
    engine.NoAutoInverse = false;
    host.setBatchCursor(false);
    engine.runFOURN(0, 0);
    return processed;
}

// Every file of a folder (the hidden ones too, so that a left-over
// temporary file shows) with its bytes.
std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = contentsOf(QDir(folder).filePath(name));
    return files;
}

class PipelinedBatch : public StartedWindowFixture {
protected:
    // What a run shows, named by file rather than by folder.
    struct Seen {
        QStringList events;
        std::vector<QImage> shown;   // the source panel at each progress call
        QStringList lost;
        int attempts = 0;
        int processed = 0;
    };

    // What an earlier run left, unlike anything this one makes.
    static QImage earlierOutput()
    {
        return TestRow::picture([](int x, int y) { return (x * 11 + y) % 256; }, 120, 90);
    }
    // A folder of pictures: a bitmap, JPEGs (one cut short), a PNG, a file
    // that is no picture, earlier runs' outputs that the pattern takes and a
    // link to one (read only after the run has made them anew), and two
    // outputs that cannot be written.
    static void fill(const TempFolder& folder)
    {
        const auto grey = [](int f) { return [f](int x, int y) { return (x * f + y * y / 7) % 256; }; };
        folder.save(QStringLiteral("a.bmp"), TestRow::picture(grey(3), 300, 200), "BMP");
        folder.save(QStringLiteral("a.bmp_batch1.bmp"), earlierOutput(), "BMP");
        folder.save(QStringLiteral("b.jpg"), TestRow::picture(grey(5), 640, 480), "JPEG");
        folder.truncated(QStringLiteral("c.jpg"), TestRow::picture(grey(7), 640, 480), "JPEG");
        folder.save(QStringLiteral("d.png"), TestRow::picture(grey(9), 256, 256), "PNG");
        folder.write(QStringLiteral("e.gif"), "not a picture at all");
        folder.save(QStringLiteral("f.jpg"), TestRow::picture(grey(13), 400, 300), "JPEG");
        folder.save(QStringLiteral("f.jpg_batch2.bmp"), earlierOutput(), "BMP");
        QFile::link(QStringLiteral("f.jpg_batch2.bmp"), folder.path(QStringLiteral("g.bmp")));
        QDir(folder.dir.path()).mkdir(QStringLiteral("b.jpg_batch2.bmp"));
        QDir(folder.dir.path()).mkdir(QStringLiteral("f.jpg_batch1.bmp"));
    }

    template <class Run>
    Seen watch(const QString& folder, int stopAfter, Run run)
    {
        Seen seen;
        BatchRun& batch = form->batch();
        const auto name = [](const QString& path) { return QFileInfo(path).fileName(); };
        batch.progress = [&](int number, int count, const QString& path) {
            seen.events << QStringLiteral("progress %1 of %2 %3 [%4]")
                               .arg(number)
                               .arg(count)
                               .arg(name(path), form->fr2()->caption());
            seen.shown.push_back(form->pb1().image().copy());
            if (number == stopAfter) form->automation().StopRequested = true;
        };
        batch.unreadable = [&](const QString& path, const QString& error) {
            seen.events << QStringLiteral("unreadable %1: %2 [%3]").arg(name(path), error, form->fr2()->caption());
        };
        const LostWrites lost;
        seen.processed = run(folder);
        for (const LostWrites::Lost& l : lost.lost()) seen.lost << name(l.path) + QStringLiteral(": ") + l.reason;
        seen.attempts = lost.attempts();
        seen.events << QStringLiteral("captions [%1] [%2] [%3]").arg(form->fr1()->caption(), form->fr2()->caption(),
                                                                     form->fr3()->caption());
        batch.progress = nullptr;
        batch.unreadable = nullptr;
        return seen;
    }
};

} // namespace

TEST_F(PipelinedBatch, GivesTheFilesAndCallbacksOfOnePictureAfterTheOther)
{
    // Stopped after picture stopAfter (0: never), with the lost writes and
    // unreadable pictures the run meets.
    const struct {
        int stopAfter, lost, unreadable;
    } runs[] = {{0, 2, 2}, {2, 0, 0}, {5, 1, 1}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.stopAfter);
        TempFolder oneAfterTheOther, pipelined;
        fill(oneAfterTheOther);
        fill(pipelined);
        Form1AutomationHost host(*form);
        const Seen expected = watch(oneAfterTheOther.dir.path(), run.stopAfter, [&](const QString& folder) {
            return batchOneAfterTheOther(host, form->batch(), folder);
        });
        const Seen actual = watch(pipelined.dir.path(), run.stopAfter,
                                  [&](const QString& folder) { return form->batch().RunBatch(folder, false); });

        EXPECT_EQ(actual.processed, expected.processed);
        EXPECT_EQ(actual.events, expected.events);
        EXPECT_TRUE(actual.shown == expected.shown);
        EXPECT_EQ(actual.lost, expected.lost);
        EXPECT_EQ(actual.attempts, expected.attempts);
        const auto made = filesOf(pipelined.dir.path());
        const auto oracle = filesOf(oneAfterTheOther.dir.path());
        QStringList madeNames, oracleNames;
        for (const auto& file : made) madeNames << file.first;
        for (const auto& file : oracle) oracleNames << file.first;
        EXPECT_EQ(madeNames, oracleNames);
        for (const auto& [file, bytes] : oracle) {
            SCOPED_TRACE(file.toStdString());
            EXPECT_TRUE(made.count(file) && made.at(file) == bytes);
        }

        // The folder meets what it is made for: lost writes, unreadable
        // pictures, and an earlier output read as the run has just made it.
        EXPECT_EQ(expected.lost.size(), run.lost);
        EXPECT_EQ(expected.events.filter(QStringLiteral("unreadable")).size(), run.unreadable);
        const QImage stale = squeezePicture(earlierOutput(), 256, 256);
        for (const QImage& shown : expected.shown) EXPECT_NE(shown, stale);
    }
}
