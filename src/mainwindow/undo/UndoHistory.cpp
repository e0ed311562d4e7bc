/*
 * Keeps two stacks of window snapshots and moves the window between them. A command or stroke
 * takes its snapshot at the start, holds it as pending while nested commands raise and lower a
 * depth count, and pushes it when the outermost one ends, if the window differs by then. Undo and
 * redo are one operation with the stacks exchanged. begin() and end() must pair up, since a count
 * left too high keeps later steps from being recorded.
 */
#include "mainwindow/undo/UndoHistory.h"

#include "mainwindow/undo/WindowSnapshot.h"

#include <QHash>
#include <QRegularExpression>

UndoHistory::UndoHistory(Form1& form, FilterToolHost& tools, Limits limits)
    : form_(form), tools_(tools), limits_(limits)
{
}

UndoHistory::~UndoHistory() = default;

UndoHistory::Step::~Step()
{
    history_.end();
}

UndoHistory::Step UndoHistory::record(const QString& caption)
{
    // A command after a drag that never saw its release ends the drag first.
    if (strokeOpen_ && depth_ == 1) endStroke();
    begin(caption);
    // Built directly in the caller's variable, as Step cannot be copied; its destructor therefore
    // calls end() once.
    return Step(*this);
}

void UndoHistory::beginStroke(const QString& caption)
{
    if (strokeOpen_) return;   // a second button or key inside the same gesture
    begin(caption);
    strokeOpen_ = true;
}

void UndoHistory::endStroke()
{
    if (!strokeOpen_) return;
    strokeOpen_ = false;
    end();
}

void UndoHistory::begin(const QString& caption)
{
    // The depth rises even when no snapshot is taken, because the matching end() will lower it.
    if (depth_++ > 0 || restoring_) return;
    pending_ = Entry{caption, std::make_shared<const WindowSnapshot>(form_)};
}

void UndoHistory::end()
{
    // Two nested commands take the depth through 1, 2, 1, 0, and just the last end() gets past
    // here.
    if (depth_ == 0 || --depth_ > 0 || !pending_) return;
    Entry entry = std::move(*pending_);
    pending_.reset();
    if (entry.state->sameAs(form_)) return;   // nothing changed: no step
    undo_.push_back(std::move(entry));
    redo_.clear();
    trim();
    notify();
}

void UndoHistory::undo()
{
    restoreLast(undo_, redo_);
}

void UndoHistory::redo()
{
    restoreLast(redo_, undo_);
}

void UndoHistory::restoreLast(std::deque<Entry>& from, std::deque<Entry>& to)
{
    if (strokeOpen_ && depth_ == 1) endStroke();
    // Not in the middle of a command (its events may run a shortcut).
    if (depth_ > 0 || from.empty()) return;
    Entry entry = std::move(from.back());
    from.pop_back();
    // The window is captured before the restore overwrites it, under the same caption, so the step
    // can be taken the other way.
    to.push_back(Entry{entry.caption, std::make_shared<const WindowSnapshot>(form_)});
    // Commands set off by the restore see this flag and record nothing.
    restoring_ = true;
    entry.state->restoreInto(form_, tools_);
    restoring_ = false;
    trim();
    notify();
}

QString UndoHistory::undoCaption() const
{
    return undo_.empty() ? QString() : undo_.back().caption;
}

QString UndoHistory::redoCaption() const
{
    return redo_.empty() ? QString() : redo_.back().caption;
}

int64_t UndoHistory::bytes() const
{
    QHash<const void*, int64_t> buffers;
    int64_t total = 0;
    for (const std::deque<Entry>* steps : {&undo_, &redo_})
        for (const Entry& entry : *steps) {
            total += entry.state->engineBytes();
            entry.state->collectPixelBuffers(buffers);
        }
    for (const int64_t size : buffers) total += size;
    return total;
}

void UndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
    notify();
}

void UndoHistory::setLimits(Limits limits)
{
    limits_ = limits;
    trim();
    notify();
}

// The oldest steps go first: the first of the undo steps, then the last of
// the redo steps (the one farthest from now).
void UndoHistory::trim()
{
    const auto tooMany = [this] {
        // The step count is tested first, as bytes() walks through every step.
        return static_cast<int>(undo_.size() + redo_.size()) > limits_.steps || bytes() > limits_.bytes;
    };
    // A single step above the byte limit goes too, leaving nothing to undo.
    while (!(undo_.empty() && redo_.empty()) && tooMany()) {
        if (!undo_.empty()) undo_.pop_front();
        else redo_.pop_front();
    }
}

void UndoHistory::notify() const
{
    if (changed_) changed_();
}

QString UndoHistory::captionOfItem(const QString& itemText)
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\s*-\\s*"));
    static const QRegularExpression hint(QStringLiteral("\\s*\\[[^\\]]*-key\\]$|\\s*(\u2026|\\.\\.\\.)$"));
    QString caption = itemText;
    // The mnemonic goes first, since an & before the digits would defeat the anchored number
    // pattern: "&2 - Randomize Phases [Enter-key]" ends as "Randomize Phases".
    caption.remove(QLatin1Char('&'));
    caption.remove(number);
    caption.remove(hint);
    return caption.trimmed();
}
