#pragma once
// A field of the status line: one line of plain text at the left, centred
// vertically, over the field's background. The fields change on every mouse
// move, so a new text repaints only the part of the field that the old or
// the new text covers, and is set with the font's glyphs and kerning
// directly rather than through the full text layout. Text the font has no
// glyph for is laid out the usual way.

#include <QRawFont>
#include <QString>
#include <QVector>
#include <QWidget>

class StatusText : public QWidget {
public:
    explicit StatusText(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Glyphs and pen positions of text_; false when the font lacks a glyph.
    bool layOut();
    int coveredWidth() const;

    QString text_;
    QRawFont rawFont_;
    bool simple_ = true;
    QVector<quint32> glyphs_;
    QVector<QPointF> positions_;
    qreal width_ = 0;
};
