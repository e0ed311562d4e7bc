#pragma once
// The intensity-factor buttons "[-]" and "[+]" in the captions of the two
// spectrum frames: pressing steps the row's factor and Timer1 repeats the
// step while the button is held; the right button asks for a value;
// releasing ends the adjustment.

#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

class CaptionFrame;
class ClickLabel;
class PictureSurface;
class Prompts;
class clComplexImage;

// What the buttons of one row act on: its engine, the spectrum frame whose
// caption shows the factor and the reconstruction panel, whose relief is
// redrawn when the buttons are released.
struct IntensityRow {
    clComplexImage& engine;
    CaptionFrame& frame;
    PictureSurface& reconstruction;
};

class IntensityButtons {
public:
    // drawMasks(row): the mask outlines again, after a step redrew a
    // spectrum with the custom filter (row 1 or 2).
    IntensityButtons(Prompts& prompts, IntensityRow row1, IntensityRow row2, std::function<void(int row)> drawMasks);
    IntensityButtons(const IntensityButtons&) = delete;
    IntensityButtons& operator=(const IntensityButtons&) = delete;

    std::array<ClickLabel*, 2> lbBR1{};   // row 1: [-], [+]
    std::array<ClickLabel*, 2> lbBR2{};   // row 2
    QTimer Timer1;
    // "1"/"2": row 1 down/up; "3"/"4": row 2 down/up; empty: none held.
    QString Timer1Tag;

    void lbBR1_MouseDown(int index, Qt::MouseButton button) { pressed(rows_[0], index, button); }
    void lbBR2_MouseDown(int index, Qt::MouseButton button) { pressed(rows_[1], index, button); }
    void lbBR1_MouseUp() { released(rows_[0]); }
    void lbBR2_MouseUp() { released(rows_[1]); }
    void Timer1_Timer();
    // While a button is held, both spectrum frames show their factor.
    void UpdateIntensityCaptions();
    // Theme colours: the buttons' background c0, their text c1.
    void setColours(int32_t c0, int32_t c1);

private:
    struct Row {
        IntensityRow parts;
        int number;   // 1 or 2
        std::array<ClickLabel*, 2>& buttons;
    };
    void buildButtons(Row& row);
    void pressed(Row& row, int index, Qt::MouseButton button);
    void released(Row& row);
    // The tag of Timer1 while the button index of the row is held.
    static QString tagOf(const Row& row, int index) { return QString::number(2 * (row.number - 1) + index + 1); }

    Prompts& prompts_;
    std::function<void(int)> drawMasks_;
    std::array<Row, 2> rows_;
};
