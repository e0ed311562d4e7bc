#pragma once
// A field of the status line: one line of plain text at the left, centred
// vertically, over the field's background. The fields change on every mouse
// move, so a new text repaints only the part of the field where the old and
// the new text differ (a kept beginning stays on screen as it is), a paint
// draws only the glyphs that reach the area it repaints, and the text is
// set with the font's glyphs and kerning directly rather than through the
// full text layout. Text the font has no glyph for is laid out the usual
// way, and repainted whole.

#include <QGlyphRun>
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
    // The glyphs of a text and their pen positions along the baseline.
    struct Glyphs {
        bool simple = true;   // false when the font lacks a glyph of the text
        QVector<quint32> indexes;
        QVector<QPointF> positions;
        qreal width = 0;
    };
    Glyphs layOut(const QString& text) const;
    // How far a glyph's pixels may reach beyond its pen position and advance.
    int inkReach() const;
    int coveredWidth() const;
    // Where the drawing of the text differs from the drawing of before.
    int firstChangedColumn(const Glyphs& before) const;
    void fontChanged();

    QString text_;
    QRawFont rawFont_;
    Glyphs glyphs_;
    qreal baseline_ = 0;   // for the field's height when the font was set
    int baselineHeight_ = -1;
    // The glyphs a paint draws, kept with their room for the next paint.
    QVector<quint32> paintedIndexes_;
    QVector<QPointF> paintedPositions_;
    QGlyphRun run_;
};
