// A status field looks exactly like the label it stands in for.
#include "mainwindow/statusline/StatusText.h"
#include "mainwindow/WindowFonts.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

TEST(StatusText, DrawsItsTextAsALabelDoes)
{
    const QFont font = windowFont(false);
    // Kerning pairs, digits and brackets; then a character the window font
    // has no glyph for, which goes the usual way.
    for (const QString& text : {QStringLiteral(" (Low-pass filter r=30.0166)"), QStringLiteral("[12,200] 0.53"),
                                QStringLiteral("AVAWAy Tj To Yo fi fl"), QStringLiteral("Bild \u4E2D\u6587 ok"),
                                QString()}) {
        QLabel label;
        label.setFont(font);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.setAutoFillBackground(true);
        label.resize(300, 20);
        label.setText(text);
        StatusText field;
        field.setFont(font);
        field.setAutoFillBackground(true);
        field.resize(300, 20);
        field.setText(QStringLiteral("something else first"));
        field.setText(text);
        EXPECT_EQ(field.text(), text);
        EXPECT_EQ(field.grab().toImage(), label.grab().toImage()) << text.toStdString();
    }
}
