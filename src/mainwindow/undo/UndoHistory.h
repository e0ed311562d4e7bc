#pragma once
// The undo history of the window: every command that changes a row's
// source, spectrum or filters is one step, and a step puts both rows, the
// status line and the view marks back as they were before it (see
// WindowSnapshot).
//
// A command records its step before it changes anything:
//     const auto step = form.undo().record(QStringLiteral("Randomize Phases"));
// The step is kept when the outermost command ends and only if the command
// changed something; commands run inside another (a script's lines, a paste
// inside a grid pattern) belong to the outer step. A mouse drag on a source
// or spectrum panel, a run of arrow-key shifts up to the key's release, and
// a session of the mixing dialog from its opening to OK or Cancel, are one
// step each (beginStroke/endStroke). A new step clears what could
// be redone.
//
// Memory: at most 50 steps (undo and redo together) and at most 256 MB of
// steps; the oldest go first. A step holds two engine copies of about 1 MB
// each (spectrum, reconstruction, display map; the passes' working arrays
// are left out) and the panel pictures, 256 KB each, shared with the other
// steps and the panels while they stay the same: about 3 MB for a typical
// step (measured: 150 MB for 50 steps of spectrum operations and filters),
// 5 MB at most when every picture of both rows has changed.

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class FilterToolHost;
class Form1;
class WindowSnapshot;

// The bounds of the history, oldest steps going first.
struct UndoLimits {
    int steps = 50;
    int64_t bytes = int64_t{256} << 20;
};

class UndoHistory {
public:
    using Limits = UndoLimits;

    UndoHistory(Form1& form, FilterToolHost& tools, Limits limits = Limits());
    ~UndoHistory();

    // An undoable command under way; the step ends with it.
    class [[nodiscard]] Step {
    public:
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

    private:
        friend class UndoHistory;
        explicit Step(UndoHistory& history) : history_(history) {}
        UndoHistory& history_;
    };
    // Keeps the window as it is now as the step named caption ("Undo caption").
    [[nodiscard]] Step record(const QString& caption);

    // A drag, a run of key presses or a dialog's session: one step from its
    // beginning to its end.
    void beginStroke(const QString& caption);
    void endStroke();

    void undo();
    void redo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The caption of the step that undo or redo would take back; empty when none.
    QString undoCaption() const;
    QString redoCaption() const;
    int undoCount() const { return static_cast<int>(undo_.size()); }
    int redoCount() const { return static_cast<int>(redo_.size()); }
    // The memory the steps hold, each shared picture counted once.
    int64_t bytes() const;
    const Limits& limits() const { return limits_; }
    // Forgets every step (the window's start is where undoing stops).
    void clear();
    // New bounds, applied at once.
    void setLimits(Limits limits);

    // Called whenever the steps or their captions change.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    // The caption of a menu item's text: without its mnemonic, its number
    // ("2 - Randomize Phases"), its key hint ("[Enter-key]") and the dots
    // of an item that asks first ("Mix…").
    static QString captionOfItem(const QString& itemText);

private:
    struct Entry {
        QString caption;
        std::shared_ptr<const WindowSnapshot> state;
    };

    void begin(const QString& caption);
    void end();
    // Puts from's last step back, keeping the window as it is now in to.
    void restoreLast(std::deque<Entry>& from, std::deque<Entry>& to);
    void trim();
    void notify() const;

    Form1& form_;
    FilterToolHost& tools_;
    Limits limits_;
    std::deque<Entry> undo_;
    std::deque<Entry> redo_;
    int depth_ = 0;               // commands under way, strokes included
    bool strokeOpen_ = false;
    bool restoring_ = false;
    std::optional<Entry> pending_;   // the step of the outermost command under way
    std::function<void()> changed_;
};
