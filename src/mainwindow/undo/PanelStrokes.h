#pragma once
// The mouse gestures on the rows' source and spectrum panels as steps of the
// undo history, one step from the press to the release that completes the
// gesture (a drag; the three clicks of a lattice), named after the
// row's drawing mode ("Freehand", "Lattice", "Shift Image") or its checked
// filter ("Low-Pass", "Custom Masks").

class Form1;
class Row;
class UndoHistory;
class QString;

void watchPanelStrokes(Form1& form, UndoHistory& history);
QString sourceStrokeCaption(const Row& row);
QString spectrumStrokeCaption(const Row& row);
