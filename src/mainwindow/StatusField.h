/*
 * Lets code that knows only MessageLabel write to a Qt label, with the text converted as UTF-8 in
 * both directions.
 */
#pragma once
// A status-line label as the engines' message field.

#include "platform/MessageLabel.h"
#include "platform/RepaintBatch.h"

#include <QLabel>

class StatusField : public MessageLabel {
public:
    explicit StatusField(QLabel* label) : label_(label) {}
    void setText(const std::string& text) override { label_->setText(QString::fromStdString(text)); }
    void refresh() override
    {
        // Inside a batch the paint is only scheduled, so several changes can share one; otherwise
        // the text appears at once, without waiting for the event loop.
        if (RepaintBatch::open()) label_->update();
        else label_->repaint();
    }
    std::string text() const override { return label_->text().toStdString(); }

private:
    // Not owned: the label must outlive this object.
    QLabel* label_;
};
