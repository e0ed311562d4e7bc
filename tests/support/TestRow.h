#pragma once
// An engine row on in-memory surfaces, with pictures made from a grey-level
// function, for tests of the engine without a window.

#include "engine/ColourBytes.h"
#include "engine/ColourSchemes.h"
#include "engine/clComplexImage.h"
#include "platform/MessageLabel.h"
#include "platform/PictureSurface.h"

#include <QImage>

#include <functional>

struct TestRow {
    clComplexImage engine;
    PictureSurface source, spectrum, reconstruction;
    PlainMessageLabel status;
    int drawMasksCalls = 0;
    int colourDepthMessages = 0;
    std::string lastError;
    std::array<int32_t, 5> guiColor{0xFFC0C0, 0x400000, 0, 0, 0};

    TestRow()
    {
        engine.SetCanvas(&source, &spectrum, &reconstruction, 1);
        engine.SetMessageLabel(&status);
        engine.SetDimensionFFT(256);
        engine.SetLUT(1, ColourScheme(0), true);
        engine.SetCallbacks({[this](int) { ++drawMasksCalls; }, [this] { ++colourDepthMessages; }, nullptr,
                             [this](const std::string& text) { lastError = text; },
                             [this](int index) { return guiColor.at(index); }});
    }

    // Paints grey(x, y) into the source panel (all three channels).
    void paint(const std::function<int(int x, int y)>& grey)
    {
        source.setPicture(picture(grey));
    }

    static QImage picture(const std::function<int(int x, int y)>& grey, int w = 256, int h = 256)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int g = grey(x, y);
                image.setPixel(x, y, qRgb(g, g, g));
            }
        return image;
    }

    // The 32-bit pixel value (blue in the low byte) of a panel.
    static uint32_t pixelOf(const PictureSurface& panel, int x, int y)
    {
        return panel.image().pixel(x, y) & 0xFFFFFFu;
    }
};
