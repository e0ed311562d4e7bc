/*
 * Shows modal boxes, translating the program's own icon, button and answer values to Qt's and
 * back, so that callers depend on no widget types. Each box blocks its caller until the user
 * answers.
 */
#include "platform/QtPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    // With no default case, a compiler can warn when a new icon is not handled here.
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

PromptAnswer QtPrompts::messageBox(const QString& text, const QString& title, PromptIcon icon, PromptButtons buttons)
{
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), QApplication::activeWindow());
    // Closing a box counts as its escape button: OK for an OK-only box.
    switch (box.exec()) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    // Reached by the Cancel button, or by closing a box that has one. A Yes/No box has No as its
    // escape button, so closing it answers No.
    default: return PromptAnswer::Cancel;
    }
}

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // The flag, not the text, tells a cancel apart: accepting an empty line returns an empty
    // string, which is still a value.
    if (!ok) return std::nullopt;
    return text;
}

void QtPrompts::beep()
{
    QApplication::beep();
}
