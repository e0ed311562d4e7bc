// A status field looks exactly like the label it stands in for.
#include "mainwindow/statusline/StatusText.h"
#include "mainwindow/WindowFonts.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>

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

namespace {

// What the screen holds of a widget: its window's backing store, as the
// paints since the window was shown left it.
QImage onScreen(QWidget& widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A field in a window of its own, shown, with the region of its last paint.
struct ShownField : QObject {
    ShownField()
    {
        field.setFont(windowFont(false));
        field.setAutoFillBackground(true);
        field.setGeometry(10, 0, 300, 20);
        window.resize(320, 20);
        field.installEventFilter(this);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    void show(const QString& text)
    {
        painted = QRegion();
        field.setText(text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QWidget window;
    StatusText field{&window};
    QRegion painted;
    bool exposed = false;
};

} // namespace

// Text after text, as the pointer and the filter change them: the screen
// shows each exactly as a drawing of the whole field would, though a new
// text repaints only from where it differs from the one before.
TEST(StatusText, EachNewTextOnScreenIsTheWholeFieldDrawnAnew)
{
    ShownField shown;
    ASSERT_TRUE(shown.exposed);
    const QString texts[] = {
        QStringLiteral(" (Low-pass filter r=30)"), QStringLiteral(" (Low-pass filter r=31)"),
        QStringLiteral(" (Low-pass filter r=9)"), QStringLiteral(" (Low-pass filter r=100)"),
        QStringLiteral("[158,128]  M= 11890.82"), QStringLiteral("[159,128]  M= 9.5"),
        QStringLiteral("AVAWAy Tj"), QStringLiteral("AVAWAT Tj"), QStringLiteral("AVA"),
        QStringLiteral("Bild \u4E2D\u6587 ok"), QStringLiteral("Bild ok"), QString(),
        QStringLiteral("fi fl 7/"),
    };
    for (const QString& text : texts) {
        shown.show(text);
        EXPECT_EQ(onScreen(shown.field), shown.field.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << text.toStdString();
    }
    // A new radius repaints the number, not the words before it.
    shown.show(QStringLiteral(" (Low-pass filter r=30)"));
    shown.show(QStringLiteral(" (Low-pass filter r=31)"));
    EXPECT_GT(shown.painted.boundingRect().left(), shown.field.width() / 8);
    EXPECT_FALSE(shown.painted.isEmpty());
}
