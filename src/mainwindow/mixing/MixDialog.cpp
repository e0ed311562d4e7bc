/*
 * Lays out two integer sliders with their value labels and passes slider moves and the closing of
 * the dialog to optional callbacks. The sliders hold the only state: weights and showValues both
 * compute from their positions, so the labels have to be refreshed after each change.
 */
#include "mainwindow/mixing/MixDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Slider positions are whole numbers from 0 to this count, so position 37 stands for the weight
// 0.37.
constexpr int Steps = 100;

} // namespace

MixDialog::MixDialog(QWidget* parent, Handlers handlers) : QDialog(parent), handlers_(std::move(handlers))
{
    setWindowTitle(QStringLiteral("Mix Magnitudes and Phases"));
    auto* grid = new QGridLayout;
    const QString captions[] = {QStringLiteral("Magnitude weight m"), QStringLiteral("Phase weight p")};
    for (int k = 0; k < 2; ++k) {
        sliders_[k] = new QSlider(Qt::Horizontal, this);
        sliders_[k]->setRange(0, Steps);
        sliders_[k]->setMinimumWidth(200);
        values_[k] = new QLabel(this);
        values_[k]->setMinimumWidth(32);
        grid->addWidget(new QLabel(captions[k], this), k, 0);
        grid->addWidget(sliders_[k], k, 1);
        grid->addWidget(values_[k], k, 2);
        // Either slider reports both weights, so the receiver needs no memory of the other one.
        connect(sliders_[k], &QSlider::valueChanged, this, [this] {
            showValues();
            if (handlers_.moved) handlers_.moved(weights());
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] {
        if (handlers_.kept) handlers_.kept();
    });
    // Listening to the dialog's own signal also covers Esc and the window's close button, which
    // reject the dialog without a click on Cancel.
    connect(this, &QDialog::rejected, this, [this] {
        if (handlers_.cancelled) handlers_.cancelled();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    showValues();
}

MixWeights MixDialog::weights() const
{
    return {sliders_[0]->value() / double(Steps), sliders_[1]->value() / double(Steps)};
}

void MixDialog::resetSliders()
{
    for (QSlider* slider : sliders_) {
        // With its signals blocked the slider cannot reach the valueChanged lambda, so moved is
        // not called and the labels need the explicit showValues below.
        const QSignalBlocker quiet(slider);
        slider->setValue(0);
    }
    showValues();
}

void MixDialog::showValues()
{
    for (int k = 0; k < 2; ++k) values_[k]->setText(QString::number(sliders_[k]->value() / double(Steps), 'f', 2));
}
