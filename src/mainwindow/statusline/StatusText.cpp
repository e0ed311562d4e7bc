/*
 * Draws one line of text from glyphs and pen positions worked out once per text change. setText
 * lays out the new text, compares it with the old layout and requests a repaint from the first
 * difference to the farther of the two right ends; paintEvent then picks the stored glyphs that
 * can touch those columns. The raw font, the layout and the baseline must all belong to the
 * current font, so a font change renews them together.
 */
#include "mainwindow/statusline/StatusText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

StatusText::StatusText(QWidget* parent) : QWidget(parent)
{
    rawFont_ = QRawFont::fromFont(font());
}

void StatusText::setText(const QString& text)
{
    if (text == text_) return;
    // Measured before text_ and glyphs_ are replaced, because coveredWidth reads both; without the
    // old extent, the tail of a longer old text would stay on screen.
    const int before = coveredWidth();
    const Glyphs old = std::move(glyphs_);
    text_ = text;
    glyphs_ = layOut(text_);
    const int right = std::max(before, coveredWidth());
    const int left = std::min(firstChangedColumn(old), right);
    if (left < right) update(QRect(left, 0, right - left, height()));
}

StatusText::Glyphs StatusText::layOut(const QString& text) const
{
    Glyphs laid;
    laid.indexes = rawFont_.glyphIndexesForString(text);
    // Index 0 marks a missing glyph, and a count unlike the text's UTF-16 length breaks the
    // one-to-one match. Only the width is kept then, as coveredWidth still needs it.
    if (laid.indexes.contains(0u) || laid.indexes.size() != text.size()) {
        laid.simple = false;
        laid.indexes.clear();
        laid.width = QFontMetricsF(font()).horizontalAdvance(text);
        return laid;
    }
    // Each pen position is the sum of the advances before it: advances 7, 5 and 6 give positions
    // 0, 7 and 12 and a width of 18.
    const QVector<QPointF> advances = rawFont_.advancesForGlyphIndexes(laid.indexes, QRawFont::KernedAdvances);
    laid.positions.reserve(laid.indexes.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        laid.positions.append(QPointF(x, 0));
        x += advance.x();
    }
    laid.width = x;
    return laid;
}

int StatusText::inkReach() const
{
    return fontMetrics().maxWidth() / 2 + 2;
}

int StatusText::coveredWidth() const
{
    return text_.isEmpty() ? 0 : static_cast<int>(std::ceil(glyphs_.width)) + inkReach();
}

// Glyphs before the first one that differs keep their places (a pen
// position depends only on the glyphs before it), so their pixels stay;
// what follows may reach back from its pen position by inkReach.
int StatusText::firstChangedColumn(const Glyphs& before) const
{
    if (!before.simple || !glyphs_.simple) return 0;
    const qsizetype shorter = std::min(before.indexes.size(), glyphs_.indexes.size());
    qsizetype same = 0;
    while (same < shorter && before.indexes[same] == glyphs_.indexes[same]) ++same;
    // Kerning can move even the first differing glyph, so the smaller of its two positions counts.
    // Appending a glyph to a text 14 wide starts at 14, less inkReach.
    qreal from = std::max(before.width, glyphs_.width);
    if (same < before.indexes.size()) from = std::min(from, before.positions[same].x());
    if (same < glyphs_.indexes.size()) from = std::min(from, glyphs_.positions[same].x());
    return std::max(0, static_cast<int>(std::floor(from)) - inkReach());
}

void StatusText::paintEvent(QPaintEvent* event)
{
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (!glyphs_.simple) {
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
        return;
    }
    // The baseline where a vertically centred line of the font puts it.
    if (baselineHeight_ != height()) {
        const QFontMetricsF metrics(font());
        baseline_ = (height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
        baselineHeight_ = height();
    }
    // Only the glyphs whose pixels may fall in the repainted columns.
    const qreal reach = inkReach();
    // QRect::right() is the last column inside the rectangle, hence the 1 added.
    const qreal left = event->rect().left() - reach, right = event->rect().right() + 1 + reach;
    QVector<quint32>& indexes = paintedIndexes_;
    QVector<QPointF>& positions = paintedPositions_;
    indexes.clear();   // keeping their room from paint to paint
    positions.clear();
    const qsizetype count = glyphs_.indexes.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qreal start = glyphs_.positions[i].x();
        const qreal end = i + 1 < count ? glyphs_.positions[i + 1].x() : glyphs_.width;
        if (std::max(start, end) < left || std::min(start, end) > right) continue;
        indexes.append(glyphs_.indexes[i]);
        positions.append(glyphs_.positions[i]);
    }
    if (indexes.isEmpty()) return;
    run_.setRawFont(rawFont_);
    run_.setGlyphIndexes(indexes);
    run_.setPositions(positions);
    QGlyphRun& run = run_;
    painter.drawGlyphRun(QPointF(0, baseline_), run);
}

void StatusText::fontChanged()
{
    rawFont_ = QRawFont::fromFont(font());
    glyphs_ = layOut(text_);
    // No widget has height -1, so the next paint of glyphs recomputes the baseline even at an
    // unchanged height.
    baselineHeight_ = -1;
    update();
}

void StatusText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) fontChanged();
    QWidget::changeEvent(event);
}
