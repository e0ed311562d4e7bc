#pragma once
// A 2-D array indexed (x, y) with bounds 0..width-1 and 0..height-1, as the
// engine's spectrum, reconstruction and display map use it. Stored column by
// column (y varies fastest), the order of the transform's samples.

#include <algorithm>
#include <stdexcept>
#include <vector>

template <typename T> class EngineGrid {
public:
    // Re-dimensions to the given extent, every element reset.
    void redim(int width, int height)
    {
        width_ = width;
        height_ = height;
        cells_.assign(static_cast<size_t>(width) * height, T{});
    }
    // Every element back to its default, keeping the extent.
    void reset() { std::fill(cells_.begin(), cells_.end(), T{}); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }

    T& operator()(int x, int y) { return cells_[static_cast<size_t>(x) * height_ + y]; }
    const T& operator()(int x, int y) const { return cells_[static_cast<size_t>(x) * height_ + y]; }
    // Bounds-checked access: a subscript outside the array throws.
    // Column x: elements (x, 0) .. (x, height - 1), contiguous.
    T* column(int x) { return cells_.data() + static_cast<size_t>(x) * height_; }
    const T* column(int x) const { return cells_.data() + static_cast<size_t>(x) * height_; }
    T& at(int x, int y) { check(x, y); return (*this)(x, y); }
    const T& at(int x, int y) const { check(x, y); return (*this)(x, y); }

private:
    void check(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Subscript out of range");
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};
