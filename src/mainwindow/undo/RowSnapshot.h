#pragma once
// One row as a step of the undo history keeps it: a copy of the whole engine
// (spectrum, reconstruction, filters, masks, display settings, and whatever
// per-row state the engine gains later), copies of its three panel surfaces
// (picture, image and screen layer, tag), the filter circle, and the check
// marks of its Image, FT and iFT menus. The drawing tool and its pen belong
// to the user's choice of tool, not to the picture: a restore keeps them.

#include "engine/clComplexImage.h"
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class Row;

class RowSnapshot {
public:
    explicit RowSnapshot(const Row& row);

    // Puts the row back as it was; true when its filter marks changed, so
    // that the spectrum panel's tool must follow.
    bool restoreInto(Row& row) const;
    // Whether the row shows and holds what it did: panels, filter, masks,
    // spectrum, reconstruction, marks.
    bool sameAs(const Row& row) const;

    // The engine's bytes (its arrays and the object), and the pixel buffers
    // the surfaces hold, by address, for counting each shared buffer once.
    int64_t engineBytes() const;
    void collectPixelBuffers(QHash<const void*, int64_t>& buffers) const;

private:
    clComplexImage engine_;
    std::array<PictureSurface, 3> surfaces_;
    OverlayCircle circle_;
    std::vector<bool> marks_;
};

// The checkable items of a row's Image, FT and iFT menus, submenus included
// but for the Drawing submenu (the tool), in menu order.
std::vector<QAction*> rowMarkItems(const Row& row);
