// orbisk-cli measure: how good the reconstruction of a picture is, with the
// filter options of render: the kept share, the RMS error and the PSNR, one
// line each, as engine/ReconstructionQuality.h defines them.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FilterOptions.h"
#include "cli/HeadlessRow.h"

#include <cmath>
#include <cstdio>

int runMeasure(CommandLine& line)
{
    const QString image = line.positional("IMAGE");
    const FilterOptions filter = FilterOptions::read(line);
    line.finish();

    HeadlessRow row;
    filter.applyTo(row.engine);
    const QString error = row.load(image);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orbisk-cli: %s\n", qPrintable(error));
        return 1;
    }
    const ReconstructionQuality& q = row.engine.quality();
    if (!q.measured) {
        std::fprintf(stderr, "orbisk-cli: %s: the picture is all black, there is nothing to reconstruct\n",
                     qPrintable(image));
        return 1;
    }
    std::printf("kept %.4f %%\n", 100 * q.kept);
    std::printf("RMS error %.4f\n", q.rmsError);
    if (std::isinf(q.psnr)) std::printf("PSNR \u221e\n");
    else std::printf("PSNR %.3f dB\n", q.psnr);
    return 0;
}
