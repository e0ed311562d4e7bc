/*
 * Keeps no copy of its own, so each call acts on the clipboard's current contents.
 */
#pragma once
// The clipboard through QClipboard.

#include "platform/Clipboard.h"

class QtClipboard : public Clipboard {
public:
    bool hasPicture() const override;
    QImage picture() const override;
    void setPicture(const QImage& picture) override;
    void setText(const QString& text) override;
    void clear() override;
};
