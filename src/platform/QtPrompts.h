/*
 * While a box is open Qt's event loop keeps running, so timers and repaints can reach the program
 * before the call returns.
 */
#pragma once
// Prompts through QMessageBox and QInputDialog, over the active window.

#include "platform/Prompts.h"

class QtPrompts : public Prompts {
public:
    PromptAnswer messageBox(const QString& text, const QString& title, PromptIcon icon = PromptIcon::None,
                            PromptButtons buttons = PromptButtons::Ok) override;
    // Test the optional itself, since accepted text may be empty.
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString()) override;
    void beep() override;
};
