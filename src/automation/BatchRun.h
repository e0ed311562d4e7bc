#pragma once
// Batch processing: every matching image of a folder becomes its transform,
// its relief and a composite of the row's three panels, in row 1 of the
// window, interruptible with Esc between images.

#include "platform/PictureFile.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class AutomationHost;
class BatchPipeline;

class BatchRun {
public:
    explicit BatchRun(AutomationHost& host) : host_(host) {}

    // The file-list pattern: every picture file at first.
    QString pattern = pictureFilePatterns().join(QLatin1Char(';'));
    // Called after each image with its number (from 1), the count and the path.
    std::function<void(int number, int count, const QString& path)> progress;
    // Called for a picture that cannot be read, with the reason; the run
    // goes on with empty panels for it.
    std::function<void(const QString& path, const QString& error)> unreadable;

    // The files of the folder matching the pattern, in ascending order of name.
    QStringList matchingFiles(const QString& folder) const;
    // Asks "Start creating FT images ..." first when ask is true; returns the
    // number of images processed (0 when not started).
    int RunBatch(const QString& folder, bool ask = true);

private:
    void processImage(BatchPipeline& pipeline, const QString& path, int index, int count);
    AutomationHost& host_;
};

// The composite of the batch's third output: the three panel images side
// by side with one-pixel gaps, on black, three outer panel widths (the
// source's width + 2) less 2 pixels wide and one outer width high; made in
// `composite`, which keeps its memory from one image to the next. Safe on
// any thread for pictures of its own.
const QImage& batchComposite(const QImage& source, const QImage& spectrum, const QImage& relief, QImage& composite);
