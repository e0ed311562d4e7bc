/*
 * Takes the lowest byte of each pixel of an n by n picture and writes it twice, as the real part
 * of a complex float sample and as a byte, turning row order into column order on the way. gather
 * chooses between two paths that fill the same places with the same values: blocks of eight by
 * eight in AVX registers, or one pixel at a time. Both report whether any level was non-zero.
 */
#include "engine/SourceSamples.h"

#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_AVX)
#include "engine/Transpose8x8.h"
#endif

namespace sourcesamples {
namespace {

#if defined(ORBISK_KERNELS_AVX)

// Blocks of 8 x 8 pixels: eight rows of grey levels converted to floats,
// transposed in registers into eight columns, each written as eight samples
// with their zero imaginary parts and as eight bytes. Sizes that fill no
// block go pixel by pixel.
__attribute__((target("avx"))) bool gatherAvx(const uint32_t* pixels, size_t rowPixels, int n, float* samples,
                                              uint8_t* grey)
{
    // AVX without AVX2 has no 256-bit integer AND or OR, so the masking goes through the float
    // forms, which work on the bare bits.
    const __m256 lowByte = _mm256_castsi256_ps(_mm256_set1_epi32(0xFF)), zero = _mm256_setzero_ps();
    __m256 any = zero;
    for (int x = 0; x < n; x += 8)
        for (int y = 0; y < n; y += 8) {
            __m256 r[8];
            for (int k = 0; k < 8; ++k) {
                const __m256 bits = _mm256_and_ps(
                    _mm256_loadu_ps(reinterpret_cast<const float*>(pixels + (y + k) * rowPixels + x)), lowByte);
                any = _mm256_or_ps(any, bits);
                r[k] = _mm256_cvtepi32_ps(_mm256_castps_si256(bits));
            }
            // Column k of the block: rows y .. y + 7.
            __m256 columns[8];
            transpose8x8(r, columns);
            for (int k = 0; k < 8; ++k) {
                // With n = 16, x = 8, k = 1 and y = 8 this is sample 9 * 16 + 8 = 152, so float
                // 304.
                float* to = samples + 2 * ((static_cast<size_t>(x) + k) * n + y);
                const __m256 low = _mm256_unpacklo_ps(columns[k], zero), high = _mm256_unpackhi_ps(columns[k], zero);
                // The unpacks work within 128-bit halves: low holds samples 0, 1, 4, 5 and high 2,
                // 3, 6, 7. The two permutes restore the order 0..3, 4..7.
                _mm256_storeu_ps(to, _mm256_permute2f128_ps(low, high, 0x20));
                _mm256_storeu_ps(to + 8, _mm256_permute2f128_ps(low, high, 0x31));
                const __m256i levels = _mm256_cvttps_epi32(columns[k]);
                // Levels are 0..255, so neither saturating pack changes one.
                const __m128i words =
                    _mm_packs_epi32(_mm256_castsi256_si128(levels), _mm256_extractf128_si256(levels, 1));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(grey + (static_cast<size_t>(x) + k) * n + y),
                                 _mm_packus_epi16(words, words));
            }
        }
    return !_mm256_testz_si256(_mm256_castps_si256(any), _mm256_castps_si256(any));
}

#endif

}  // namespace

bool gather(const uint32_t* pixels, size_t rowPixels, int n, float* samples, uint8_t* grey)
{
#if defined(ORBISK_KERNELS_AVX)
    static const bool avx = kernelpaths::pathAvailable(kernelpaths::Path::Avx);
    // The block path has no remainder loop, so n must be a multiple of 8.
    if (avx && n % 8 == 0) return gatherAvx(pixels, rowPixels, n, samples, grey);
#endif
    return gatherPlain(pixels, rowPixels, n, samples, grey);
}

bool gatherPlain(const uint32_t* pixels, size_t rowPixels, int n, float* samples, uint8_t* grey)
{
    bool anyGrey = false;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const size_t m = static_cast<size_t>(x) * n + y;
            const uint32_t g = pixels[static_cast<size_t>(y) * rowPixels + x] & 0xFF;
            samples[2 * m] = static_cast<float>(g);
            samples[2 * m + 1] = 0.0f;
            grey[m] = static_cast<uint8_t>(g);
            anyGrey |= g != 0;
        }
    return anyGrey;
}

}  // namespace sourcesamples
