// orbisk-cli render: the three panels of a row as Save Image writes them.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FilterOptions.h"
#include "cli/HeadlessRow.h"

#include "engine/ColourSchemes.h"

#include "platform/SafeFile.h"

#include <QDir>

#include <cstdio>
#include <set>

namespace {

// Turns "2,0,2" into {0, 2}. The set drops duplicates, so no panel is inverted twice, and an empty
// list gives an empty set. An entry such as "3" or "x" throws.
std::set<int> invertedPanels(const QString& list)
{
    std::set<int> panels;
    for (const QString& item : list.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int panel = item.trimmed().toInt(&ok);
        if (!ok || panel < 0 || panel > 2)
            throw UsageError(QStringLiteral("--invert takes panel numbers 0, 1 and 2, not \"%1\"").arg(item));
        panels.insert(panel);
    }
    return panels;
}

// Inverts a panel as the panel menu's "Invert Image" does.
void invertPanel(HeadlessRow& row, int panel)
{
    // The flag is set before the redraw so that the redraw can use it. The source panel has no
    // redraw here; its colours are inverted directly.
    row.engine.SetInvert(panel, true);
    if (panel == 0) row.source.invertColours();
    else if (panel == 1) row.engine.RedrawFT(1, -1);
    else row.engine.RedrawFT(0, -1);
}

} // namespace

// All options are read and checked before the picture is loaded or the folder created, so a usage
// error leaves nothing behind.
int runRender(CommandLine& line)
{
    const QString image = line.positional("IMAGE");
    const QString out = line.value("--out");
    if (out.isEmpty()) throw UsageError(QStringLiteral("render needs --out DIR"));
    const int view = line.integer("--view", 0, 0, 4);
    const QString scale = line.value("--scale", QStringLiteral("sqrt"));
    if (scale != QLatin1String("sqrt") && scale != QLatin1String("linear"))
        throw UsageError(QStringLiteral("--scale is sqrt or linear, not \"%1\"").arg(scale));
    // Kept apart from the value, so that the engine's own factor stays in force unless the option
    // was given.
    const bool hasFactor = line.has("--factor");
    const double factor = line.real("--factor", 0, 0);
    const int lut = line.integer("--lut", 0, 0, ColourSchemeCount - 1);
    const FilterOptions filter = FilterOptions::read(line);
    const std::set<int> inverted = invertedPanels(line.value("--invert"));
    const bool surface = line.flag("--surface");
    const QString format = line.value("--format", QStringLiteral("bmp"));
    if (format != QLatin1String("bmp") && format != QLatin1String("png") && format != QLatin1String("jpg"))
        throw UsageError(QStringLiteral("--format is bmp, png or jpg, not \"%1\"").arg(format));
    line.finish();

    HeadlessRow row;
    // The settings go in before load(), and true holds back the redraw, as there is no picture to
    // draw yet.
    row.engine.SetLUT(1, ColourScheme(lut), true);
    row.engine.SetFTView(view, true);
    if (scale == QLatin1String("linear")) row.engine.SetScale(0);
    filter.applyTo(row);
    const QString error = row.load(image);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orbisk-cli: %s\n", qPrintable(error));
        return 1;
    }
    if (hasFactor) row.engine.setIntFac(static_cast<float>(factor));
    for (int panel : inverted) invertPanel(row, panel);
    // The relief comes last, so that the redraw of an inverted reconstruction cannot paint over
    // it.
    if (surface) row.engine.draw3DFT();

    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "orbisk-cli: cannot create the folder %s\n", qPrintable(out));
        return 1;
    }
    const QByteArray fileFormat = format.toUpper().toLatin1();
    // The panels are held by reference, so the loop reads the pictures of the row as they are
    // after all the steps above.
    const struct {
        const char* name;
        const PictureSurface& panel;
    } panels[] = {{"source", row.source}, {"spectrum", row.spectrum}, {"reconstruction", row.reconstruction}};
    int code = 0;
    // One failed panel does not stop the others, but the exit code stays 1. With png the files are
    // source.png, spectrum.png and reconstruction.png.
    for (const auto& p : panels) {
        const QString path = QDir(out).filePath(QStringLiteral("%1.%2").arg(QLatin1String(p.name), format));
        if (writePictureSafely(p.panel.image(), path, fileFormat.constData())) std::printf("%s\n", qPrintable(path));
        else code = 1;   // the lost file is named on the way out
    }
    return code;
}
