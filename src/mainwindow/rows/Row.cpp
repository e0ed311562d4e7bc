#include "mainwindow/rows/Row.h"

#include "engine/NumericRules.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/zoom/LabLayout.h"
#include "platform/PanelWidget.h"
#include "platform/RepaintBatch.h"

OverlayCircle& Row::filterCircle() const
{
    return views[Spectrum]->circle;
}

OverlayLine& Row::profileMarker() const
{
    return views[Spectrum]->line;
}

void Row::buildPanels(QWidget* page, const QFont& captionFont)
{
    const char* const captions[] = {"Original Image", "Fourier Transform", "Reconstruction"};
    for (int place = Source; place <= Reconstruction; ++place) {
        auto* frame = new CaptionFrame(QString::fromLatin1(captions[place]), page);
        frame->setFont(captionFont);
        frame->setColours(0xFFC0C0, 0);
        frames[place] = frame;
        surfaces[place].setBackColor(place == Source ? 0 : 0x400000);
        views[place] = new PanelWidget(surfaces[place], true, frame);
        views[place]->move(lablayout::PanelPlace);
    }
    placePanels(lablayout::DesignSide);
    OverlayCircle& circle = filterCircle();
    circle.outline = Qt::red;
    circle.fill = Qt::black;
    profileMarker().colour = Qt::white;
}

void Row::placePanels(int side)
{
    for (int place = Source; place <= Reconstruction; ++place) {
        frames[place]->setGeometry(QRect(lablayout::framePlace(side, number - 1, place), lablayout::frameSize(side)));
        views[place]->setZoom(double(side) / lablayout::DesignSide);
    }
}

void Row::bindEngine(MessageLabel* messages, MessageLabel* quality)
{
    engine.SetMessageLabel(messages);
    engine.SetQualityLabel(quality);
    engine.SetCanvas(&surfaces[Source], &surfaces[Spectrum], &surfaces[Reconstruction], number);
    engine.SetDimensionFFT(256);
}

// The right button belongs to the panel menu; a move counts only with the
// left button held, and paints the spectrum, the reconstruction and the
// status line at once.
void Row::connectSpectrumTool()
{
    PanelWidget* spectrum = views[Spectrum];
    QObject::connect(spectrum, &PanelWidget::pressed, spectrum,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button == Qt::RightButton || !spectrumTool_) return;
                         if (toolPressed) toolPressed(Spectrum);
                         spectrumTool_->press(pixel);
                     });
    QObject::connect(spectrum, &PanelWidget::moved, spectrum,
                     [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pixel) {
                         if (!(buttons & Qt::LeftButton) || !spectrumTool_) return;
                         const RepaintBatch batch;
                         spectrumTool_->move(pixel);
                     });
    QObject::connect(spectrum, &PanelWidget::released, spectrum,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button == Qt::RightButton || !spectrumTool_) return;
                         spectrumTool_->release(pixel);
                         if (toolReleased && spectrumTool_->gestureComplete()) toolReleased(Spectrum);
                     });
}

// A press or a move counts with the left button alone; a release with any
// button but the right one, which belongs to the panel menu.
void Row::connectSourceTool()
{
    PanelWidget* source = views[Source];
    QObject::connect(source, &PanelWidget::pressed, source,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button != Qt::LeftButton || !sourceTool_) return;
                         if (toolPressed) toolPressed(Source);
                         sourceTool_->press(pixel);
                     });
    QObject::connect(source, &PanelWidget::moved, source,
                     [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pixel) {
                         if (buttons == Qt::LeftButton && sourceTool_) sourceTool_->move(pixel);
                     });
    QObject::connect(source, &PanelWidget::released, source,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button == Qt::RightButton || !sourceTool_) return;
                         sourceTool_->release(pixel);
                         if (toolReleased && sourceTool_->gestureComplete()) toolReleased(Source);
                     });
}

void Row::installSpectrumTool(std::unique_ptr<PanelTool> tool)
{
    spectrumTool_ = std::move(tool);
    views[Spectrum]->setCursor(spectrumTool_ ? spectrumTool_->cursor() : QCursor(Qt::ArrowCursor));
}

void Row::clearTags()
{
    for (PictureSurface& surface : surfaces) surface.tag.clear();
}

void Row::setFilterRadius(float r)
{
    engine.SetFilterRad(placeFilterCircle(r) / 2);
}

float Row::placeFilterCircle(float r)
{
    float width = r + r;
    if (numeric::toInteger(width) % 2 == 0) width += 1;
    const float left = 255.0f / 2 - r;
    views[Spectrum]->moveCircle(QRectF(left, left, width, width));
    return width;
}
