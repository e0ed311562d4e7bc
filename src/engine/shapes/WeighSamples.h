#pragma once
// The product of the inverse pass's smooth filters: n complex samples (2n
// floats), to[2i] = from[2i] * scale * weights[i] and the same for
// to[2i + 1], rounded after each product (from may be to).

void weighSamples(const float* from, float* to, int n, float scale, const float* weights);
