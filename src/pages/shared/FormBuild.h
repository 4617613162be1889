#pragma once

#include "pages/shared/FormSheets.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <cstddef>
#include <type_traits>

// Creation steps shared by the hand-written forms. An entry of a form's name
// table holds the form's member pointer (ptr) and the object name (name).
namespace formbuild {

// A name-table entry: a form member of class Ui together with its object name.
template <class Ui, class T>
struct Member
{
    T *Ui::*ptr = nullptr;
    QString name;
};

// The member of that name with its name as object name, spelled once.
#define FORM_MEMBER(Ui, name)                                                               \
    ::formbuild::Member<Ui, std::remove_pointer_t<decltype(Ui::name)>>                      \
    {                                                                                       \
        &Ui::name, QStringLiteral(#name)                                                    \
    }

template <class Ui, class Entry>
auto makeWidget(Ui &ui, const Entry &member, QWidget *parent)
{
    using T = std::remove_pointer_t<std::decay_t<decltype(ui.*member.ptr)>>;
    T *widget = new T(parent);
    widget->setObjectName(member.name);
    ui.*member.ptr = widget;
    return widget;
}

// host: the widget the layout is installed on; none for a nested layout.
// A spacing of 0 or more is set before the name, as the designer does.
template <class Ui, class Entry>
auto makeLayout(Ui &ui, const Entry &member, QWidget *host = nullptr, int spacing = -1)
{
    using T = std::remove_pointer_t<std::decay_t<decltype(ui.*member.ptr)>>;
    T *layout = host ? new T(host) : new T();
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(member.name);
    ui.*member.ptr = layout;
    return layout;
}

// A spacer grows along its direction and keeps its hint across it.
template <class Ui>
QSpacerItem *makeSpacer(Ui &ui, QSpacerItem *Ui::*member, Qt::Orientation direction, int width,
                        int height)
{
    const bool vertical = direction == Qt::Vertical;
    auto *spacer = new QSpacerItem(width, height,
                                   vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                                   vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    ui.*member = spacer;
    return spacer;
}

// An invalid size leaves that limit unset.
inline void setSizes(QWidget *widget, const QSize &minimum, const QSize &maximum)
{
    if (minimum.isValid())
        widget->setMinimumSize(minimum);
    if (maximum.isValid())
        widget->setMaximumSize(maximum);
}

inline void setFixed(QWidget *widget, int width, int height)
{
    setSizes(widget, QSize(width, height), QSize(width, height));
}


template <class Ui>
using SpacerMember = QSpacerItem *Ui::*;

using formsheet::Sheet;

constexpr int Unlimited = QWIDGETSIZE_MAX;

void setSheet(QWidget *widget, Sheet sheet);
// A sheet text kept as the form has always had it (UTF-8).
void setSheet(QWidget *widget, const char *sheet);

// One of the shared sheets, or a form's own text (UTF-8).
struct SheetText
{
    SheetText(Sheet shared = Sheet::None) : sheet(shared) {}
    SheetText(const char *own) : text(own) {}
    Sheet sheet = Sheet::None;
    const char *text = nullptr;
};
void setSheet(QWidget *widget, const SheetText &sheet);
// Bold heading font; withFamily adds the forms' heading family.
QFont boldFont(int pointSize, bool withFamily);
// Bold font of that family; an empty family keeps the application's.
QFont boldFont(int pointSize, const QString &family);
// One of the three black rules left and right of a page title.
void styleTitleLine(QFrame *line, const QString &sheet);
void styleTitle(QLabel *title, const QString &sheet);
// The bar under the title: 36 px high, a raised panel.
void styleBar(QFrame *bar);
void styleHeading(QLabel *label, const QSize &minimum, const QSize &maximum,
                  const SheetText &sheet = Sheet::Heading);
// The equaliser heading beside its switch; a maximum width below the
// minimum is how most forms have it.
void styleEqHeading(QLabel *heading, const QSize &maximum = QSize(40, 30));
// adjusted: direction and policies set, as on the low cut; emptySheet: an empty sheet of its own.
void styleCutType(MComboBox *box, bool adjusted, bool emptySheet = false);
void styleBandFrame(QFrame *frame, const QSize &size, const QString &sheet);
void styleGainEdit(QLineEdit *edit, int width);
void styleFreqEdit(QLineEdit *edit, int width);
// The Q box of a band: an invalid size is not set; emptySheet sets an empty sheet.
void styleQBox(MDoubleSpinBox *box, const QSize &sizeIncrement, const QSize &baseSize,
               bool emptySheet);
// Focus, sheet and range of a vertical band gain slider; sizes stay the caller's.
void styleBandSlider(MSlider *slider, const QString &sheet);
// The seven cut-filter types, index = type code, looked up in context.
extern const char *const cutTypeNames[7];
QStringList cutTypeItems(const char *context);
void fillCutTypes(MComboBox *box, const char *context);

// The value rows, band columns and title lines below are the building
// blocks of the detail page forms (stereo, digital, return), built from
// their own tables.

template <class Ui>
QToolButton *makeButton(Ui &ui, const Member<Ui, QToolButton> &member, QWidget *parent, int width,
                        int height, const SheetText &sheet)
{
    QToolButton *button = makeWidget(ui, member, parent);
    setFixed(button, width, height);
    setSheet(button, sheet);
    return button;
}

template <class Ui>
struct TextButton
{
    Member<Ui, QToolButton> button;
    const char *text;
};

// Sizes and sheets shared by the value rows of one kind. An invalid QSize
// leaves that size unset.
struct RowLook
{
    int outerSpacing;
    QSize captionMin, captionMax;
    QSize valueMin, valueMax;
    bool valueCentred;
    QSize sliderMin, sliderMax;
    SheetText labelSheet, sliderSheet;
    bool sliderWheelFocus;
    bool cutTypeEmptySheet = false; // the cut-type box gets an empty sheet of its own
};

// -1 keeps the slider's default.
struct SliderRange
{
    int maximum;
    int value;
    int singleStep;
    int pageStep;
    bool setsMinimum = false; // the minimum 0 is set before the maximum
};

constexpr SliderRange upTo(int maximum, int value = -1) { return {maximum, value, -1, -1}; }
constexpr SliderRange zeroTo(int maximum, int value = -1) { return {maximum, value, -1, -1, true}; }
// Attack sliders: the arrow keys leave them, Page Up and Down move by one.
constexpr SliderRange attackUpTo(int maximum) { return {maximum, -1, 0, 1}; }

// Caption, value text and horizontal slider in an outer column, with the
// cut-filter type or the pre/post switch as third widget of the row.
template <class Ui>
struct SliderLine
{
    Member<Ui, QVBoxLayout> outer;
    Member<Ui, QHBoxLayout> inner;
    Member<Ui, QLabel> caption;
    const char *captionText;
    Member<Ui, QLabel> value;
    const char *valueText;
    Member<Ui, MSlider> slider;
    SliderRange range;
    const RowLook *look;
    Member<Ui, MComboBox> cutType = {};
    bool cutTypeAdjusted = false; // direction and policies set, as on the low cut
    Member<Ui, QToolButton> prePost = {};
    const char *prePostText = nullptr;
    QMargins outerMargins = QMargins(-2, -2, -2, -2); // -2: unset; -1: the style's
    QSizePolicy::Policy sliderPolicy[2] = {QSizePolicy::Fixed, QSizePolicy::Fixed};
    bool setsSliderPolicy = false;
};

// Builds the row and adds it to into, when given; returns its outer column.
template <class Ui>
QVBoxLayout *addSliderLine(Ui &ui, const SliderLine<Ui> &row, QWidget *panel, QBoxLayout *into)
{
    const RowLook &look = *row.look;
    QVBoxLayout *outer = makeLayout(ui, row.outer);
    outer->setSpacing(look.outerSpacing);
    if (row.outerMargins.left() != -2)
        outer->setContentsMargins(row.outerMargins);
    QHBoxLayout *inner = makeLayout(ui, row.inner);
    inner->setSpacing(0);

    if (row.caption.ptr) {
        QLabel *caption = makeWidget(ui, row.caption, panel);
        setSizes(caption, look.captionMin, look.captionMax);
        setSheet(caption, look.labelSheet);
        inner->addWidget(caption);
    }
    QLabel *value = makeWidget(ui, row.value, panel);
    setSizes(value, look.valueMin, look.valueMax);
    setSheet(value, look.labelSheet);
    if (look.valueCentred)
        value->setAlignment(Qt::AlignCenter);
    inner->addWidget(value);
    if (row.cutType.ptr) {
        MComboBox *box = makeWidget(ui, row.cutType, panel);
        styleCutType(box, row.cutTypeAdjusted, look.cutTypeEmptySheet);
        inner->addWidget(box);
    }
    if (row.prePost.ptr)
        inner->addWidget(makeButton(ui, row.prePost, panel, 50, 20, Sheet::GreenButton));
    outer->addLayout(inner);

    MSlider *slider = makeWidget(ui, row.slider, panel);
    if (row.setsSliderPolicy) {
        QSizePolicy policy(row.sliderPolicy[0], row.sliderPolicy[1]);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        slider->setSizePolicy(policy);
    }
    setSizes(slider, look.sliderMin, look.sliderMax);
    if (look.sliderWheelFocus)
        slider->setFocusPolicy(Qt::WheelFocus);
    setSheet(slider, look.sliderSheet);
    if (row.range.setsMinimum)
        slider->setMinimum(0);
    slider->setMaximum(row.range.maximum);
    if (row.range.singleStep >= 0)
        slider->setSingleStep(row.range.singleStep);
    if (row.range.pageStep >= 0)
        slider->setPageStep(row.range.pageStep);
    if (row.range.value >= 0)
        slider->setValue(row.range.value);
    slider->setOrientation(Qt::Horizontal);
    outer->addWidget(slider);

    if (into)
        into->addLayout(outer);
    return outer;
}

template <class Ui>
void retranslateRow(Ui &ui, const SliderLine<Ui> &row, const char *context)
{
    if (row.caption.ptr)
        (ui.*row.caption.ptr)->setText(QCoreApplication::translate(context, row.captionText));
    (ui.*row.value.ptr)->setText(row.valueText ? QCoreApplication::translate(context, row.valueText)
                                               : QString());
    if (row.cutType.ptr)
        fillCutTypes(ui.*row.cutType.ptr, context);
    if (row.prePost.ptr)
        (ui.*row.prePost.ptr)->setText(QCoreApplication::translate(context, row.prePostText));
}

template <class Ui>
struct ShapeButtonRow
{
    Member<Ui, QHBoxLayout> row;
    SpacerMember<Ui> left = nullptr;
    Member<Ui, QToolButton> button;
    SpacerMember<Ui> right = nullptr;
    const char *text = nullptr;
    Sheet sheet = Sheet::None;
};

// One equaliser band column in its frame. The four-band forms (frame
// layout QHBoxLayout): number, shape buttons (bands 1 and 4), gain and
// frequency edits and Q box in column, the vertical gain slider beside them.
// The fifteen-band output forms (QVBoxLayout, no column, no spacer): number,
// gain slider, edits and Q box straight in the frame's layout.
template <class Ui, class FrameLayout = QHBoxLayout>
struct Band
{
    Member<Ui, QFrame> frame;
    Member<Ui, FrameLayout> frameLayout;
    Member<Ui, QVBoxLayout> column;
    Member<Ui, QLabel> number;
    const char *numberText;
    SpacerMember<Ui> topSpacer;
    Member<Ui, QLineEdit> gain;
    Member<Ui, QLineEdit> frequency;
    Member<Ui, MDoubleSpinBox> q;
    Member<Ui, MSlider> slider;
    ShapeButtonRow<Ui> peak = {};
    ShapeButtonRow<Ui> shelf = {};
    bool qEmptySheet = false;
};

// What the forms style differently on a band column; an invalid size is not
// set.
struct BandLook
{
    QSize frameSize;
    QString frameSheet;
    QSize numberMinimum, numberMaximum;
    QString peakSheet;
    QString shelfSheet;
    int editWidth;
    QSize qMinimum, qMaximum;
    QSize qSizeIncrement;
    QSize qBaseSize;
    QSize sliderMinimum, sliderMaximum;
    QString faderSheet;
};

// The four-band forms' column; qHint sets the Q box's size increment and
// base size to 60x20.
BandLook fourBandLook(const QString &frameSheet, const QString &peakSheet, const QString &shelfSheet,
                      const QString &faderSheet, bool qHint);

template <class Ui, class BandRow>
MSlider *makeBandSlider(Ui &ui, const BandRow &band, QWidget *frame, const BandLook &look)
{
    MSlider *slider = makeWidget(ui, band.slider, frame);
    setSizes(slider, look.sliderMinimum, look.sliderMaximum);
    styleBandSlider(slider, look.faderSheet);
    return slider;
}

// Builds one whole band column as a child of panel; the caller places the
// frame. BandRow: a Band, or a form's own band row with the same fields.
template <class Ui, class BandRow>
QFrame *buildBandColumn(Ui &ui, const BandRow &band, QWidget *panel, const BandLook &look)
{
    QFrame *frame = makeWidget(ui, band.frame, panel);
    styleBandFrame(frame, look.frameSize, look.frameSheet);
    auto *frameLayout = makeLayout(ui, band.frameLayout, frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    const bool besideSlider = band.column.ptr != nullptr;
    QBoxLayout *column = frameLayout;
    if (besideSlider)
        column = makeLayout(ui, band.column);

    QLabel *number = makeWidget(ui, band.number, frame);
    setSizes(number, look.numberMinimum, look.numberMaximum);
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    if (!besideSlider)
        column->addWidget(makeBandSlider(ui, band, frame, look));
    if (band.topSpacer)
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
    styleGainEdit(gain, look.editWidth);
    column->addWidget(gain);
    QLineEdit *frequency = makeWidget(ui, band.frequency, frame);
    styleFreqEdit(frequency, look.editWidth);
    column->addWidget(frequency);
    MDoubleSpinBox *q = makeWidget(ui, band.q, frame);
    setSizes(q, look.qMinimum, look.qMaximum);
    styleQBox(q, look.qSizeIncrement, look.qBaseSize, band.qEmptySheet);
    column->addWidget(q);

    if (besideSlider) {
        frameLayout->addLayout(column);
        frameLayout->addWidget(makeBandSlider(ui, band, frame, look));
    }
    return frame;
}

template <class Ui, class FrameLayout>
void retranslateBand(Ui &ui, const Band<Ui, FrameLayout> &band, const char *context)
{
    (ui.*band.number.ptr)->setText(QCoreApplication::translate(context, band.numberText));
    for (const ShapeButtonRow<Ui> *shape : {&band.peak, &band.shelf}) {
        if (shape->button.ptr)
            (ui.*shape->button.ptr)->setText(QCoreApplication::translate(context, shape->text));
    }
    (ui.*band.gain.ptr)->setText(QString());
    (ui.*band.frequency.ptr)->setText(QString());
}

template <class Ui>
void addTitleLines(Ui &ui, const Member<Ui, QFrame> (&lines)[3], QWidget *page,
                   QVBoxLayout *column, const QString &sheet)
{
    for (const Member<Ui, QFrame> &member : lines) {
        QFrame *line = makeWidget(ui, member, page);
        styleTitleLine(line, sheet);
        column->addWidget(line);
    }
}

} // namespace formbuild
