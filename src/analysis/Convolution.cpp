#include "analysis/Convolution.h"

#include "engine/FTArray.h"
#include "engine/SpectrumPart.h"

#include <cmath>
#include <cstdint>

namespace {

// A quotient into the spectrum: a zero divisor (a NaN part) gives 0 there;
// a quotient too large for the spectrum saturates at the limit, keeping
// its sign.
void store(FTArray& C, int i, int j, float re, float im)
{
    if (std::isnan(re) || std::isnan(im)) re = im = 0.0f;
    C(i, j, 0) = saturatedSpectrumPart(re);
    C(i, j, 1) = saturatedSpectrumPart(im);
}

// A part of a product as Single; where that leaves the spectrum's range
// (an overflow, or an infinity minus an infinity), the part taken again in
// double precision, where a product of two Singles cannot overflow, and
// saturated at the limit. Repeated convolution thus ends with parts held at
// +-SpectrumPartLimit, never with an infinity.
float productPart(float single, double exact)
{
    return withinSpectrumLimit(single) ? single : saturatedSpectrumPart(exact);
}

} // namespace

void ConvolveSpectra(const FTArray& A, const FTArray& B, FTArray& C)
{
    for (int i = 0; i < C.nx(); ++i)
        for (int j = 0; j < C.ny(); ++j) {
            const float are = A(i, j, 0), aim = A(i, j, 1), bre = B(i, j, 0), bim = B(i, j, 1);
            C(i, j, 0) = productPart(bre * are - bim * aim, double(bre) * are - double(bim) * aim);
            C(i, j, 1) = productPart(bre * aim + bim * are, double(bre) * aim + double(bim) * are);
        }
}

void DeconvolveSpectra(const FTArray& A, const FTArray& B, FTArray& C, bool intoRow1)
{
    const int NX = C.nx(), NY = C.ny();
    const int32_t N = NX * NY;
    for (int i = 0; i < NX; ++i)
        for (int j = 0; j < NY; ++j) {
            if (intoRow1) {
                const float are = static_cast<float>(A(i, j, 0) / double(N));
                const float aim = static_cast<float>(A(i, j, 1) / double(N));
                const float bre = B(NX - 1 - i, NY - 1 - j, 0), bim = B(NX - 1 - i, NY - 1 - j, 1);
                const float d = static_cast<float>(double(bim) * bim + double(bre) * bre);
                if (d == 0) {
                    store(C, i, j, 0, 0);
                    continue;
                }
                store(C, i, j, (bim * aim + bre * are) / d, -(bim * are - bre * aim) / d);
            } else {
                const float are = A(i, j, 0), aim = A(i, j, 1), bre = B(i, j, 0), bim = B(i, j, 1);
                if (std::fabs(bim) <= std::fabs(bre)) {
                    const float r = bim / bre;
                    const float den = r * bim + bre;
                    store(C, i, j, (r * aim + are) / den, (aim - r * are) / den);
                } else {
                    const float r = bre / bim;
                    const float den = r * bre + bim;
                    store(C, i, j, (r * are + aim) / den, (r * aim - are) / den);
                }
            }
        }
}
