#pragma once
// A whole spectrum as plain numbers, FT(i, j, k) with k = 0 the real and
// k = 1 the imaginary part, indices 0..NX and 0..NY as the window allocates it.

#include <cstddef>
#include <vector>

class FTArray {
public:
    FTArray(int nx, int ny) : nx_(nx), ny_(ny), values_(static_cast<size_t>(nx + 1) * (ny + 1) * 2, 0.0f) {}

    int nx() const { return nx_; }
    int ny() const { return ny_; }
    float& operator()(int i, int j, int k) { return values_[index(i, j, k)]; }
    float operator()(int i, int j, int k) const { return values_[index(i, j, k)]; }

private:
    size_t index(int i, int j, int k) const { return (static_cast<size_t>(i) * (ny_ + 1) + j) * 2 + k; }
    int nx_, ny_;
    std::vector<float> values_;
};
