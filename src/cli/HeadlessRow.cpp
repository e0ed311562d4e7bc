#include "cli/HeadlessRow.h"

#include "engine/ColourSchemes.h"
#include "platform/PictureFile.h"
#include "shell/Themes.h"

HeadlessRow::HeadlessRow()
{
    // The panels as the start-up theme colours them: the computed panels'
    // background is its second colour, the reconstruction draws in its first.
    const Theme start = ThemeAt(DefaultTheme);
    source.setBackColor(0);
    spectrum.setBackColor(start.colours[1]);
    reconstruction.setBackColor(start.colours[1]);
    reconstruction.setForeColor(start.colours[0]);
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
