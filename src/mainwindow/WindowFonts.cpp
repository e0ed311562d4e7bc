/*
 * Makes a new Arial font of fixed pixel size at each call, after registering the substitutes on
 * the first.
 */
#include "mainwindow/WindowFonts.h"

QFont windowFont(bool bold)
{
    // A static initializer runs once; repeated calls would go through the substitution list again
    // for nothing.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{
                                   QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);   // 8.25 points at 96 dots per inch
    font.setBold(bold);
    return font;
}
