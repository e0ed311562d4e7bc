#pragma once
// Modal questions to the user: the message box, the input box and the short
// confirmation beep. The window receives an implementation at construction;
// tests pass one that records the calls and returns scripted answers.

#include <QString>

#include <optional>

enum class PromptIcon { None, Information, Exclamation, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual PromptAnswer messageBox(const QString& text, const QString& title, PromptIcon icon = PromptIcon::None,
                                    PromptButtons buttons = PromptButtons::Ok) = 0;
    // The text typed, or nothing when the box was cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText = QString()) = 0;
    virtual void beep() = 0;
};
