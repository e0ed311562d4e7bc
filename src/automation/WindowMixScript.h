#pragma once
// The script keywords of windowing and mixing, and their recording:
//   WINDOW NONE|HANN|TUKEY  the window of both rows' forward passes, set at
//                           once as the Options submenu "Window" sets it;
//   MIX m p                 both rows' magnitudes and phases mixed with
//                           weights m and p (0 to 1), after the rows have
//                           been computed at the end of the script and after
//                           the other operations left for the end, in the
//                           order of the lines.
// A script run starts with the window None, so that a script without these
// keywords computes exactly as it always has.

#include "engine/SpectrumMixing.h"

#include <QString>

#include <vector>

class AutomationHost;
struct ScriptLine;

class WindowMixScript {
public:
    explicit WindowMixScript(AutomationHost& host) : host_(host) {}

    // Performs or keeps a WINDOW or MIX line; false for any other keyword.
    // A bad argument throws std::runtime_error naming what is wrong.
    bool take(const ScriptLine& line);
    // The window back to None, and no mix waiting.
    void reset();
    // The mixes the script asked for.
    void finish();

    // The lines that bring the window and the mixes of both rows back:
    // WINDOW while a window is on, MIX for each mix both rows hold since
    // their last forward pass (when they hold the same ones); empty when
    // neither is used.
    static QString recorded(AutomationHost& host);

private:
    AutomationHost& host_;
    std::vector<MixWeights> pending_;
};
