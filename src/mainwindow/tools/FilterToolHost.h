#pragma once
// What the filter tools of a spectrum panel ask of the window beyond their
// row: the Auto-Calculate option, the low-pass surround that the window
// draws while its mark is on, the mask outlines of every row, the
// message of a full mask list, and the prompts (the brush radius).

class Prompts;
class Row;

class FilterToolHost {
public:
    virtual bool autoCalculate() const = 0;
    virtual void markLowPassSurround(bool on) = 0;
    virtual void drawLowPassSurround(Row& row) = 0;
    virtual void drawAllMasks() = 0;
    virtual void tellMaskListFull() = 0;
    virtual Prompts& prompts() = 0;

protected:
    ~FilterToolHost() = default;
};
