#pragma once
// Small helpers shared across the program: file and folder tests, path
// splitting (both '\' and '/' separate), splitting a line into words,
// opening a web address, and three vector helpers.

#include <QString>
#include <QStringList>

class ShellService;

// True when path names an existing file of at least one byte.
bool FileExists(const QString& path);
// True when path names an existing folder (trailing separator or not) or file.
bool FolderExists(const QString& path);
// The text after the last separator (the whole path when there is none).
QString FileNameOf(const QString& path);
// The text up to and including the last separator (the whole path when there is none).
QString FolderOf(const QString& path);
// path with a separator at its end; a lone separator for an empty path.
QString WithTrailingBackslash(const QString& path);

// The words of a line, split at runs of spaces; one empty word for a blank
// line, never an empty list. A line longer than 32,767 characters raises
// numeric::OverflowError (character positions are 16-bit).
QStringList SplitWords(const QString& line);

// Opens a web address with the desktop's handler; an empty address opens nothing.
void OpenURL(ShellService& shell, const QString& address);

// Scales v (3 components) to the given length, or to 1 when length is 0; a
// zero vector stays zero.
void NormalizeVector(float v[3], float length);
// The angle between a and b in radians; both are normalised in place.
float AngleBetween(float a[3], float b[3]);
// Inverse cosine; 0 at or above 1, 3.14159265358979 at or below -1.
double ArcCos(double x);

// The path of an existing file or folder below base whose name matches
// relative apart from letter case (base itself is taken as it is); the
// plainly joined path when nothing matches.
QString PathIgnoringCase(const QString& base, const QString& relative);
