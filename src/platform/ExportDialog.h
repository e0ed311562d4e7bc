#pragma once
// The modal dialog of the spectrum data export. It is kept for the whole
// run, so that it offers the choices of the last export again.

#include "platform/ExportOptions.h"

#include <cstdint>
#include <optional>

class ExportDialog {
public:
    virtual ~ExportDialog() = default;
    // Shows the dialog in the window's colours (colour values: background,
    // text) and returns the choices when OK was pressed, nothing when the
    // dialog was closed in any other way.
    virtual std::optional<ExportOptions> ShowExportDialog(int32_t background, int32_t text) = 0;
};
