#pragma once
// The batch's work that needs no window, on a few worker threads: the
// pictures are read and squeezed a few ahead of the one being processed, and
// each picture's three bitmaps are encoded and written behind it, while the
// main thread draws, transforms and builds the relief of the next. What the
// user sees stays in file order: every picture is handed over in its turn,
// and the outcome of every write is reported (to the innermost LostWrites)
// in the order the writes were made in one after the other.

#include "platform/SafeFile.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <future>
#include <map>
#include <vector>

// A picture of the batch as the source panel takes it: squeezed onto the
// panel, or why it could not be read. The picture as read is not kept, so
// that the pictures read ahead hold little memory however large they are.
struct BatchPicture {
    QImage squeezed;
    QString error;
    bool ok() const { return !squeezed.isNull(); }
};
BatchPicture readBatchPicture(const QString& path, QSize panelSize);

// One picture's outputs: the spectrum, the relief, and the composite made
// from the three panel images.
struct BatchOutputs {
    QString path;         // the picture's; the outputs add _batch1.bmp ...
    QImage spectrum;      // after the forward pass
    QImage source, spectrumWithRelief, relief;   // after the relief
};

// A copy of a panel image that shares nothing with it, made in the memory of
// `into` where it fits: fresh memory for each copy costs the main thread
// more than the copying.
void copyPicture(const QImage& from, QImage& into);

class BatchPipeline {
public:
    // The pictures in the order they are processed, squeezed onto panels of
    // panelSize; the outputs written the way safe writes go now.
    BatchPipeline(QStringList paths, QSize panelSize);
    // Waits for every read and write and reports the writes not yet reported.
    ~BatchPipeline();
    BatchPipeline(const BatchPipeline&) = delete;
    BatchPipeline& operator=(const BatchPipeline&) = delete;

    // Picture number index (from 0), read and squeezed; pictures are taken
    // in order.
    BatchPicture picture(int index);
    // Outputs to fill, with the memory of pictures already written.
    BatchOutputs outputsToFill();
    // Hands over the outputs of the picture just processed.
    void write(BatchOutputs outputs);
    // Waits for every write handed over and reports them.
    void finish();

private:
    void readAhead();
    void reportOldest();

    const QStringList paths_;
    const QSize panelSize_;
    const SafeWriteMode writeMode_;
    // Pictures that are an output of an earlier picture (a folder with a
    // previous run's outputs, taken by the pattern), or links that may lead
    // to one: read only after that picture's writes, as one after the other
    // would.
    std::map<int, int> writtenBefore_;   // picture -> the picture that writes it
    int nextToRead_ = 0;
    int nextToHand_ = 0;
    int reported_ = 0;   // pictures whose writes were reported
    std::deque<std::future<BatchPicture>> reads_;
    struct Pending {
        BatchOutputs outputs;   // kept for their memory
        std::vector<std::future<SafeWrite>> writes;
    };
    std::deque<Pending> writes_;
    std::vector<BatchOutputs> spare_;
    QThreadPool workers_;
};
