#include "mainwindow/zoom/LabLayout.h"

#include <algorithm>

namespace lablayout {

int fittingSide(QSize client, int linesBelow)
{
    const QSize extra = labSize(0);   // what a lab needs beyond its panels
    const int across = (client.width() - 2 * SideMargin - extra.width()) / 3;
    const int down = (client.height() - 2 * topAndBottomMargin(linesBelow) - extra.height()) / 2;
    return std::max(DesignSide, std::min(across, down));
}

} // namespace lablayout
