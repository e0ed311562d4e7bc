/*
 * Builds a two-item menu and keeps its captions and enabled states in step with the history. A
 * click goes to the history, whose change handler calls back into update(). build() has to run
 * first, because it fills in the actions that update() writes to.
 */
#include "mainwindow/undo/EditMenu.h"

#include "mainwindow/undo/UndoHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void EditMenu::build(QWidget* owner, QMenuBar* bar, QAction* after)
{
    mnuEdit = new QMenu(QStringLiteral("Edit"), owner);
    // Matched by index, so the order must be that of windowmenus::Edit.
    const QList<QKeySequence> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}};
    for (std::size_t i = 0; i < itmEdit.size(); ++i) {
        const MenuEntry<EditItem>& entry = windowmenus::Edit[i];
        QAction* item = mnuEdit->addAction(QString::fromLatin1(entry.caption));
        item->setShortcuts(keys[i]);
        item->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(item, &QAction::triggered, owner, [this, entry] { itmEdit_Click(entry.item); });
        itmEdit.actions[i] = item;
    }
    const QList<QAction*> entries = bar->actions();
    const qsizetype place = entries.indexOf(after);
    // value() past the end gives null, and insertMenu() with null appends, so the menu comes last
    // when nothing follows the given entry.
    bar->insertMenu(place >= 0 ? entries.value(place + 1) : nullptr, mnuEdit);
    history_.setChangedHandler([this] { update(); });
    update();
}

void EditMenu::itmEdit_Click(EditItem item)
{
    if (item == EditItem::Undo) history_.undo();
    else history_.redo();
}

void EditMenu::update()
{
    const QString captions[] = {history_.undoCaption(), history_.redoCaption()};
    for (std::size_t i = 0; i < itmEdit.size(); ++i) {
        const QString plain = QString::fromLatin1(windowmenus::Edit[i].caption);
        itmEdit.actions[i]->setText(captions[i].isEmpty() ? plain : plain + QLatin1Char(' ') + captions[i]);
        itmEdit.actions[i]->setEnabled(!captions[i].isEmpty());
    }
}
