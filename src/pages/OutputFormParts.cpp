/*
 * Gives the widgets of the output forms their sizes, fonts, frames and style sheets, and fills in
 * their translated texts. The style functions change properties of a widget the caller already
 * has; newSpacer is the one that allocates. The retranslate functions look up their texts under
 * the context the caller names, so several forms can share them. They can run again at any time,
 * because texts are overwritten and the cut-filter lists are emptied before being refilled.
 */
#include "pages/OutputFormParts.h"

#include "pages/OutputFormSheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace outputform {

namespace {
// Qt's own default maximum, so a dimension set to it has no upper limit.
constexpr int Unlimited = QWIDGETSIZE_MAX;

// Without a matching translation, Qt returns the source text itself, so the form still shows its
// built-in captions.
QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// Clearing first keeps a repeated call from doubling the entries. It also loses the selection: the
// box drops to no entry and then takes entry 0, so the caller has to choose the channel's type
// again.
void fillCutTypes(MComboBox *box, const char *context)
{
    box->clear();
    QStringList items;
    for (const char *name : cutTypeNames)
        items << text(context, name);
    box->insertItems(0, items);
}
} // namespace

// A name's position is the index the combo box reports for it, for example 2 for Bessel-12dB, so
// reordering the names changes what a choice means.
const char *const cutTypeNames[7] = {
    "Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB",
};

// The spacer stretches along the given direction and keeps to its size hint across it. It belongs
// to the caller until a layout takes it over.
QSpacerItem *newSpacer(Qt::Orientation direction, int width, int height)
{
    const bool vertical = direction == Qt::Vertical;
    return new QSpacerItem(width, height, vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                           vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
}

void setSheet(QWidget *widget, const char *sheet)
{
    widget->setStyleSheet(QString::fromUtf8(sheet));
}

// Without the family the font keeps the application's default one; size and weight are set either
// way.
QFont boldFont(int pointSize, bool withFamily)
{
    QFont font;
    if (withFamily)
        font.setFamily(QStringLiteral("方正兰亭黑简体"));
    font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

// Equal minimum and maximum leave a layout no room to resize the widget.
void setFixed(QWidget *widget, int width, int height)
{
    widget->setMinimumSize(QSize(width, height));
    widget->setMaximumSize(QSize(width, height));
}

void styleTitleLine(QFrame *line)
{
    line->setMinimumSize(QSize(0, 3));
    line->setMaximumSize(QSize(Unlimited, 3));
    setSheet(line, lineSheet);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFrameShape(QFrame::HLine);
}

void styleTitle(QLabel *title)
{
    setFixed(title, 150, 30);
    title->setFont(boldFont(12, true));
    setSheet(title, groupTitleSheet);
    title->setAlignment(Qt::AlignCenter);
}

// The height is pinned at 36 while the width follows the layout.
void styleButtonBar(QFrame *bar)
{
    bar->setMinimumSize(QSize(0, 36));
    bar->setMaximumSize(QSize(Unlimited, 36));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
}

void styleScrollArea(QScrollArea *area)
{
    area->setMinimumSize(QSize(0, 295));
    area->setMaximumSize(QSize(Unlimited, 295));
    setSheet(area, scrollAreaSheet);
    // The area now sizes its content widget itself, down to that widget's minimum, so the geometry
    // given to styleScrollContents is only a starting value.
    area->setWidgetResizable(true);
}

void styleScrollContents(QWidget *content, const QRect &geometry)
{
    content->setGeometry(geometry);
    // 275 of the area's 295 pixels, which leaves 20 for its frame and horizontal scroll bar.
    content->setMinimumSize(QSize(0, 275));
    content->setMaximumSize(QSize(Unlimited, Unlimited));
    setSheet(content, scrollContentsSheet);
}

void styleEqFrame(QFrame *frame, const QSize &maximum)
{
    frame->setMinimumSize(QSize(1400, 275));
    frame->setMaximumSize(maximum);
    setSheet(frame, eqFrameSheet);
}

void styleEqHeading(QLabel *heading)
{
    // The maximum width below the minimum width is how the form has always
    // had it; the minimum wins.
    heading->setMinimumSize(QSize(80, 30));
    heading->setMaximumSize(QSize(40, 30));
    heading->setFont(boldFont(11, false));
    heading->setAlignment(Qt::AlignCenter);
}

void styleSwitch(QToolButton *button, int width, const char *sheet)
{
    setFixed(button, width, 30);
    setSheet(button, sheet);
}

void styleCutCaption(QLabel *caption)
{
    caption->setMinimumSize(QSize(40, 0));
    caption->setMaximumSize(QSize(40, 20));
}

// The adjusted variant adds layout direction, insert policy and size policy; the fixed 110 by 20
// size holds in both.
void styleCutType(MComboBox *box, bool adjusted)
{
    setFixed(box, 110, 20);
    QFont font;
    font.setPointSize(10);
    box->setFont(font);
    // Tab and click give focus but the wheel does not, unlike the cut sliders' WheelFocus.
    box->setFocusPolicy(Qt::StrongFocus);
    if (adjusted)
        box->setLayoutDirection(Qt::LeftToRight);
    box->setStyleSheet(QString());
    if (adjusted) {
        box->setInsertPolicy(QComboBox::InsertAtCurrent);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
}

void styleCutSlider(MSlider *slider, bool setsValue)
{
    setFixed(slider, 225, 20);
    slider->setFocusPolicy(Qt::WheelFocus);
    setSheet(slider, cutSliderSheet);
    // The range comes before the value, since setValue clamps to the current range.
    slider->setMinimum(0);
    slider->setMaximum(1000);
    if (setsValue)
        slider->setValue(0);
    slider->setOrientation(Qt::Horizontal);
}

void styleBandCaption(QLabel *caption)
{
    setFixed(caption, 55, 20);
}

// Pass titleText untranslated. A title that a page has set itself is overwritten here and must be
// set again.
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

void retranslateEqHeader(const EqHeaderTexts &w, const char *context)
{
    w.heading->setText(text(context, "均衡器"));
    w.eqSwitch->setText(text(context, "开"));
    w.hpfCaption->setText(text(context, "高通："));
    // Only a starting text, shown until the page writes a real frequency.
    w.hpfValue->setText(text(context, "100Hz"));
    fillCutTypes(w.hpfType, context);
    w.lpfCaption->setText(text(context, "低通："));
    w.lpfValue->setText(text(context, "100Hz"));
    fillCutTypes(w.lpfType, context);
    w.gain->setText(text(context, "增益(dB)："));
    w.freq->setText(text(context, "频率(Hz)："));
    w.q->setText(text(context, "Q值："));
}

} // namespace outputform
