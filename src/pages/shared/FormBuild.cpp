/*
 * Gives widgets that already exist their sizes, fonts, style sheets and ranges, and supplies the
 * cut-filter names. Optional settings share one convention: an invalid QSize, Sheet::None or an
 * empty font family leaves the widget or font as it was. The setSheet and boldFont overloads
 * funnel into one another, so a caller can pass either a shared look or its own.
 */
#include "pages/shared/FormBuild.h"

#include <QFont>

namespace formbuild {

// Item index = cut-filter type code. Looked up in each form's context.
const char *const cutTypeNames[7] = {
    "Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
    "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB",
};

// The sheet is built with the widget's object name, so the name has to be set before this call.
void setSheet(QWidget *widget, Sheet sheet)
{
    if (sheet != Sheet::None)
        widget->setStyleSheet(formsheet::styleSheet(sheet, widget->objectName()));
}

// Replaces the widget's sheet even when the text is empty, whereas Sheet::None leaves it in place.
void setSheet(QWidget *widget, const char *sheet)
{
    widget->setStyleSheet(QString::fromUtf8(sheet));
}

void setSheet(QWidget *widget, const SheetText &sheet)
{
    // A form's own text wins over the shared sheet; with neither given, the Sheet overload does
    // nothing.
    if (sheet.text)
        setSheet(widget, sheet.text);
    else
        setSheet(widget, sheet.sheet);
}

QFont boldFont(int pointSize, bool withFamily)
{
    return boldFont(pointSize, withFamily ? QStringLiteral("方正兰亭黑简体") : QString());
}

QFont boldFont(int pointSize, const QString &family)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

void styleTitleLine(QFrame *line, const QString &sheet)
{
    // The height is pinned at 3 px while the width may run from 0 to unlimited, so the layout
    // decides the length.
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

void styleBar(QFrame *bar)
{
    setSizes(bar, QSize(0, 36), QSize(Unlimited, 36));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
}

void styleHeading(QLabel *label, const QSize &minimum, const QSize &maximum, const SheetText &sheet)
{
    setSizes(label, minimum, maximum);
    label->setFont(boldFont(11, true));
    setSheet(label, sheet);
    label->setAlignment(Qt::AlignCenter);
}

void styleEqHeading(QLabel *heading, const QSize &maximum)
{
    // Where the maximum width is below the minimum width, the minimum wins.
    heading->setMinimumSize(QSize(80, 30));
    heading->setMaximumSize(maximum);
    heading->setFont(boldFont(11, false));
    heading->setAlignment(Qt::AlignCenter);
}

void styleCutType(MComboBox *box, bool adjusted, bool emptySheet)
{
    setFixed(box, 110, 20);
    QFont font;
    font.setPointSize(10);
    box->setFont(font);
    box->setFocusPolicy(Qt::StrongFocus);
    if (emptySheet)
        box->setStyleSheet(QString());
    if (adjusted) {
        box->setLayoutDirection(Qt::LeftToRight);
        box->setInsertPolicy(QComboBox::InsertAtCurrent);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
}

void styleBandFrame(QFrame *frame, const QSize &size, const QString &sheet)
{
    setSizes(frame, size, size);
    frame->setStyleSheet(sheet);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

BandLook fourBandLook(const QString &frameSheet, const QString &peakSheet, const QString &shelfSheet,
                      const QString &faderSheet, bool qHint)
{
    // An invalid size makes styleQBox skip both the increment and the base size.
    const QSize qSize = qHint ? QSize(60, 20) : QSize();
    // Filled by position, so the order must follow BandLook's fields: the two empty sizes after 60
    // are the Q box's minimum and maximum, left unset.
    return {QSize(98, 250), frameSheet, QSize(30, 30), QSize(30, 30), peakSheet, shelfSheet, 60,
            QSize(), QSize(), qSize, qSize, QSize(0, 200), QSize(20, 200), faderSheet};
}

void styleGainEdit(QLineEdit *edit, int width)
{
    setFixed(edit, width, 20);
    edit->setMaxLength(5);
    edit->setAlignment(Qt::AlignCenter);
}

void styleFreqEdit(QLineEdit *edit, int width)
{
    setFixed(edit, width, 20);
    edit->setAlignment(Qt::AlignCenter);
}

void styleQBox(MDoubleSpinBox *box, const QSize &sizeIncrement, const QSize &baseSize,
               bool emptySheet)
{
    if (sizeIncrement.isValid())
        box->setSizeIncrement(sizeIncrement);
    if (baseSize.isValid())
        box->setBaseSize(baseSize);
    box->setFocusPolicy(Qt::StrongFocus);
    if (emptySheet)
        box->setStyleSheet(QString());
    // One decimal matches the stored tenths, so the range 0.3 to 15.0 corresponds to words 3 to
    // 150.
    box->setDecimals(1);
    box->setMinimum(0.3);
    box->setMaximum(15.0);
    box->setSingleStep(0.1);
}

void styleBandSlider(MSlider *slider, const QString &sheet)
{
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setStyleSheet(sheet);
    // The range goes in before the value because a slider clamps its value to the range it has at
    // that moment.
    slider->setMinimum(0);
    slider->setMaximum(240);
    slider->setValue(50);
    slider->setOrientation(Qt::Vertical);
}

QStringList cutTypeItems(const char *context)
{
    QStringList items;
    // Array order is kept, so an item's position in the list remains its type code.
    for (const char *name : cutTypeNames)
        items << QCoreApplication::translate(context, name);
    return items;
}

void fillCutTypes(MComboBox *box, const char *context)
{
    // Without the clear, each retranslation would add another seven items. The selection goes with
    // the old items, so the stored type has to be shown again afterwards.
    box->clear();
    box->insertItems(0, cutTypeItems(context));
}

} // namespace formbuild
