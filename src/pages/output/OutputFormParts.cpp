/*
 * Applies sizes, frame styles, style sheets and texts to widgets of the output forms that the
 * caller has already created. The style functions set properties on one widget at a time and leave
 * its place in a layout to the caller, while the retranslate functions look texts up under the
 * form's context. No state is kept between calls, so texts can be set again after a language
 * change.
 */
#include "pages/output/OutputFormParts.h"

#include "pages/output/OutputFormSheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace outputform {

namespace {
constexpr int Unlimited = QWIDGETSIZE_MAX;

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}
} // namespace

// Equal minimum and maximum heights pin the bar at 36, while its width can stretch with the page.
void styleButtonBar(QFrame *bar)
{
    bar->setMinimumSize(QSize(0, 36));
    bar->setMaximumSize(QSize(Unlimited, 36));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
}

void styleEqFrame(QFrame *frame, const QSize &maximum)
{
    frame->setMinimumSize(QSize(1400, 275));
    frame->setMaximumSize(maximum);
    setSheet(frame, eqFrameSheet);
}

void styleSwitch(QToolButton *button, int width, const char *sheet)
{
    setFixed(button, width, 30);
    setSheet(button, sheet);
}

// The width is fixed at 40, but the height may shrink below 20.
void styleCutCaption(QLabel *caption)
{
    caption->setMinimumSize(QSize(40, 0));
    caption->setMaximumSize(QSize(40, 20));
}

void styleCutSlider(MSlider *slider, bool setsValue)
{
    setFixed(slider, 225, 20);
    // Lets the slider take the focus from the mouse wheel as well as from Tab or a click.
    slider->setFocusPolicy(Qt::WheelFocus);
    setSheet(slider, cutSliderSheet);
    slider->setMinimum(0);
    slider->setMaximum(1000);
    // Comes after the range, so the value is set against the final limits of 0 to 1000.
    if (setsValue)
        slider->setValue(0);
    slider->setOrientation(Qt::Horizontal);
}

void styleBandCaption(QLabel *caption)
{
    setFixed(caption, 55, 20);
}

void retranslateHeader(QWidget *page, QLabel *title, QToolButton *copy, QToolButton *phase,
                       QToolButton *toL, QToolButton *toR, const char *context,
                       const char *titleText)
{
    page->setWindowTitle(text(context, "Form"));
    title->setText(text(context, titleText));
    copy->setText(text(context, "复制"));
    phase->setText(text(context, "正相"));
    toL->setText(text(context, "L"));
    toR->setText(text(context, "R"));
}

// Every pointer in w must be set. Both cut value labels get the fixed text 100Hz whatever the
// sliders hold, so a call after loading replaces the frequencies shown.
void retranslateEqHeader(const EqHeaderTexts &w, const char *context)
{
    w.heading->setText(text(context, "均衡器"));
    w.eqSwitch->setText(text(context, "开"));
    w.hpfCaption->setText(text(context, "高通："));
    w.hpfValue->setText(text(context, "100Hz"));
    formbuild::fillCutTypes(w.hpfType, context);
    w.lpfCaption->setText(text(context, "低通："));
    w.lpfValue->setText(text(context, "100Hz"));
    formbuild::fillCutTypes(w.lpfType, context);
    w.gain->setText(text(context, "增益(dB)："));
    w.freq->setText(text(context, "频率(Hz)："));
    w.q->setText(text(context, "Q值："));
}

} // namespace outputform
