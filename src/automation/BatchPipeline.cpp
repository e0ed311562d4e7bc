#include "automation/BatchPipeline.h"

#include "automation/BatchRun.h"
#include "platform/PictureFile.h"

#include <QColorSpace>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Threads for the reads and writes; the pictures read ahead, and the
// pictures whose writes may be under way, before the main thread waits.
// Reading and squeezing a 640 x 480 JPEG takes longer than the main thread's
// part of a picture (about 2 ms: drawing, forward pass, relief), its three
// writes about half as long: four workers keep ahead of the main thread.
constexpr int kWorkers = 4;
constexpr int kReadAhead = 4;
constexpr int kWritesBehind = 4;

// The work run on a worker, its result handed over through the future only
// after the work and what it holds (copies of pictures) are gone, so that the
// main thread gets those pictures' memory back unshared.
template <class Work>
auto runOn(QThreadPool& workers, Work work) -> std::future<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<std::promise<Result>>();
    auto job = std::make_shared<std::optional<Work>>(std::move(work));
    std::future<Result> result = promise->get_future();
    workers.start([promise, job] {
        try {
            Result done = (**job)();
            job->reset();
            promise->set_value(std::move(done));
        } catch (...) {
            job->reset();
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

// The names of a picture's outputs, 1 to 3.
QString outputPath(const QString& picture, int output)
{
    return picture + QStringLiteral("_batch%1.bmp").arg(output);
}

} // namespace

BatchPicture readBatchPicture(const QString& path, QSize panelSize)
{
    const PictureFileResult file = readPictureFile(path);
    if (!file.ok()) return {QImage(), file.error};
    return {squeezePicture(file.picture, panelSize.width(), panelSize.height()), QString()};
}

void copyPicture(const QImage& from, QImage& into)
{
    if (from.isNull() || into.size() != from.size() || into.format() != from.format() ||
        into.bytesPerLine() != from.bytesPerLine() || !into.isDetached()) {
        into = from.copy();
        return;
    }
    std::memcpy(into.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
    // What an encoder may take from a picture besides its pixels.
    into.setDotsPerMeterX(from.dotsPerMeterX());
    into.setDotsPerMeterY(from.dotsPerMeterY());
    into.setDevicePixelRatio(from.devicePixelRatio());
    into.setColorSpace(from.colorSpace());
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

void BatchPipeline::readAhead()
{
    while (nextToRead_ < paths_.size() && nextToRead_ - nextToHand_ < kReadAhead) {
        if (writtenBefore_.count(nextToRead_))
            reads_.emplace_back();   // read in its turn
        else
            reads_.push_back(runOn(workers_, [path = paths_[nextToRead_], size = panelSize_] {
                return readBatchPicture(path, size);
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
    return readBatchPicture(paths_[index], panelSize_);
}

BatchOutputs BatchPipeline::outputsToFill()
{
    if (spare_.empty()) return {};
    BatchOutputs outputs = std::move(spare_.back());
    spare_.pop_back();
    return outputs;
}

// The three outputs written at once, each by a worker of its own.
void BatchPipeline::write(BatchOutputs outputs)
{
    const auto bitmap = [this](const QImage& picture, const QString& path) {
        return runOn(workers_,
                     [picture, path, mode = writeMode_] { return writePictureQuietly(picture, path, "BMP", mode); });
    };
    Pending pending;
    pending.writes.push_back(bitmap(outputs.spectrum, outputPath(outputs.path, 1)));
    pending.writes.push_back(bitmap(outputs.relief, outputPath(outputs.path, 2)));
    pending.writes.push_back(runOn(workers_, [source = outputs.source, spectrum = outputs.spectrumWithRelief,
                                              relief = outputs.relief, path = outputPath(outputs.path, 3),
                                              mode = writeMode_] {
        thread_local QImage composite;   // its memory kept for the thread's next one
        return writePictureQuietly(batchComposite(source, spectrum, relief, composite), path, "BMP", mode);
    }));
    pending.outputs = std::move(outputs);
    writes_.push_back(std::move(pending));
    while (writes_.size() > kWritesBehind) reportOldest();
}

void BatchPipeline::reportOldest()
{
    Pending oldest = std::move(writes_.front());
    writes_.pop_front();
    ++reported_;
    for (std::future<SafeWrite>& write : oldest.writes) write.get().report();
    spare_.push_back(std::move(oldest.outputs));
}

void BatchPipeline::finish()
{
    while (!writes_.empty()) reportOldest();
}
