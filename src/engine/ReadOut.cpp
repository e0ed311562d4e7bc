// What lies under the pointer on the spectrum panel: the read-out text of
// the coefficient there, and the magnitude profile of its row with the
// magnified view of the panel around the pointer.
#include "engine/clComplexImage.h"

#include "engine/Angles.h"
#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <QPainter>

#include <cmath>

namespace {

float magnitude(const ComplexValue& a)
{
    return static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im));
}

// The side of the square around the pointer that the magnified view shows.
constexpr int MagnifiedSide = 51;

} // namespace

// The panel's pixel (n / 2, n / 2) names coefficient 0; the remainder keeps
// the sign of the dividend, so a pointer far left of or above the panel
// gives a negative index. Before the engine has its size there is none.
int clComplexImage::coefficientIndex(float position, int n)
{
    if (n <= 0) return -1;
    return numeric::toLong(n / 2.0 + double(position)) % n;
}

std::string clComplexImage::getVXY(float x, float y) const
{
    const int i = coefficientIndex(x, DimX_), j = coefficientIndex(y, DimY_);
    if (i < 0 || j < 0 || i >= Spectrum_.width() || j >= Spectrum_.height()) return std::string();
    const ComplexValue& a = Spectrum_(i, j);
    const char* label;
    float value;
    switch (FTView) {
    case 0:
    case 1: label = " M= "; value = magnitude(a); break;
    case 2: label = " Ph= "; value = PhaseDegrees(a.Re, a.Im); break;
    case 3: label = " Re= "; value = a.Re; break;
    case 4: label = " Im= "; value = a.Im; break;
    default: return std::string();
    }
    return label + numeric::formatPattern(value, "0.0#");
}

void clComplexImage::GetProfile(std::vector<float>& profile, float& maxValue, float x, float y)
{
    profile.assign(static_cast<size_t>(DimX_), 0.0f);
    const int j = coefficientIndex(y, DimY_);
    if (j >= 0 && j < Spectrum_.height())
        for (int k = 0; k < DimX_; ++k) {
            const float m = magnitude(Spectrum_(coefficientIndex(static_cast<float>(k), DimX_), j));
            if (m > maxValue) maxValue = m;
            profile[static_cast<size_t>(k)] = m;
        }
    if (maxValue == 0) maxValue = 1;
    showMagnified(x, y);
}

// The 51 x 51 square of the spectrum panel about the pointer, stretched over
// the whole source panel pixel by pixel; what lies outside the spectrum
// panel shows the window's second scheme colour. The source panel's picture
// stays as it was.
void clComplexImage::showMagnified(float x, float y)
{
    if (!ImagePanel_ || !FTPanel_) return;
    const int32_t background = callbacks_.guiColor ? callbacks_.guiColor(1) : 0;
    QImage square(MagnifiedSide, MagnifiedSide, QImage::Format_RGB32);
    square.fill(colourOf(background));
    {
        QPainter painter(&square);
        const int left = numeric::toLong(x) - MagnifiedSide / 2, top = numeric::toLong(y) - MagnifiedSide / 2;
        painter.drawImage(QPoint(0, 0), FTPanel_->image(), QRect(left, top, MagnifiedSide, MagnifiedSide));
    }
    PictureSurface& source = *ImagePanel_;
    const QImage magnified =
        square.scaled(source.width(), source.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const RasterMode mode = source.rasterMode();
    source.setRasterMode(RasterMode::Copy);
    source.clear();
    source.drawScaled(magnified, QRectF(0, 0, source.width(), source.height()));
    source.setRasterMode(mode);
    source.refresh();
}
