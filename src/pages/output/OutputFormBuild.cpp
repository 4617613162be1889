/*
 * Holds the non-template part of building and captioning the output forms, for the templates in
 * the header to draw on. styleSwitch and eqPanelLook supply sizes and style sheets, the RowLook
 * constants describe slider rows and reach those templates by reference, and retranslateHeader
 * writes the title and button texts. Forms differ through the arguments they pass and the look
 * they choose.
 */
#include "pages/output/OutputFormBuild.h"

#include "pages/output/OutputFormSheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace outputform {

namespace {
constexpr int Unlimited = QWIDGETSIZE_MAX;

// Qt returns the source text itself when no translation is found, so the literals below double as
// lookup keys and default captions.
QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}
} // namespace

// The height is 30 whatever width the caller gives; buildSkeleton passes 80, 60 and 50.
void styleSwitch(QToolButton *button, int width, const char *sheet)
{
    setFixed(button, width, 30);
    setSheet(button, sheet);
}

formbuild::EqSectionLook eqPanelLook(const QSize &frameMaximum, const QSize &headingMaximum, bool qHint)
{
    // A default QSize is -1 by -1, which Qt counts as invalid, so without qHint the look carries
    // no usable size.
    const QSize qSize = qHint ? QSize(60, 20) : QSize();
    const formbuild::BandLook band{QSize(60, 260), QString::fromUtf8(bandFrameSheet), QSize(30, 20), QSize(100, 20),
                                   QString(), QString(), 50, QSize(50, 0), QSize(50, Unlimited), qSize, qSize,
                                   QSize(0, 150), QSize(100, 150), QString::fromUtf8(gainSliderSheet)};
    return {QSize(1400, 275), frameMaximum, QString::fromUtf8(eqFrameSheet), 10, headingMaximum,
            QString::fromUtf8(switchSheet), 40, 6, QMargins(-1, -1, -1, 5), QSize(55, 20), QSize(55, 20), band,
            false};
}

namespace {
const QSize Unset;
}

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus; empty type box sheet.
const formbuild::RowLook groupCutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                                      QSize(225, 20), QSize(225, 20), {}, cutSliderSheet, true, true};
const formbuild::RowLook mainCutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                                     QSize(225, 20), QSize(225, 20), {}, horizontalSliderSheet, true, false};
// Equal minimum and maximum heights hold the value label at 20, while its width is free to grow.
const formbuild::RowLook groupCompressorLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20),
                                             false, QSize(250, 20), QSize(300, 20), {}, formsheet::Sheet::Empty,
                                             true};
// retranslateCompressorPanel builds its rows with this look whichever form calls it.
const formbuild::RowLook mainCompressorLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20),
                                            false, QSize(250, 20), QSize(300, 20), {}, {}, true};

// The template overload takes the widgets from a form and forwards here. They must exist by then,
// as no pointer is checked.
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

} // namespace outputform
