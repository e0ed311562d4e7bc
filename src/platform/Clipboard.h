#pragma once
// The system clipboard: pictures in and out, text out.

#include <QImage>
#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool hasPicture() const = 0;
    // The clipboard picture; null when there is none.
    virtual QImage picture() const = 0;
    virtual void setPicture(const QImage& picture) = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};
