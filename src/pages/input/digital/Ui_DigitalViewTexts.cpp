/*
 * Puts the translated texts on the digital page's widgets, going through the same row tables that
 * built them, so it can run again after a language change but not before the widgets exist.
 */
#include "pages/input/digital/Ui_DigitalView.h"

#include "pages/input/digital/DigitalViewFormNames.h"

namespace {
using namespace DigitalViewForm;

// Must equal the context in the tables' QT_TRANSLATE_NOOP marks; otherwise the lookup misses and
// the source text is shown.
constexpr char Context[] = "DigitalView";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}
} // namespace

void Ui_DigitalView::retranslateUi(QWidget *DigitalView)
{
    DigitalView->setWindowTitle(text("Form"));
    label_title->setText(text("数字通道"));
    formbuild::retranslateRow(*this, panRow, Context);
    formbuild::retranslateRouting(*this, routingButtons, Context);
    formbuild::retranslateEqSection(*this, eqSection, bandCaptionTexts, Context);
    label_SEND_T->setText(text("音量派送"));
    for (const SliderLine &row : sendRows)
        formbuild::retranslateRow(*this, row, Context);
    label_COMP_T->setText(text("压限器"));
    toolButton_comp_sw->setText(text("开"));
    for (const SliderLine &row : compressorRows)
        formbuild::retranslateRow(*this, row, Context);
}
