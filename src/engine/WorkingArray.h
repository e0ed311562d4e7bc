#pragma once
// A working array of a pass: a std::vector that a copy of its owner does not
// carry. Copying an engine (the undo history keeps copies of both rows)
// then copies its state and leaves out the pass's scratch space, which the
// next pass fills again; assigning keeps the target's own scratch space.

#include <vector>

template <typename T> class WorkingArray : public std::vector<T> {
public:
    WorkingArray() = default;
    WorkingArray(const WorkingArray&) : std::vector<T>() {}
    WorkingArray& operator=(const WorkingArray&) { return *this; }
    WorkingArray(WorkingArray&&) noexcept = default;
    WorkingArray& operator=(WorkingArray&&) noexcept = default;
    ~WorkingArray() = default;
};
