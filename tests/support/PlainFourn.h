// The textbook in-place radix-2 transform, one line at a time, written as
// plainly as possible. It defines the arithmetic that fourn must reproduce
// bit for bit: tests compare against it and the benchmark uses it as the
// unoptimised baseline.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

// Same contract as fourn: data is 1-based interleaved complex, sizes is
// 1-based, dimension 1 varies fastest, every size a power of two.
inline void plainFourn(float* data, const int32_t* sizes, int dimCount, int sign)
{
    int64_t total = 1;
    for (int d = 1; d <= dimCount; ++d)
        total *= sizes[d];

    int64_t stride = 1;  // distance in samples between neighbours of a line
    for (int d = 1; d <= dimCount; ++d) {
        const int64_t n = sizes[d];
        for (int64_t start = 0; start < total; ++start) {
            if ((start / stride) % n != 0)
                continue;  // not the first sample of a line
            auto re = [&](int64_t j) -> float& { return data[2 * (start + j * stride) + 1]; };
            auto im = [&](int64_t j) -> float& { return data[2 * (start + j * stride) + 2]; };

            for (int64_t i = 0, j = 0; i < n; ++i) {  // j is i with its bits reversed
                if (i < j) {
                    std::swap(re(i), re(j));
                    std::swap(im(i), im(j));
                }
                int64_t bit = n >> 1;
                for (; bit >= 1 && (j & bit); bit >>= 1)
                    j ^= bit;
                j |= bit;
            }

            for (int64_t s = 1; s < n; s *= 2) {
                const double theta = (sign * 6.28318530717959) / (2 * s);
                const double h = std::sin(0.5 * theta);
                const double cosStep = (-2.0 * h) * h;
                const double sinTheta = std::sin(theta);
                double wRe = 1.0;
                double wIm = 0.0;
                for (int64_t k = 0; k < s; ++k) {
                    const float wr = static_cast<float>(wRe);
                    const float wi = static_cast<float>(wIm);
                    for (int64_t a = k; a < n; a += 2 * s) {
                        const int64_t b = a + s;
                        const float tr = wr * re(b) - wi * im(b);
                        const float ti = wr * im(b) + wi * re(b);
                        re(b) = re(a) - tr;
                        im(b) = im(a) - ti;
                        re(a) = re(a) + tr;
                        im(a) = im(a) + ti;
                    }
                    const double t = wRe;
                    wRe = (t * cosStep - wIm * sinTheta) + t;
                    wIm = (wIm * cosStep + t * sinTheta) + wIm;
                }
            }
        }
        stride *= n;
    }
}
