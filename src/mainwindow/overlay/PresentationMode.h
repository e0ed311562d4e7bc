#pragma once
// Turning the light off for a presentation: the hole that stays lit (the
// panel frame with a 3-pixel margin, or the documentation view), the
// window's dark look while the overlay frmDIM covers the rest of the screen,
// and its normal look again once the overlay has faded out. The overlay's
// menu panel opens the window's Scripts, Options and Help menus through
// ShowRemotePopup, with the items that would change the window's look or
// leave the program unavailable meanwhile.

#include <QPointer>
#include <QRect>

#include <string>

class Form1;
class frmDIM;

class PresentationMode {
public:
    explicit PresentationMode(Form1& window);
    ~PresentationMode();
    PresentationMode(const PresentationMode&) = delete;
    PresentationMode& operator=(const PresentationMode&) = delete;

    // The rectangle that stays lit, in screen pixels; set by LightOff.
    QRect DimHole;
    // The window's marker text: "DIM" while the light is off.
    std::string tag;

    // The hole computed, the dark look applied (lab page only), the overlay shown.
    void LightOff();
    // The overlay closed if still open, the normal look restored.
    void LightOn();
    // The L key: off when on; when off, the overlay fades out.
    void toggleLight();
    // 0 the Scripts menu, 1 the Options menu, 2 the Help menu.
    void ShowRemotePopup(int index);

    // The open overlay, or null.
    frmDIM* overlay() const;
    // With the overlay open, the hole follows what it lights after the
    // window's layout changed (a new zoom, a resize).
    void followWindow();

private:
    bool overlayOpen() const;
    // The rectangle to keep lit, in screen pixels.
    QRect litArea() const;
    void applyDarkLook();
    void restoreLook();
    // The Options and Help items unavailable from the overlay.
    void enableRemoteItems(bool on);

    Form1& window_;
    QPointer<frmDIM> overlay_;
};
