#pragma once
// A status-line field as the engines' message field.

#include "mainwindow/statusline/StatusText.h"
#include "platform/MessageLabel.h"
#include "platform/RepaintBatch.h"

class StatusField : public MessageLabel {
public:
    // A non-empty text is shown after the prefix.
    explicit StatusField(StatusText* field, QString prefix = QString()) : field_(field), prefix_(std::move(prefix)) {}
    void setText(const std::string& text) override
    {
        field_->setText(text.empty() ? QString() : prefix_ + QString::fromStdString(text));
    }
    // A new text has asked for its repaint already; in a batch that waits
    // for the batch's paint.
    void refresh() override
    {
        if (!RepaintBatch::open()) field_->repaint();
    }
    std::string text() const override { return field_->text().mid(prefix_.size()).toStdString(); }

private:
    StatusText* field_;
    QString prefix_;
};
