#pragma once
// The engine object of one image row: the grey input read from the source
// panel, its spectrum, the reconstruction from the (filtered) spectrum, the
// filter and mask settings, the display settings and the colour tables. It
// computes on plain arrays and reaches its panels only through surfaces, so
// it runs the same with or without a window.

#include "engine/ColourSchemes.h"
#include "engine/ComplexValue.h"
#include "engine/EngineGrid.h"
#include "engine/PaintedMask.h"
#include "engine/RadialKeptCounts.h"
#include "engine/Reconstruction.h"
#include "engine/WorkingArray.h"
#include "engine/ZeroCoefficients.h"
#include "engine/shapes/AttenuationTable.h"
#include "engine/shapes/RadialFilter.h"
#include "engine/ReconstructionQuality.h"
#include "engine/SpectrumMixing.h"
#include "engine/SpectrumWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PictureSurface;
class MessageLabel;
class FTArray;
struct ReliefSamples;

// Which spectrum element is shown at a display position.
struct MapEntry {
    int16_t SrcX = 0;
    int16_t SrcY = 0;
};

// A mask rectangle in spectrum display pixels, inclusive bounds, normalised.
struct MaskRect {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Right = 0;
    int16_t Bottom = 0;
};

// What the engine asks of the window; any of them may be left empty, and
// then the engine runs headless.
struct EngineCallbacks {
    std::function<void(int row)> drawMasks;          // after every drawing
    std::function<void()> colourDepthMessage;        // the source bitmap is short
    std::function<void(bool busy)> busyCursor;       // hourglass on and off
    std::function<void(const std::string& text)> errorMessage;  // message box, OK only
    std::function<int32_t(int index)> guiColor;      // the window's colour scheme, 0 .. 4
};

using ComplexGrid = EngineGrid<ComplexValue>;

class clComplexImage {
public:
    static constexpr int MaxMasks = 1000;
    static constexpr int TransformSize = 256;

    clComplexImage();

    // Public fields, read and written by the window and the scripts.
    std::string FileName;
    std::string FileTitle;
    bool NoAutoInverse = false;
    bool FilterOn = false;
    bool FilterCustom = false;
    bool FilterLowPass = false;
    bool FilterHighPass = false;
    bool FilterRadial = false;
    float FilterRadius = 0;
    float FilterCentreX = 0;
    float FilterCentreY = 0;
    int16_t MaskCount = 0;
    int16_t DrawMode = 0;
    int16_t FTView = 0;

    // The painted mask: while FilterPainted is on (with FilterOn), the
    // inverse pass clears the frequencies shown at the positions the brush
    // has erased, and nothing else. Choosing any filter empties it.
    bool FilterPainted = false;
    PaintedMask paintedMask;
    // Paint Mask chosen: no other filter, an empty painting.
    void SetPaintedFilter();

    // Display settings and tables.
    void SetFTView(int view, bool noRedraw);
    void SetLUT(int which, const ColourTable& table, bool noRedraw);
    void SetDrawMode(int mode) { DrawMode = static_cast<int16_t>(mode); }
    void SetScale(int scale);

    // Filters and masks.
    void SetFilterFT(int kind);
    void NoFilterFT();
    void SetFilterRad(float radius);
    void AddMask(int x1, int y1, int x2, int y2);
    void GetMask(int index, double rect[4]) const;

    // Smooth shapes and the band-pass (shapes/ShapedFilters.cpp). The shape
    // (ideal by default) and the order apply to the low-pass, the high-pass
    // and the band-pass; the band-pass is a radial filter of its own.
    FilterShape FilterShapeKind = FilterShape::Ideal;
    int16_t FilterOrder = 2;
    bool FilterBandPass = false;
    float FilterInnerRadius = 0;
    float FilterOuterRadius = 0;
    // Throws std::out_of_range for an order outside 1 .. 8.
    void SetFilterShape(FilterShape shape, int order);
    // The band-pass from inner to outer (the smaller is the inner, neither
    // below 0): the only filter, centred as SetFilterRad centres, with
    // FilterRadius the outer radius.
    void SetBandPass(float inner, float outer);
    // True while the inverse pass multiplies the spectrum by an attenuation
    // (a smooth shape or the band-pass) instead of clearing samples.
    bool FilterShaped() const;
    // The row's radial filter, meaningful while FilterRadial is true.
    RadialFilter radialFilter() const;
    // The attenuation of the row's filter at display position (x, y) of the
    // spectrum panel: 1 where nothing is filtered, 0 where a sample is
    // removed (a mask, an ideal cut), in between for smooth shapes.
    double FilterAttenuation(int x, int y) const;
    // The attenuation of the shaped filter at every display position.
    const AttenuationTable& shapedAttenuation();
    // The status text of the shaped filter, " (Gaussian low-pass filter r=20)".
    std::string shapedFilterMessage() const;

    // Binding and loading.
    void SetCanvas(PictureSurface* imagePanel, PictureSurface* ftPanel, PictureSurface* reconPanel, int row);
    void SetMessageLabel(MessageLabel* label) { MessageLabel_ = label; }
    void SetCallbacks(EngineCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    void SetDimensionFFT(int n);
    void SetInvert(int panel, bool value);
    bool GetInvert(int panel) const;
    // Makes the file the image panel's picture, squeezed onto the panel as
    // every load does; throws std::runtime_error naming the reason when it
    // cannot be read.
    void LoadImageFile(const std::string& fileName);
    void CalculateAll();
    void PaintAll() {}
    void InvertImage(bool flag) { invertImageFlag_ = flag; }
    void ShowHistogram(bool flag) { showHistogramFlag_ = flag; }
    void ShowColorImage(bool flag) { showColorImageFlag_ = flag; }
    void SetImageSize(float width, float height);
    void UpdateFTImage() {}

    // The transform (same as the free function fourn).
    void fourn(float* data, const int32_t* sizes, int dimCount, int sign);
    void Msg(const std::string& text);

    // The computing pass: direction 1 forward, below 1 inverse; flags unused.
    void runFOURN(int direction, int flags);

    // Intensity and redrawing.
    void ChangeBrightness(int direction);
    void RedrawFT(int which, float factor);
    std::string getIntFac() const;
    void setIntFac(float value);

    // Phase and magnitude experiments on the stored spectrum; each needs a
    // computed transform (the source panel's marker) and ends by redrawing.
    void DiscardPhases();
    void DiscardMagnitudes();
    void RandomizeMagnitudes();
    void RandomizePhases();
    void SwapPhases(const FTArray& other);
    void GetFTArray(FTArray& out) const;
    // Stores a whole spectrum, each part saturated as SpectrumPart.h says.
    void SetFTArray(const FTArray& in);

    // Read-outs at the pointer position (x, y) of the spectrum panel. The
    // coefficient under the pixel (p, q) is the one drawn at (p - 1, q - 1).
    // getVXY: the label of the view and the coefficient's value ("0.0#");
    // empty for any other view and for a pointer far outside the panel.
    std::string getVXY(float x, float y) const;
    // The magnitudes of the coefficient row under the pointer, left to right
    // as the panel shows them (profile gets DimX values); maxValue, passed
    // in as 0, becomes their largest, or 1 when all are 0. Then shows the
    // magnified view of the spectrum panel about the pointer in the source
    // panel.
    void GetProfile(std::vector<float>& profile, float& maxValue, float x, float y);

    // The oblique relief of the spectrum, drawn into the reconstruction panel.
    void draw3DFT();
    // The relief's levels and colours, those of the spectrum panel by
    // display position; writes the display map as the spectrum drawing
    // does. False, with nothing to draw, for an all-zero spectrum.
    bool reliefSamples(ReliefSamples& samples);

    // Number text of the data export: "0.0##" or a rounded 32-bit integer.
    // A Single is rounded from its own shortest decimal form.
    static std::string FormatValue(double value, bool integersOnly);
    static std::string FormatValue(float value, bool integersOnly);

    // Read access for the window, the export and the tests.
    int DimX() const { return DimX_; }
    int DimY() const { return DimY_; }
    int DimXY() const { return DimXY_; }
    float linearFactor() const { return LinearFactor_; }
    float sqrtFactor() const { return SqrtFactor_; }
    bool sqrtScale() const { return SqrtScale_; }
    int rowIndex() const { return RowIndex_; }
    const ComplexGrid& spectrum() const { return Spectrum_; }
    const Reconstruction& recon() const { return Recon_; }
    const EngineGrid<MapEntry>& displayMap() const { return DisplayMap_; }
    const MaskRect& mask(int index) const { return Masks_.at(index); }
    const ColourTable& lutMain() const { return LutMain_; }
    const ColourTable& lutPhase() const { return LutPhase_; }
    const ColourTable& lutCurrent() const { return LutCurrent_; }
    const std::array<int32_t, 511>& lutReal() const { return LutReal_; }
    const std::array<int32_t, 511>& lutImag() const { return LutImag_; }
    PictureSurface* imagePanel() const { return ImagePanel_; }
    PictureSurface* ftPanel() const { return FTPanel_; }
    PictureSurface* reconPanel() const { return ReconPanel_; }

    // Windowing, mixing and the reconstruction's quality.
    // The window the forward pass applies to the grey levels (the source
    // panel keeps showing the picture).
    SpectrumWindow Window = SpectrumWindow::None;
    // The reconstruction panel shows the reconstruction minus the source
    // (round(r) - g), 0 at mid-grey, stretched symmetrically to the largest
    // difference.
    bool ViewDifference = false;
    // The mixes made into this row's spectrum since its last forward pass,
    // in order (a forward pass forgets them).
    std::vector<MixWeights> Mixes;
    // Sets the spectrum to the mix of own (this row's spectrum to mix
    // from) with other, as SpectrumMixing.h says, redrawn and recomputed.
    // Returns false, changing nothing, without a transform.
    bool MixSpectrum(const FTArray& own, const FTArray& other, MixWeights weights);
    // Where the text of the quality goes after every inverse pass.
    void SetQualityLabel(MessageLabel* label) { QualityLabel_ = label; }
    const ReconstructionQuality& quality() const { return Quality_; }
    // The grey levels of the last forward pass, sample x * N + y.
    const std::vector<uint8_t>& sourceGrey() const { return sourceGrey_; }

private:
    // Level and colour of one spectrum sample as the spectrum panel shows it.
    struct SpectrumLook {
        int32_t idx;
        int32_t pixel;
    };
    // The value v of a sample that the level pass scales (before any square
    // root of the scale), and the pixel value of a level in the view.
    float levelValue(const ComplexValue& a) const;
    int32_t lookPixel(int32_t idx, const ComplexValue& a, float ph) const;
    // One sample's level and pixel, sample by sample: the rule the level
    // pass follows, and its way where the vector levels do not apply.
    SpectrumLook spectrumLook(const ComplexValue& a, float vMax, bool invert) const;
    // The statistics pass over W x H samples: values_ (x * H + y) gets each
    // sample's levelValue, and the largest value shown (after the square
    // root of the scale) is returned.
    float displayedValues(int W, int H);
    // The level pass after displayedValues: the display map's entries
    // (with writeMap), and each sample's level (unless levels is null) and
    // pixel value (ORed with topBits) at its display position, yd * W + xd.
    void spectrumLooks(int W, int H, float vMax, int16_t* levels, uint32_t* pixels, bool writeMap, uint32_t topBits);
    // That of column x, shown at display column xd: the map's entries (with
    // writeMap), and the levels and pixels in the order of the samples.
    void columnLooks(int x, int xd, int H, float vMax, bool writeMap, int32_t* levels, uint32_t* pixels);
    // Whether DisplayMap_ holds what a drawing of W x H samples writes into
    // a fresh map: every centring entry, all else zero.
    bool displayMapIsDrawnFor(int W, int H) const;
    static int displayPosition(int i, int n);
    static int coefficientIndex(float position, int n);
    void showMagnified(float x, float y);

    // The given entry point of the drawing: the spectrum into the spectrum
    // panel (isSpectrum) or the reconstruction into its panel, width x
    // height. An error is reported through the callbacks, never thrown.
    void DrawArray(bool isSpectrum, int width, int height);
    void drawSpectrum(int width, int height);
    void drawReconstruction(int width, int height);
    // A drawing's pixels to its panel (unless drawn there in place), then
    // the masks over them.
    void showDrawing(PictureSurface* panel, bool inPlace);
    void buildColourTables();
    void refreshCurrentLut();
    void forwardPass();
    void inversePass(float r2);
    // The spectrum divided by the sample count: dividing by a power of two
    // is multiplying by its exact reciprocal, and one rounding of the exact
    // product to Single gives the same bits as the quotient taken in Double.
    struct SampleScale {
        bool powerOfTwo;
        float reciprocal;
        double count;
        float operator()(float v) const { return powerOfTwo ? v * reciprocal : static_cast<float>(v / count); }
    };
    void scaleIntoSamples(const SampleScale& scale, float r2, bool radialAlone, bool holding,
                          const uint8_t* keep = nullptr);
    void blockFilteredPositions(float r2);
    void clearBlockedSamples();
    // The spectrum, scaled and times the shaped filter's attenuation, into
    // the transform's samples.
    void attenuateIntoSamples(const SampleScale& scale);
    // The samples shown at the painted mask's erased positions cleared.
    void clearPaintedSamples();
    bool reconShowsRelief() const;
    bool hasTransform() const;
    void redrawChangedSpectrum();
    template <typename Change> void changeEachCoefficient(Change change);
    // The window applied to the forward pass's grey levels (gathered into
    // data_, and into sourceGrey_ for the measures), and the mixes, the
    // quality and the counts for the kept share forgotten.
    void prepareForwardSamples();
    // Before the inverse transform overwrites its input: the kept share.
    void measureKeptShare(const SampleScale& scaled);
    // The spectrum changed: what the kept share counted of it is forgotten,
    // and it gets a new stamp (see HeldHalves).
    void forgetSpectrumCounts();
    // The spectrum's zero coefficients, found unless they are known.
    const ZeroCoefficients& zeroCoefficients();
    double shapedKeptShare();
    int64_t erasedNonzeroCount();
    // After it: the error against the source, the quality complete.
    void measureReconstructionError();
    void showQuality();
    void drawDifference(int width, int height);

    std::array<bool, 3> InvertFlags_{};
    bool SqrtScale_ = true;
    PictureSurface* ImagePanel_ = nullptr;
    PictureSurface* FTPanel_ = nullptr;
    PictureSurface* ReconPanel_ = nullptr;
    MessageLabel* MessageLabel_ = nullptr;
    int16_t RowIndex_ = 0;
    float LinearFactor_ = 0;
    float SqrtFactor_ = 0;
    int32_t DimX_ = 0;
    int32_t DimY_ = 0;
    int32_t DimXY_ = 0;
    Reconstruction Recon_;
    ComplexGrid Spectrum_;
    EngineGrid<MapEntry> DisplayMap_;
    // True while DisplayMap_ holds the complete centring shift of a
    // TransformSize spectrum (the filters then need no look-ups).
    bool displayMapIsShift_ = false;
    // The size n of the n x n drawing whose fresh map DisplayMap_ holds; 0 for none.
    int displayMapDrawnSize_ = 0;
    std::array<MaskRect, MaxMasks> Masks_{};
    ColourTable LutMain_{};
    ColourTable LutPhase_{};
    std::array<int32_t, 511> LutReal_{};
    std::array<int32_t, 511> LutImag_{};
    ColourTable LutCurrent_{};

    bool invertImageFlag_ = false;
    bool showHistogramFlag_ = false;
    bool showColorImageFlag_ = false;
    int16_t imageWidth_ = 0;
    int16_t imageHeight_ = 0;

    EngineCallbacks callbacks_;
    // Working arrays of a pass, kept between passes so that a pass does not
    // allocate again. A copy of the engine leaves them out.
    WorkingArray<float> data_;
    WorkingArray<uint32_t> pixels_;
    WorkingArray<uint32_t> drawBuffer_;
    WorkingArray<float> values_;           // the statistics pass's values, for the level pass
    // The largest squared magnitude of the spectrum's N x N samples, found
    // by the forward pass as it stores them, for the drawing that follows
    // at once (negative: none); the statistics pass takes it and clears it.
    double drawnLargestSquare_ = -1;
    WorkingArray<int32_t> blockLevels_;    // the levels and pixels of a block of columns
    WorkingArray<uint32_t> blockPixels_;
    WorkingArray<int> shownRows_;          // the display row of each sample row
    bool lutIsGrey_ = false;              // LutCurrent_ is the grey table, during a level pass
    WorkingArray<uint8_t> blocked_;
    WorkingArray<uint8_t> columnStates_;   // the LineState of each column of samples for the transform
    // What the samples hold of the last inverse pass's transform, which a
    // later pass takes instead of transforming again while the spectrum (its
    // stamp) and the scale stay the same. It goes with the samples: a copy
    // of the engine holds nothing, and so does an engine assigned another's
    // state, whose spectrum is not the one it was made from.
    struct HeldTransforms {
        bool valid = false;   // false once anything else may have changed the samples
        SampleScale scale{};
        uint64_t spectrum = 0;   // the spectrumStamp_ it was made from

        bool madeFrom(uint64_t stamp, const SampleScale& s) const
        {
            return valid && spectrum == stamp && scale.powerOfTwo == s.powerOfTwo && scale.count == s.count &&
                   scale.reciprocal == s.reciprocal;
        }
        HeldTransforms() = default;
        HeldTransforms(const HeldTransforms&) {}
        HeldTransforms& operator=(const HeldTransforms&)
        {
            valid = false;
            return *this;
        }
        HeldTransforms(HeldTransforms&&) noexcept = default;
        HeldTransforms& operator=(HeldTransforms&&) noexcept = default;
        ~HeldTransforms() = default;
    };
    // Columns of samples that hold the first-dimension transform of their
    // spectrum column, scaled and not filtered: a high-pass radius drag
    // transforms only the columns its disc reaches.
    struct HeldColumns : HeldTransforms {
        WorkingArray<uint8_t> held;
    };
    HeldColumns held_;
    // Lines of samples that hold the first-dimension transform of their
    // Hermitian part, in the blocks hermitianToReal works on, as a pass with
    // the painted mask alone left them: a brush stroke transforms only the
    // blocks whose display columns it changed. marks is the mask they were
    // made with.
    struct HeldHalves : HeldTransforms {
        WorkingArray<uint8_t> marks;
        WorkingArray<uint8_t> keep;   // this pass: the lines that keep what they hold
    };
    HeldHalves heldHalves_;
    // The painted mask's held blocks for this pass (see HeldHalves), or
    // null where nothing can be held.
    const uint8_t* holdPaintedHalves(const SampleScale& scale);
    void keepPaintedHalves(const SampleScale& scale);
    // A new stamp, unique in the program, with every change of the spectrum.
    uint64_t spectrumStamp_ = 0;
    bool holdsColumn(int x, const SampleScale& scale) const;
    const float* filteredColumn(int x, const SampleScale& scale, float* scratch) const;
    AttenuationTable attenuation_;          // of the shaped filter, kept until it changes
    WorkingArray<float> sampleWeights_;     // by sample, for a display map that is no shift

    ReconstructionQuality Quality_;
    // The spectrum's nonzero coefficients by distance, for the kept share of
    // an ideal radial filter; forgotten whenever the spectrum changes.
    RadialKeptCounts radialCounts_;
    // Its coefficients that carry nothing, for the kept share of a painted
    // mask or a smooth filter alone; forgotten with the counts.
    ZeroCoefficients zeros_;
    std::vector<uint8_t> sourceGrey_;
    MessageLabel* QualityLabel_ = nullptr;
};
