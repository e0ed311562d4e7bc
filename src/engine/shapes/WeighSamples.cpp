#include "engine/shapes/WeighSamples.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void weighSamples(const float* from, float* to, int n, float scale, const float* weights)
{
    int i = 0;
#if defined(__SSE2__)
    // Four samples at a time: their four weights, each doubled for the two
    // parts of its sample.
    const __m128 s = _mm_set1_ps(scale);
    for (; i + 4 <= n; i += 4) {
        const __m128 w = _mm_loadu_ps(weights + i);
        const __m128 first = _mm_mul_ps(_mm_mul_ps(_mm_loadu_ps(from + 2 * i), s), _mm_unpacklo_ps(w, w));
        const __m128 second = _mm_mul_ps(_mm_mul_ps(_mm_loadu_ps(from + 2 * i + 4), s), _mm_unpackhi_ps(w, w));
        _mm_storeu_ps(to + 2 * i, first);
        _mm_storeu_ps(to + 2 * i + 4, second);
    }
#endif
    for (; i < n; ++i) {
        to[2 * i] = from[2 * i] * scale * weights[i];
        to[2 * i + 1] = from[2 * i + 1] * scale * weights[i];
    }
}
