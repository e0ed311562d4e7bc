#include "mainwindow/zoom/LabLayout.h"

#include <algorithm>

namespace lablayout {

int fittingSide(QSize client)
{
    const QSize extra = labSize(0);   // what a lab needs beyond its panels
    const int across = (client.width() - 2 * SideMargin - extra.width()) / 3;
    const int down = (client.height() - 2 * TopAndBottomMargin - extra.height()) / 2;
    return std::max(DesignSide, std::min(across, down));
}

} // namespace lablayout
