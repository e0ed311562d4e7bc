/*
 * Turns the filter options of a command line into one FilterOptions value and sets an engine from
 * it. read() settles the kind of filter first, then the shape, then the order, because each of
 * these is accepted only if the one before allows it. What it reads is taken off the line, so the
 * command's own finish() sees only the words left over.
 */
#include "cli/FilterOptions.h"

#include "cli/CommandLine.h"
#include "engine/clComplexImage.h"

namespace {

// "R1,R2": two radii of at least 0.
void readBandPass(const QString& text, float& inner, float& outer)
{
    const std::optional<QList<double>> radii = finiteNumbersIn(text);
    // The count is checked before at(0) and at(1) are read; "10" alone is refused.
    if (!radii || radii->size() != 2 || !(radii->at(0) >= 0 && radii->at(1) >= 0))
        throw UsageError(QStringLiteral("--bandpass takes two radii of at least 0, R1,R2, not \"%1\"").arg(text));
    inner = static_cast<float>(radii->at(0));
    outer = static_cast<float>(radii->at(1));
}

// The comparison is exact, so "Gauss" is refused.
FilterShape shapeNamed(const QString& name)
{
    if (name == QLatin1String("ideal")) return FilterShape::Ideal;
    if (name == QLatin1String("gauss")) return FilterShape::Gaussian;
    if (name == QLatin1String("butter")) return FilterShape::Butterworth;
    throw UsageError(QStringLiteral("--shape is ideal, gauss or butter, not \"%1\"").arg(name));
}

SpectrumWindow windowNamed(const QString& name)
{
    if (name == QLatin1String("none")) return SpectrumWindow::None;
    if (name == QLatin1String("hann")) return SpectrumWindow::Hann;
    if (name == QLatin1String("tukey")) return SpectrumWindow::Tukey;
    throw UsageError(QStringLiteral("--window is none, hann or tukey, not \"%1\"").arg(name));
}

} // namespace

FilterOptions FilterOptions::read(CommandLine& line)
{
    FilterOptions f;
    // has() leaves the words in place, so the options can be counted before one is taken:
    // --lowpass 10 with --highpass 5 gives 2 and throws.
    const int given = int(line.has("--lowpass")) + int(line.has("--highpass")) + int(line.has("--bandpass"));
    if (given > 1) throw UsageError(QStringLiteral("--lowpass, --highpass and --bandpass exclude each other"));
    if (line.has("--lowpass")) {
        f.kind = Kind::LowPass;
        // The first 0 is a fallback that cannot come into use, since the option is there; the
        // second is the lowest radius allowed.
        f.radius = static_cast<float>(line.real("--lowpass", 0, 0));
    } else if (line.has("--highpass")) {
        f.kind = Kind::HighPass;
        f.radius = static_cast<float>(line.real("--highpass", 0, 0));
    } else if (line.has("--bandpass")) {
        f.kind = Kind::BandPass;
        readBandPass(line.value("--bandpass"), f.inner, f.outer);
    }
    if (line.has("--shape")) {
        if (f.kind == Kind::None) throw UsageError(QStringLiteral("--shape needs --lowpass, --highpass or --bandpass"));
        f.shape = shapeNamed(line.value("--shape"));
    }
    if (line.has("--order")) {
        // Depends on the shape read just above: without --shape it is still Ideal, so --order is
        // refused even when a filter is given.
        if (f.shape != FilterShape::Butterworth) throw UsageError(QStringLiteral("--order goes with --shape butter"));
        f.order = line.integer("--order", 2, RadialFilter::MinOrder, RadialFilter::MaxOrder);
    }
    // The window is independent of the filter and may be given without one.
    f.window = windowNamed(line.value("--window", QStringLiteral("none")));
    return f;
}

void FilterOptions::applyTo(clComplexImage& engine) const
{
    engine.Window = window;
    // Set for every kind, also with no filter; shape and order then have their defaults, Ideal and
    // 2.
    engine.SetFilterShape(shape, order);
    switch (kind) {
    case Kind::None: break;
    case Kind::LowPass:
    case Kind::HighPass:
        // The engine takes the kind as a number, 2 for low-pass and 3 for high-pass; both share
        // the one radius.
        engine.SetFilterFT(kind == Kind::LowPass ? 2 : 3);
        engine.SetFilterRad(radius);
        break;
    case Kind::BandPass: engine.SetBandPass(inner, outer); break;
    }
}
