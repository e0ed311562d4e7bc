#include "automation/BatchRun.h"

#include "automation/AutomationHost.h"
#include "automation/BatchPipeline.h"
#include "engine/clComplexImage.h"
#include "platform/PictureFile.h"
#include "platform/PictureSurface.h"
#include "platform/Prompts.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <optional>

QStringList BatchRun::matchingFiles(const QString& folder) const
{
    const QStringList filters = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QDir(folder).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int BatchRun::RunBatch(const QString& folder, bool ask)
{
    const QStringList files = matchingFiles(folder);   // taken once: outputs do not join the run
    const int n = static_cast<int>(files.size());
    if (ask) {
        const QString question = QStringLiteral("Start creating FT images for %1 files? \r\n\r\n(interrupt with ESC key)").arg(n);
        if (host_.prompts().messageBox(question, QStringLiteral("Batch Processing"), PromptIcon::Question,
                                       PromptButtons::YesNo) != PromptAnswer::Yes)
            return 0;
    }

    clComplexImage& engine = host_.engineOfPanel(1);
    host_.setBatchCursor(true);
    host_.panel(3).clear();
    engine.NoAutoInverse = true;
    const QString saved[3] = {host_.frameCaption(1), host_.frameCaption(2), host_.frameCaption(3)};
    host_.setFrameCaption(1, QStringLiteral("Batch Processing ..."));
    host_.setFrameCaption(3, QStringLiteral("FT Surface"));
    host_.setStopRequested(false);

    int processed = 0;
    // The outputs are written without a flush to disk per file, and a
    // previous run's output is removed just before its successor takes the
    // name (see UnflushedWrites): a reader still never sees half a file, a
    // failed write still leaves the previous one, and the outputs are made
    // again from the untouched pictures should a power cut lose some.
    std::optional<UnflushedWrites> unflushed;
    unflushed.emplace(UnflushedWrites::OldFile::RemovedFirst);
    {
        QStringList paths;
        for (const QString& file : files) paths.append(QDir(folder).filePath(file));
        PictureSurface& source = host_.panel(1);
        BatchPipeline pipeline(paths, QSize(source.width(), source.height()));
        for (int i = 0; i < n; ++i) {
            processImage(pipeline, paths[i], i, n);
            ++processed;
            host_.processEvents();
            if (progress) progress(i + 1, n, paths[i]);
            if (host_.stopRequested()) break;
        }
        pipeline.finish();   // every output of the pictures processed is whole
    }

    unflushed.reset();
    host_.setStopRequested(false);
    for (int f = 0; f < 3; ++f) host_.setFrameCaption(f + 1, saved[f]);
    engine.NoAutoInverse = false;
    host_.setBatchCursor(false);
    if (ask)
        host_.prompts().messageBox(QStringLiteral("%1 images processed.").arg(processed),
                                   QStringLiteral("Batch Processing"), PromptIcon::Information);
    engine.runFOURN(0, 0);
    if (ask) host_.runFileMenuItem(FileItem::ViewImageFolder);
    return processed;
}

// One pass: a failing step is skipped and the rest runs with what the
// panels hold. The picture comes read and squeezed from the pipeline (read
// again should the panel have changed its size since), which writes the
// outputs from copies of the panel images.
void BatchRun::processImage(BatchPipeline& pipeline, const QString& path, int index, int count)
{
    clComplexImage& engine = host_.engineOfPanel(1);
    PictureSurface& source = host_.panel(1);
    PictureSurface& spectrum = host_.panel(2);
    PictureSurface& relief = host_.panel(3);
    source.clear();
    spectrum.clear();
    relief.clear();
    BatchPicture picture = pipeline.picture(index);
    const QSize panelSize(source.width(), source.height());
    if (picture.ok() && picture.squeezed.size() != panelSize) picture = readBatchPicture(path, panelSize);
    host_.setFrameCaption(2, QStringLiteral("Image %1 of %2 ...").arg(index + 1).arg(count));
    if (!picture.ok() && unreadable) unreadable(path, picture.error);
    if (picture.ok()) source.drawScaled(picture.squeezed, QRectF(0, 0, source.width(), source.height()));
    source.refresh();   // the pictures are seen going by
    engine.FileName = path.toStdString();
    engine.MaskCount = 0;
    host_.ClearRowTags(1);
    host_.processEvents();
    engine.runFOURN(1, 0);
    host_.processEvents();
    BatchOutputs outputs = pipeline.outputsToFill();
    outputs.path = path;
    copyPicture(spectrum.image(), outputs.spectrum);
    engine.draw3DFT();
    copyPicture(relief.image(), outputs.relief);
    copyPicture(source.image(), outputs.source);
    copyPicture(spectrum.image(), outputs.spectrumWithRelief);
    pipeline.write(std::move(outputs));
}

// As a painter draws them: black, the three images unscaled at (1, 1),
// (258, 1) and (515, 1), clipped to the composite.
const QImage& batchComposite(const QImage& source, const QImage& spectrum, const QImage& relief, QImage& composite)
{
    const int outer = source.width() + 2;
    if (composite.width() != 3 * outer - 2 || composite.height() != outer || composite.format() != QImage::Format_RGB32)
        composite = QImage(3 * outer - 2, outer, QImage::Format_RGB32);
    composite.fill(Qt::black);
    const int lefts[3] = {1, 258, 515};
    const QImage* images[3] = {&source, &spectrum, &relief};
    for (int k = 0; k < 3; ++k) {
        const QImage picture = images[k]->convertToFormat(QImage::Format_RGB32);
        const int width = std::min(picture.width(), composite.width() - lefts[k]);
        const int height = std::min(picture.height(), composite.height() - 1);
        for (int y = 0; y < height && width > 0; ++y)
            std::memcpy(composite.scanLine(y + 1) + 4 * lefts[k], picture.constScanLine(y), 4 * static_cast<size_t>(width));
    }
    return composite;
}
