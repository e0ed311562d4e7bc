#pragma once
// The mouse drags on the rows' source and spectrum panels as steps of the
// undo history, one step from the press to the release, named after the
// row's drawing mode ("Freehand", "Lattice", "Shift Image") or its checked
// filter ("Low-Pass", "Custom Masks").

class Form1;
class Row;
class UndoHistory;
class QString;

void watchPanelStrokes(Form1& form, UndoHistory& history);
QString sourceStrokeCaption(const Row& row);
QString spectrumStrokeCaption(const Row& row);
