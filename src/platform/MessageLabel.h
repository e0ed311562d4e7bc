#pragma once
// A text field that the engine writes its messages to (a status-line field in
// the window, standard error or nothing on the command line).

#include <string>

class MessageLabel {
public:
    virtual ~MessageLabel() = default;
    virtual void setText(const std::string& text) = 0;
    // Repaints at once, so that the text shows while a long computation runs.
    virtual void refresh() {}
    virtual std::string text() const = 0;
};

// A label that only keeps its text.
class PlainMessageLabel : public MessageLabel {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};
