#pragma once
// The pixels of an RGB32 picture times their weights, for the shading of a
// filter over a spectrum panel: weight = attenuation * 256 rounded (0 ..
// 256), each channel c becomes c * weight / 256 rounded down, the pixel
// opaque. Every instruction-set path gives the same pixels.

#include <cstdint>

namespace pixelweights {

enum class Path { Plain, Sse2, Avx2, Avx512 };

bool available(Path path);
// n pixels on the given path, which must be available.
void weigh(Path path, const uint32_t* from, uint32_t* to, const float* attenuation, int n);
// On the fastest path the processor has.
void weigh(const uint32_t* from, uint32_t* to, const float* attenuation, int n);

} // namespace pixelweights
