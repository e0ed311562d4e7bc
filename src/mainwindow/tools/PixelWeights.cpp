/*
 * Scales the colour channels of 32-bit pixels by one float weight per pixel, in a portable loop
 * and, on x86-64, in SSE2, AVX2 and AVX-512 loops that repeat its integer arithmetic in wider
 * registers. The short weigh picks a path once and passes it to the other weigh, which dispatches.
 * Each wide loop handles whole blocks and hands its remainder down: AVX-512 and AVX2 to SSE2, SSE2
 * to the plain loop.
 */
#include "mainwindow/tools/PixelWeights.h"

#include "engine/fft/kernels/KernelPaths.h"

#if defined(__x86_64__) && defined(__GNUC__)
// The vector paths rely on GCC-style target attributes, which let single functions use AVX
// instructions while the rest of the file keeps the baseline instruction set.
#define ORBISK_PIXEL_WEIGHTS_X86 1
// GCC 12 takes the undefined upper halves that the AVX-512 casts start from
// for uninitialised reads in its own header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#endif

namespace pixelweights {
namespace {

void plain(const uint32_t* from, uint32_t* to, const float* attenuation, int n)
{
    for (int x = 0; x < n; ++x) {
        // Attenuation must lie in 0 to 1. Adding a half before truncation rounds: 0.5 gives 128.5,
        // so weight 128, and a channel of 200 becomes 200 * 128 / 256 = 100.
        const uint32_t weight = static_cast<uint32_t>(attenuation[x] * 256.0f + 0.5f), p = from[x];
        // Red and blue share one multiplication: blue's product is at most 255 * 256 = 65280, so
        // it cannot carry into red at bit 16. The second mask drops the fraction bits of red that
        // the shift leaves between the two.
        const uint32_t redBlue = ((p & 0xFF00FFu) * weight >> 8) & 0xFF00FFu;
        const uint32_t green = ((p & 0x00FF00u) * weight >> 8) & 0x00FF00u;
        to[x] = 0xFF000000u | redBlue | green;
    }
}

#if defined(ORBISK_PIXEL_WEIGHTS_X86)
// Four pixels at a time in 16-bit lanes: the weights of pixels 0 and 1 in
// the lanes of the first one's channels, those of 2 and 3 in the second.
void sse2(const uint32_t* from, uint32_t* to, const float* attenuation, int n)
{
    int x = 0;
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128 full = _mm_set1_ps(256.0f), half = _mm_set1_ps(0.5f);
    for (; x + 4 <= n; x += 4) {
        // The conversion truncates like the cast in the plain loop, so the weights agree.
        const __m128i w32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(attenuation + x), full), half));
        // Weights w0 to w3 become w0 w0 w1 w1 w2 w2 w3 w3 here; the next unpacking gives four
        // copies of each, one per channel. The signed packing leaves them intact, as none exceeds
        // 256.
        const __m128i w16 = _mm_unpacklo_epi16(_mm_packs_epi32(w32, w32), _mm_packs_epi32(w32, w32));
        const __m128i wFirst = _mm_unpacklo_epi32(w16, w16), wSecond = _mm_unpackhi_epi32(w16, w16);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // The low 16 bits hold the whole product, at most 65280. The shift must be logical, since
        // products above 32767 would count as negative in an arithmetic one.
        const __m128i first = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), wFirst), 8);
        const __m128i second = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), wSecond), 8);
        // Alpha was weighted along with the colours; the OR sets it back to 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_packus_epi16(first, second), opaque));
    }
    // The last 0 to 3 pixels.
    plain(from + x, to + x, attenuation + x, n - x);
}

// The same eight pixels at a time: each 128-bit half does what the SSE2
// loop does for its four pixels.
__attribute__((target("avx2"))) void avx2(const uint32_t* from, uint32_t* to, const float* attenuation, int n)
{
    int x = 0;
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256 full = _mm256_set1_ps(256.0f), half = _mm256_set1_ps(0.5f);
    for (; x + 8 <= n; x += 8) {
        const __m256i w32 =
            _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(attenuation + x), full), half));
        // Packing and unpacking work within each 128-bit half, here and below, so pixels 0 to 3
        // stay in the low half and 4 to 7 in the high one, and the final pack restores their order
        // without a permutation.
        const __m256i w16 = _mm256_unpacklo_epi16(_mm256_packs_epi32(w32, w32), _mm256_packs_epi32(w32, w32));
        const __m256i wFirst = _mm256_unpacklo_epi32(w16, w16), wSecond = _mm256_unpackhi_epi32(w16, w16);
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i first = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), wFirst), 8);
        const __m256i second = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), wSecond), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            _mm256_or_si256(_mm256_packus_epi16(first, second), opaque));
    }
    // Clears the upper register halves before the SSE2 code runs, which avoids the slowdown some
    // processors show when the two encodings mix.
    _mm256_zeroupper();
    sse2(from + x, to + x, attenuation + x, n - x);
}

// Sixteen pixels at a time: each 128-bit quarter as above.
__attribute__((target("avx512f,avx512bw"))) void avx512(const uint32_t* from, uint32_t* to, const float* attenuation,
                                                        int n)
{
    int x = 0;
    const __m512i zero = _mm512_setzero_si512(), opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    const __m512 full = _mm512_set1_ps(256.0f), half = _mm512_set1_ps(0.5f);
    for (; x + 16 <= n; x += 16) {
        const __m512i w32 =
            _mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(_mm512_loadu_ps(attenuation + x), full), half));
        const __m512i w16 = _mm512_unpacklo_epi16(_mm512_packs_epi32(w32, w32), _mm512_packs_epi32(w32, w32));
        const __m512i wFirst = _mm512_unpacklo_epi32(w16, w16), wSecond = _mm512_unpackhi_epi32(w16, w16);
        const __m512i p = _mm512_loadu_si512(from + x);
        const __m512i first = _mm512_srli_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(p, zero), wFirst), 8);
        const __m512i second = _mm512_srli_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(p, zero), wSecond), 8);
        _mm512_storeu_si512(to + x, _mm512_or_si512(_mm512_packus_epi16(first, second), opaque));
    }
    _mm256_zeroupper();
    // Up to 15 pixels remain, so the SSE2 loop may still take three blocks of four.
    sse2(from + x, to + x, attenuation + x, n - x);
}
#endif

} // namespace

bool available(Path path)
{
    switch (path) {
    case Path::Plain: return true;
#if defined(ORBISK_PIXEL_WEIGHTS_X86)
    // SSE2 belongs to the x86-64 baseline, so it needs no test at run time.
    case Path::Sse2: return true;
    case Path::Avx2: return kernelpaths::avx2Available();
    case Path::Avx512: return kernelpaths::pathAvailable(kernelpaths::Path::Avx512);
#endif
    default: return false;
    }
}

void weigh(Path path, const uint32_t* from, uint32_t* to, const float* attenuation, int n)
{
    switch (path) {
#if defined(ORBISK_PIXEL_WEIGHTS_X86)
    case Path::Avx512: return avx512(from, to, attenuation, n);
    case Path::Avx2: return avx2(from, to, attenuation, n);
    case Path::Sse2: return sse2(from, to, attenuation, n);
#endif
    // Also reached by the vector paths in a build that leaves them out.
    default: return plain(from, to, attenuation, n);
    }
}

void weigh(const uint32_t* from, uint32_t* to, const float* attenuation, int n)
{
    // Chosen at the first call and kept, so the processor is not queried again for every row of a
    // picture.
    static const Path fastest = available(Path::Avx512) ? Path::Avx512
                                : available(Path::Avx2)   ? Path::Avx2
                                : available(Path::Sse2)   ? Path::Sse2
                                                          : Path::Plain;
    weigh(fastest, from, to, attenuation, n);
}

} // namespace pixelweights
