#include "mainwindow/statusline/StatusText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

StatusText::StatusText(QWidget* parent) : QWidget(parent)
{
    rawFont_ = QRawFont::fromFont(font());
}

void StatusText::setText(const QString& text)
{
    if (text == text_) return;
    const int before = coveredWidth();
    text_ = text;
    simple_ = layOut();
    update(QRect(0, 0, std::max(before, coveredWidth()), height()));
}

bool StatusText::layOut()
{
    glyphs_ = rawFont_.glyphIndexesForString(text_);
    positions_.clear();
    if (glyphs_.contains(0u) || glyphs_.size() != text_.size()) {
        width_ = QFontMetricsF(font()).horizontalAdvance(text_);
        return false;
    }
    const QVector<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs_, QRawFont::KernedAdvances);
    positions_.reserve(glyphs_.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions_.append(QPointF(x, 0));
        x += advance.x();
    }
    width_ = x;
    return true;
}

int StatusText::coveredWidth() const
{
    // Glyphs may reach a little past their advances.
    return text_.isEmpty() ? 0 : static_cast<int>(std::ceil(width_)) + fontMetrics().maxWidth() / 2 + 2;
}

void StatusText::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (!simple_) {
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
        return;
    }
    // The baseline where a vertically centred line of the font puts it.
    const QFontMetricsF metrics(font());
    const qreal baseline = (height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter.drawGlyphRun(QPointF(0, baseline), run);
}

void StatusText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        rawFont_ = QRawFont::fromFont(font());
        simple_ = layOut();
        update();
    }
    QWidget::changeEvent(event);
}
