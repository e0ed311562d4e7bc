// orbisk-cli pattern: the source picture that a grid code or three lattice
// points make, drawn by the routines the window's drawing tools use.
#include "analysis/patterns/GridPattern.h"
#include "analysis/patterns/Lattice.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/PictureSurface.h"
#include "platform/SafeFile.h"

#include <cstdio>
#include <exception>

namespace {

constexpr int32_t White = 0xFFFFFF;

QPointF pointOf(const QString& text)
{
    const UsageError wrong(QStringLiteral("a lattice point is X,Y in panel pixels, not \"%1\"").arg(text));
    const std::optional<QList<double>> xy = finiteNumbersIn(text);
    if (!xy || xy->size() != 2) throw wrong;
    return QPointF(xy->at(0), xy->at(1));
}

// The lattice as its third release leaves the panel: an empty picture in
// the background colour, the positions in the drawing colour (black on
// white for an inverted source panel).
void drawLattice(PictureSurface& panel, const LatticePoints& points, bool inverted)
{
    const int32_t colour = inverted ? 0 : White;
    panel.setBackColor(White ^ colour);
    DrawLattice(panel, points, colour);
}

// A file that cannot be written is named by the command line's last word.
int writeBitmap(const PictureSurface& panel, const QString& path)
{
    return writePictureSafely(panel.image(), path, "BMP") ? 0 : 1;
}

} // namespace

int runPattern(CommandLine& line)
{
    const QString kind = line.positional("grid or lattice");
    PictureSurface panel;
    try {
        if (kind == QLatin1String("grid")) {
            const QString code = line.positional("CODE");
            const QString out = line.value("--out");
            line.finish();
            if (out.isEmpty()) throw UsageError(QStringLiteral("--out FILE.bmp is needed"));
            DrawGridPattern(panel, ParseGridCode(code));
            return writeBitmap(panel, out);
        }
        if (kind == QLatin1String("lattice")) {
            LatticePoints points;
            points.p1 = pointOf(line.positional("X1,Y1"));
            points.p2 = pointOf(line.positional("X2,Y2"));
            points.p3 = pointOf(line.positional("X3,Y3"));
            const bool inverted = line.flag("--invert");
            const QString out = line.value("--out");
            line.finish();
            if (out.isEmpty()) throw UsageError(QStringLiteral("--out FILE.bmp is needed"));
            drawLattice(panel, points, inverted);
            return writeBitmap(panel, out);
        }
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orbisk-cli: Error: %s\n", e.what());
        return 1;
    }
    throw UsageError(QStringLiteral("pattern is grid or lattice, not \"%1\"").arg(kind));
}
