/*
 * Sets up one row of pictures and starts its passes. SetCanvas attaches the panels, any of which
 * may be null, SetDimensionFFT sizes the arrays, and LoadImageFile only replaces the source
 * picture: spectrum and reconstruction stay as they were until runFOURN is called, as CalculateAll
 * does.
 */
#include "engine/clComplexImage.h"

#include "engine/fft/Fourn.h"
#include "engine/NumericRules.h"
#include "platform/MessageLabel.h"
#include "platform/PictureFile.h"
#include "platform/PictureSurface.h"

#include <QString>

#include <stdexcept>

namespace {

// The text after the last separator; both '\' and '/' count.
std::string titleOf(const std::string& path)
{
    // "a\b/c.png" gives "c.png"; a path ending in a separator gives an empty title.
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

clComplexImage::clComplexImage()
{
    buildColourTables();
}

void clComplexImage::SetCanvas(PictureSurface* imagePanel, PictureSurface* ftPanel, PictureSurface* reconPanel,
                               int row)
{
    ImagePanel_ = imagePanel;
    FTPanel_ = ftPanel;
    ReconPanel_ = reconPanel;
    for (PictureSurface* panel : {imagePanel, ftPanel, reconPanel})
        if (panel) panel->setPersistentDrawing(true);
    RowIndex_ = static_cast<int16_t>(row);
}

void clComplexImage::SetDimensionFFT(int n)
{
    DimX_ = n;
    DimY_ = n;
    // inversePass scales by 1 / this count (65536 for n = 256) and leaves the reconstruction zero
    // while it is 0; runFOURN sets DimX_ and DimY_ itself, but not this.
    DimXY_ = n * n;
    Recon_.resize(n + 1);
    Spectrum_.redim(n + 1, n + 1);
    forgetSpectrumCounts();
}

void clComplexImage::SetInvert(int panel, bool value)
{
    InvertFlags_.at(panel) = value;
}

bool clComplexImage::GetInvert(int panel) const
{
    return InvertFlags_.at(panel);
}

void clComplexImage::LoadImageFile(const std::string& fileName)
{
    // A file that cannot be read leaves the row's file and picture as they were.
    const PictureFileResult file = readPictureFile(QString::fromStdString(fileName));
    if (!file.ok()) throw std::runtime_error(fileName + ": " + file.error.toStdString());
    FileName = fileName;
    FileTitle = titleOf(fileName);
    if (ImagePanel_) {
        // Squeezed onto the panel exactly as the window's load does.
        ImagePanel_->setPicture(squeezePicture(file.picture, ImagePanel_->width(), ImagePanel_->height()));
        ImagePanel_->refresh();
    }
}

void clComplexImage::CalculateAll()
{
    FileTitle = titleOf(FileName);
    if (LinearFactor_ == 0) LinearFactor_ = 100;
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;
    runFOURN(1, 0);
    // The forward pass skips its own inverse when NoAutoInverse is set or the source has no grey;
    // this call still brings the reconstruction up to date.
    runFOURN(0, 0);
}

void clComplexImage::SetImageSize(float width, float height)
{
    imageWidth_ = numeric::toInteger(width);
    imageHeight_ = numeric::toInteger(height);
}

// The leading :: matters: without it the call would find this member and recurse without end.
void clComplexImage::fourn(float* data, const int32_t* sizes, int dimCount, int sign)
{
    ::fourn(data, sizes, dimCount, sign);
}

void clComplexImage::Msg(const std::string& text)
{
    if (!MessageLabel_) return;
    MessageLabel_->setText(text);
    MessageLabel_->refresh();
}

std::string clComplexImage::FormatValue(double value, bool integersOnly)
{
    // The pattern asks for one to three decimals.
    if (!integersOnly) return numeric::formatPattern(value, "0.0##");
    return std::to_string(numeric::toLong(value));
}

std::string clComplexImage::FormatValue(float value, bool integersOnly)
{
    if (!integersOnly) return numeric::formatPattern(value, "0.0##");
    return std::to_string(numeric::toLong(value));
}

bool clComplexImage::reconShowsRelief() const
{
    // draw3DFT sets this tag last, and an inverse pass that reaches its drawing replaces it with
    // "!".
    return ReconPanel_ && ReconPanel_->tag == "3D";
}
