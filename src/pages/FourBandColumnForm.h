#pragma once

#include "pages/FormBuild.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// One framed band column of the four-band equaliser forms (input and
// effects pages): band number, shape buttons on bands 1 and 4, gain edit,
// frequency edit and Q box, then the vertical gain fader beside them.
namespace formbuild {

// What the forms style differently; an invalid size is not set.
struct FourBandLook
{
    QString frameSheet;
    QString peakSheet;
    QString shelfSheet;
    QString faderSheet;
    QSize qSizeIncrement;
    QSize qBaseSize;
};

// Band: a form's band-table row (frame, frameLayout, column, number,
// topSpacer, peak and shelf rows, gain, frequency, q, qEmptySheet, slider).
template <class Ui, class Band>
QFrame *buildFourBandColumn(Ui &ui, const Band &band, QWidget *panel, const FourBandLook &look)
{
    QFrame *frame = makeWidget(ui, band.frame, panel);
    setFixed(frame, 98, 250);
    frame->setStyleSheet(look.frameSheet);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    QHBoxLayout *frameLayout = makeLayout(ui, band.frameLayout, frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    QVBoxLayout *column = makeLayout(ui, band.column);

    QLabel *number = makeWidget(ui, band.number, frame);
    setFixed(number, 30, 30);
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    column->addItem(makeSpacer(ui, band.topSpacer, Qt::Vertical, 50, 13));

    const struct {
        const std::remove_reference_t<decltype(band.peak)> *row;
        const QString *sheet;
    } shapes[] = {{&band.peak, &look.peakSheet}, {&band.shelf, &look.shelfSheet}};
    for (const auto &shape : shapes) {
        if (!shape.row->button.ptr)
            continue;
        QHBoxLayout *row = makeLayout(ui, shape.row->row);
        row->addItem(makeSpacer(ui, shape.row->left, Qt::Horizontal, 18, 20));
        QToolButton *button = makeWidget(ui, shape.row->button, frame);
        setFixed(button, 30, 30);
        button->setStyleSheet(*shape.sheet);
        row->addWidget(button);
        row->addItem(makeSpacer(ui, shape.row->right, Qt::Horizontal, 18, 20));
        column->addLayout(row);
    }

    QLineEdit *gain = makeWidget(ui, band.gain, frame);
    setFixed(gain, 60, 20);
    gain->setMaxLength(5);
    gain->setAlignment(Qt::AlignCenter);
    column->addWidget(gain);

    QLineEdit *frequency = makeWidget(ui, band.frequency, frame);
    setFixed(frequency, 60, 20);
    frequency->setAlignment(Qt::AlignCenter);
    column->addWidget(frequency);

    MDoubleSpinBox *q = makeWidget(ui, band.q, frame);
    if (look.qSizeIncrement.isValid())
        q->setSizeIncrement(look.qSizeIncrement);
    if (look.qBaseSize.isValid())
        q->setBaseSize(look.qBaseSize);
    q->setFocusPolicy(Qt::StrongFocus);
    if (band.qEmptySheet)
        q->setStyleSheet(QString());
    q->setDecimals(1);
    q->setMinimum(0.3);
    q->setMaximum(15.0);
    q->setSingleStep(0.1);
    column->addWidget(q);
    frameLayout->addLayout(column);

    MSlider *slider = makeWidget(ui, band.slider, frame);
    setSizes(slider, QSize(0, 200), QSize(20, 200));
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setStyleSheet(look.faderSheet);
    slider->setMinimum(0);
    slider->setMaximum(240);
    slider->setValue(50);
    slider->setOrientation(Qt::Vertical);
    frameLayout->addWidget(slider);
    return frame;
}

} // namespace formbuild
