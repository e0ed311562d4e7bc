#pragma once
// The Edit menu, right after File: "Undo …" and "Redo …" naming the step
// they take back ("Undo Randomize Phases"), plain and disabled when there
// is none. Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, also while the
// light-off overlay has the focus.

#include "mainwindow/menus/RowMenus.h"
#include "shell/menus/WindowMenuItems.h"

class QMenu;
class QMenuBar;
class UndoHistory;

class EditMenu {
public:
    explicit EditMenu(UndoHistory& history) : history_(history) {}

    // Puts the menu into the bar after the menu whose action is after.
    void build(QWidget* owner, QMenuBar* bar, QAction* after);
    void itmEdit_Click(EditItem item);
    // The items' captions and states from the history.
    void update();

    QMenu* mnuEdit = nullptr;
    MenuItems<EditItem, windowmenus::Edit.size()> itmEdit;

private:
    UndoHistory& history_;
};
