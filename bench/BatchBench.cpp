// The batch run of the real window over a folder of 640 x 480 JPEG pictures:
// per picture the decoding and squeezing (read ahead on worker threads), the
// forward pass and the relief (on the main thread) and the three bitmaps
// written (behind, on worker threads); taken in turns with the transform
// alone, for the ratio of one picture to one transform. A run is timed
// whole, from its first read to its last write, so that work_us is the wall
// time a picture takes in a run of kPictures.
#include "automation/BatchRun.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "BenchWindow.h"
#include "WindowBench.h"

namespace {

constexpr int kPictures = 5;

// A photograph-like picture: smooth shading, a few edges and some noise, so
// that the JPEG coder and the transform see ordinary detail.
QImage photoLike(int number)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    std::mt19937 random(static_cast<unsigned>(number));
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double shade = 110 + 70 * std::sin(x / (23.0 + number)) * std::cos(y / 31.0);
            const int edge = ((x / (40 + 7 * number) + y / 50) & 1) ? 40 : 0;
            const int g = std::clamp(static_cast<int>(shade) + edge + noise(random), 0, 255);
            picture.setPixel(x, y, qRgb(g, std::clamp(g + 10, 0, 255), std::clamp(g - 10, 0, 255)));
        }
    return picture;
}

class BatchSession {
public:
    BatchSession()
    {
        for (int k = 0; k < kPictures; ++k)
            photoLike(k).save(pictures_.filePath(QStringLiteral("picture%1.jpg").arg(k)), "JPEG", 90);
        form_->batch().pattern = QStringLiteral("*.jpg");
    }

    int run() { return form_->batch().RunBatch(pictures_.path(), false); }

private:
    BenchWindow window_;
    QTemporaryDir pictures_;
    Form1* form_ = &window_.form();
};

void BM_batch_picture_against_fourn(benchmark::State& state)
{
    ensureApplication();
    BatchSession batch;
    int processed = 0;
    measureAgainstFourn(state, [&] { processed = batch.run(); });
    if (processed != kPictures) state.SkipWithError("the batch did not process every picture");
    // One run is kPictures pictures.
    state.counters["work_us"] = state.counters["work_us"] / kPictures;
    state.counters["ratio"] = state.counters["ratio"] / kPictures;
}
BENCHMARK(BM_batch_picture_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
