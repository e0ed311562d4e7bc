#pragma once
// Gathers the refreshes of one piece of work, such as a mouse move that
// redraws several panels and the status line, into a single paint: while a
// batch is open, a refresh only marks what changed; closing the outermost
// batch paints everything marked at once. Without a batch a refresh paints
// at once, so that long work shows its progress.

class RepaintBatch {
public:
    RepaintBatch();
    ~RepaintBatch();
    RepaintBatch(const RepaintBatch&) = delete;
    RepaintBatch& operator=(const RepaintBatch&) = delete;

    static bool open();
};
