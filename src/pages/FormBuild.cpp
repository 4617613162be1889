/*
 * Gives the hand-written forms their common fonts, sizes, ranges and list items. The functions
 * keep no state and change only the widget passed in, so a form can call them in any order once
 * the widget exists and, for setSheet, has its name.
 */
#include "pages/FormBuild.h"

#include <QFont>

namespace formbuild {

namespace {
// Item index = cut-filter type code. Looked up in each form's context,
// where the catalogues hold no entries for them.
const char *const CutTypeNames[7] = {
    "Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
    "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB",
};
}

// The sheet is built from the object name, so the name must be set first, as makeWidget does.
void setSheet(QWidget *widget, Sheet sheet)
{
    if (sheet != Sheet::None)
        widget->setStyleSheet(formsheet::styleSheet(sheet, widget->objectName()));
}

QFont boldFont(int pointSize, bool withFamily)
{
    QFont font;
    if (withFamily)
        font.setFamily(QStringLiteral("方正兰亭黑简体"));
    font.setPointSize(pointSize);
    font.setBold(true);
    // 75 is QFont::Bold on Qt 5's weight scale, the same weight setBold has just chosen.
    font.setWeight(75);
    return font;
}

void styleTitleLine(QFrame *line, const QString &sheet)
{
    // Only the height is pinned; the width may run from 0 upwards, so the line fills its layout.
    setSizes(line, QSize(0, 3), QSize(Unlimited, 3));
    line->setStyleSheet(sheet);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
}

void styleTitle(QLabel *title, const QString &sheet)
{
    setFixed(title, 150, 30);
    title->setFont(boldFont(12, true));
    title->setStyleSheet(sheet);
    title->setAlignment(Qt::AlignCenter);
}

void styleHeading(QLabel *label, const QSize &minimum, const QSize &maximum)
{
    setSizes(label, minimum, maximum);
    label->setFont(boldFont(11, true));
    label->setStyleSheet(formsheet::styleSheet(Sheet::Heading));
    label->setAlignment(Qt::AlignCenter);
}

void styleCutType(MComboBox *box, bool adjusted)
{
    setFixed(box, 110, 20);
    QFont font;
    font.setPointSize(10);
    box->setFont(font);
    box->setFocusPolicy(Qt::StrongFocus);
    if (adjusted) {
        box->setLayoutDirection(Qt::LeftToRight);
        box->setInsertPolicy(QComboBox::InsertAtCurrent);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
}

void styleBandFrame(QFrame *frame, const QString &sheet)
{
    setFixed(frame, 98, 250);
    frame->setStyleSheet(sheet);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

void styleGainEdit(QLineEdit *edit)
{
    setFixed(edit, 60, 20);
    edit->setMaxLength(5);
    edit->setAlignment(Qt::AlignCenter);
}

void styleFreqEdit(QLineEdit *edit)
{
    setFixed(edit, 60, 20);
    edit->setAlignment(Qt::AlignCenter);
}

void styleQBox(MDoubleSpinBox *box, bool withSizeHints)
{
    if (withSizeHints) {
        box->setSizeIncrement(QSize(60, 20));
        box->setBaseSize(QSize(60, 20));
    }
    // StrongFocus takes focus by Tab or click but not by the wheel, unlike the band sliders'
    // WheelFocus.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setDecimals(1);
    // A new spin box holds 0.0, so this also lifts its value to 0.3. Up to 15.0 in steps of 0.1
    // that makes 148 settings.
    box->setMinimum(0.3);
    box->setMaximum(15.0);
    box->setSingleStep(0.1);
}

void styleBandSlider(MSlider *slider, const QString &sheet)
{
    setSizes(slider, QSize(0, 200), QSize(20, 200));
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setStyleSheet(sheet);
    slider->setMinimum(0);
    slider->setMaximum(240);
    slider->setValue(50);
    slider->setOrientation(Qt::Vertical);
}

QStringList cutTypeItems(const char *context)
{
    // The order must stay that of CutTypeNames, since the item index is the type code: item 3 is
    // Lnkwtz-12dB. translate returns the source text when the catalogue has no entry.
    QStringList items;
    for (const char *name : CutTypeNames)
        items << QCoreApplication::translate(context, name);
    return items;
}

void fillCutTypes(MComboBox *box, const char *context)
{
    // Without clearing, a second call would leave 14 items. Refilling an emptied box also puts the
    // current index at 0, so the caller has to restore the selection.
    box->clear();
    box->insertItems(0, cutTypeItems(context));
}

} // namespace formbuild
