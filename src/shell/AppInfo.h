#pragma once
// The product title: the window title and the caption of the program's
// plain message boxes.

#include <QString>

inline const QString AppTitle = QStringLiteral("Orbisk");
