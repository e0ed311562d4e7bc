#pragma once
// One image row without a window: the three 256 x 256 panels, the status
// field and the engine bound to them, set up as the window sets up row 1.

#include "engine/clComplexImage.h"
#include "platform/MessageLabel.h"
#include "platform/PictureSurface.h"

#include <QString>

class HeadlessRow {
public:
    HeadlessRow();

    // Loads the picture squeezed onto the source panel and computes the row.
    // Returns an error text (naming the file and the reason), empty on success.
    QString load(const QString& path);

    clComplexImage engine;
    PictureSurface source;
    PictureSurface spectrum;
    PictureSurface reconstruction;
    PlainMessageLabel status;
};
