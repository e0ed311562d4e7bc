#include "cli/HeadlessRow.h"

#include "engine/ColourSchemes.h"
#include "platform/PictureFile.h"

namespace {
// Colours of the panels in the start-up theme ("White"): the spectrum and
// reconstruction panels' background and the reconstruction's drawing colour.
constexpr int32_t PanelBackground = 80 | (140 << 8) | (192 << 16);
constexpr int32_t PanelForeground = 0xFFFFFF;
} // namespace

HeadlessRow::HeadlessRow()
{
    source.setBackColor(0);
    spectrum.setBackColor(PanelBackground);
    reconstruction.setBackColor(PanelBackground);
    reconstruction.setForeColor(PanelForeground);
    engine.SetCanvas(&source, &spectrum, &reconstruction, 1);
    engine.SetMessageLabel(&status);
    engine.SetDimensionFFT(clComplexImage::TransformSize);
    engine.SetLUT(1, ColourScheme(0), true);
}

QString HeadlessRow::load(const QString& path)
{
    const PictureFileResult file = readPictureFile(path);
    if (!file.ok()) return path + ": " + file.error;
    const QImage squeezed = squeezePicture(file.picture, source.width(), source.height());
    source.clear();
    source.drawScaled(squeezed, QRectF(0, 0, source.width(), source.height()));
    engine.FileName = path.toStdString();
    engine.MaskCount = 0;
    engine.CalculateAll();
    return QString();
}
