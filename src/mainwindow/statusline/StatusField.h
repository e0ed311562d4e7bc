#pragma once
// A status-line field as the engines' message field.

#include "mainwindow/statusline/StatusText.h"
#include "platform/MessageLabel.h"
#include "platform/RepaintBatch.h"

class StatusField : public MessageLabel {
public:
    explicit StatusField(StatusText* field) : field_(field) {}
    void setText(const std::string& text) override { field_->setText(QString::fromStdString(text)); }
    // A new text has asked for its repaint already; in a batch that waits
    // for the batch's paint.
    void refresh() override
    {
        if (!RepaintBatch::open()) field_->repaint();
    }
    std::string text() const override { return field_->text().toStdString(); }

private:
    StatusText* field_;
};
