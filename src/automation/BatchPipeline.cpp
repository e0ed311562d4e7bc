#include "automation/BatchPipeline.h"

#include "automation/BatchRun.h"

#include <QFileInfo>

#include <memory>
#include <utility>

namespace {

// Threads for the reads and writes; the pictures read ahead, and the
// pictures whose writes may be under way, before the main thread waits.
// Decoding a 640 x 480 JPEG takes about as long as the rest of a picture,
// so two or three reads run while the main thread works.
constexpr int kWorkers = 4;
constexpr int kReadAhead = 4;
constexpr int kWritesBehind = 4;

template <class Work>
auto runOn(QThreadPool& workers, Work work) -> std::future<decltype(work())>
{
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    workers.start([task] { (*task)(); });
    return result;
}

BatchPicture readAndSqueeze(const QString& path, QSize panelSize)
{
    BatchPicture picture{readPictureFile(path), QImage()};
    if (picture.file.ok())
        picture.squeezed = squeezePicture(picture.file.picture, panelSize.width(), panelSize.height());
    return picture;
}

} // namespace

std::vector<SafeWrite> writeBatchOutputs(const BatchOutputs& outputs, SafeWriteMode mode)
{
    std::vector<SafeWrite> writes;
    writes.push_back(writePictureQuietly(outputs.spectrum, BatchPipeline::outputPath(outputs.path, 1), "BMP", mode));
    writes.push_back(writePictureQuietly(outputs.relief, BatchPipeline::outputPath(outputs.path, 2), "BMP", mode));
    thread_local QImage composite;   // its memory kept for the thread's next picture
    batchComposite(outputs.source, outputs.spectrumWithRelief, outputs.relief, composite);
    writes.push_back(writePictureQuietly(composite, BatchPipeline::outputPath(outputs.path, 3), "BMP", mode));
    return writes;
}

QString BatchPipeline::outputPath(const QString& picture, int output)
{
    return picture + QStringLiteral("_batch%1.bmp").arg(output);
}

BatchPipeline::BatchPipeline(QStringList paths, QSize panelSize)
    : paths_(std::move(paths)), panelSize_(panelSize), writeMode_(currentSafeWriteMode())
{
    // A link may lead to any earlier output: read after all of them.
    std::map<QString, int> writer;
    for (int i = 0; i < paths_.size(); ++i) {
        if (const auto found = writer.find(paths_[i]); found != writer.end())
            writtenBefore_[i] = found->second;
        else if (i > 0 && QFileInfo(paths_[i]).isSymLink())
            writtenBefore_[i] = i - 1;
        for (int output = 1; output <= 3; ++output) writer.emplace(outputPath(paths_[i], output), i);
    }
    workers_.setMaxThreadCount(kWorkers);
    readAhead();
}

BatchPipeline::~BatchPipeline()
{
    workers_.waitForDone();
    // After a failure on the main thread: what was written is still counted.
    while (!writes_.empty()) {
        try {
            reportOldest();
        } catch (...) {
        }
    }
}

BatchPicture BatchPipeline::readNow(int index) const
{
    return readAndSqueeze(paths_[index], panelSize_);
}

void BatchPipeline::readAhead()
{
    while (nextToRead_ < paths_.size() && nextToRead_ - nextToHand_ < kReadAhead) {
        if (writtenBefore_.count(nextToRead_))
            reads_.emplace_back();   // read in its turn
        else
            reads_.push_back(runOn(workers_, [path = paths_[nextToRead_], size = panelSize_] {
                return readAndSqueeze(path, size);
            }));
        ++nextToRead_;
    }
}

BatchPicture BatchPipeline::picture(int index)
{
    Q_ASSERT(index == nextToHand_ && !reads_.empty());
    std::future<BatchPicture> read = std::move(reads_.front());
    reads_.pop_front();
    ++nextToHand_;
    readAhead();
    if (read.valid()) return read.get();
    const int writer = writtenBefore_.at(index);
    while (reported_ <= writer) reportOldest();
    return readNow(index);
}

void BatchPipeline::write(BatchOutputs outputs)
{
    writes_.push_back(runOn(workers_, [outputs = std::move(outputs), mode = writeMode_] {
        return writeBatchOutputs(outputs, mode);
    }));
    while (writes_.size() > kWritesBehind) reportOldest();
}

void BatchPipeline::reportOldest()
{
    std::future<std::vector<SafeWrite>> oldest = std::move(writes_.front());
    writes_.pop_front();
    ++reported_;
    const std::vector<SafeWrite> writes = oldest.get();
    for (const SafeWrite& write : writes) write.report();
}

void BatchPipeline::finish()
{
    while (!writes_.empty()) reportOldest();
}
