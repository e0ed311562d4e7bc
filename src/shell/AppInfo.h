#pragma once
// The product title (the window title and the caption of the program's
// plain message boxes), its full name and the credits of the about box,
// whose two names also head the Links submenu.

#include <QString>

inline const QString AppTitle = QStringLiteral("Orbisk");
inline const QString AppFullName = QStringLiteral("Orbisk: Fourier Transforms of Images");
// Who wrote the program, and whose photographs the demonstration images are
// (see Images/NOTICE.md); the tutorial pages are the developers' own.
inline const QString ProgrammingCredit = QStringLiteral("Orbisk developers");
inline const QString ImagesCredit = QStringLiteral("Lav Varshney and NASA (photographs)");
