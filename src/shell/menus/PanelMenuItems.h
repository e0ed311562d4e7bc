#pragma once
// The items of a row's three panel menus (Image, FT, iFT) and of the Image
// menu's Drawing submenu: one enum per menu whose values are the items'
// places in their menu, and one list per menu with the captions and the
// initial marks. The menus are built from these lists; scripts, the window
// and the tests name the items by the enums.

#include <array>
#include <cstddef>

enum class ImageItem {
    Reload, Load = 2, New, Copy = 5, Save, Paste, Invert = 9, Histogram, Drawing = 12,
    Convolution = 14, Deconvolution
};
enum class SpectrumItem {
    Transform, Copy = 2, Save, Print, Invert = 6, Histogram, NoFilter = 9, LowPass, HighPass, CustomMasks,
    LinearScale = 14, SqrtScale, ExportData = 17, BandPass = 19, PaintMask = 20, FilterShape = 22
};
enum class ReconstructionItem {
    InverseTransform, Copy = 2, Save, Print, Invert = 6, Histogram, ShiftHalf = 9, ViewSurface, ViewDifference
};
enum class DrawingItem { Freehand, Lattice, NoneShift, GridPattern };
// The FT menu's Filter Shape submenu: the shape of the low-pass, high-pass
// and band-pass filters.
enum class FilterShapeItem { Ideal, Gaussian, Butterworth };

// How an item starts: a plain command, or a check mark off or on.
enum class Mark { None, Off, On };

// One place of a menu; a separator has no caption.
template <typename Item> struct MenuEntry {
    Item item;
    const char* caption = nullptr;
    Mark mark = Mark::None;
    bool hidden = false;

    bool separator() const { return caption == nullptr; }
};

template <typename Item> constexpr MenuEntry<Item> separatorAt(int place)
{
    return {static_cast<Item>(place)};
}

// Every entry stands at the place its item names.
template <typename Item, std::size_t N> constexpr bool inItemOrder(const std::array<MenuEntry<Item>, N>& entries)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(entries[i].item) != i) return false;
    return true;
}

namespace panelmenus {

using I = ImageItem;
using S = SpectrumItem;
using R = ReconstructionItem;
using D = DrawingItem;

inline constexpr std::array<MenuEntry<ImageItem>, 16> Image{{
    {I::Reload, "Reload Image"}, separatorAt<I>(1), {I::Load, "Load Image"}, {I::New, "New Image"},
    separatorAt<I>(4), {I::Copy, "Copy Image"}, {I::Save, "Save Image"}, {I::Paste, "Paste Image"},
    separatorAt<I>(8), {I::Invert, "Invert Image", Mark::Off}, {I::Histogram, "Histogram"}, separatorAt<I>(11),
    {I::Drawing, "Drawing"}, separatorAt<I>(13), {I::Convolution, "Convolution"},
    {I::Deconvolution, "Deconvolution", Mark::None, true},
}};

inline constexpr std::array<MenuEntry<SpectrumItem>, 23> Spectrum{{
    {S::Transform, "Fourier Transform"}, separatorAt<S>(1), {S::Copy, "Copy Image"}, {S::Save, "Save Image"},
    {S::Print, "Print Image", Mark::None, true}, separatorAt<S>(5), {S::Invert, "Invert Image", Mark::Off},
    {S::Histogram, "Histogram", Mark::None, true}, separatorAt<S>(8), {S::NoFilter, "No Filter", Mark::On},
    {S::LowPass, "Low-Pass", Mark::Off}, {S::HighPass, "High-Pass", Mark::Off},
    {S::CustomMasks, "Custom Masks", Mark::Off}, separatorAt<S>(13), {S::LinearScale, "Linear Scale", Mark::Off},
    {S::SqrtScale, "Sqrt Scale", Mark::On}, separatorAt<S>(16), {S::ExportData, "Export Data"},
    separatorAt<S>(18), {S::BandPass, "Band-Pass", Mark::Off}, {S::PaintMask, "Paint Mask", Mark::Off},
    separatorAt<S>(21), {S::FilterShape, "Filter Shape"},
}};

inline constexpr std::array<MenuEntry<ReconstructionItem>, 12> Reconstruction{{
    {R::InverseTransform, "Inverse FT"}, separatorAt<R>(1), {R::Copy, "Copy Image"}, {R::Save, "Save Image"},
    {R::Print, "Print Image", Mark::None, true}, separatorAt<R>(5), {R::Invert, "Invert Image", Mark::Off},
    {R::Histogram, "Histogram"}, separatorAt<R>(8), {R::ShiftHalf, "Shift [1/2,1/2]"},
    {R::ViewSurface, "View FT Surface"}, {R::ViewDifference, "View Difference", Mark::Off},
}};

inline constexpr std::array<MenuEntry<DrawingItem>, 4> Drawing{{
    {D::Freehand, "Freehand", Mark::On}, {D::Lattice, "Lattice", Mark::Off},
    {D::NoneShift, "None (Shift)", Mark::Off}, {D::GridPattern, "Grid Pattern", Mark::Off},
}};

using FS = FilterShapeItem;
inline constexpr std::array<MenuEntry<FilterShapeItem>, 3> FilterShape{{
    {FS::Ideal, "Ideal", Mark::On}, {FS::Gaussian, "Gaussian", Mark::Off},
    {FS::Butterworth, "Butterworth\u2026", Mark::Off},
}};

static_assert(inItemOrder(Image) && inItemOrder(Spectrum) && inItemOrder(Reconstruction) && inItemOrder(Drawing) &&
              inItemOrder(FilterShape));

} // namespace panelmenus
