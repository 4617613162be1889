/*
 * Writes the texts of the stereo page in the "StereoView" context. Single labels are set directly;
 * the control rows and sections are read from the same tables that built them, so a new table row
 * needs no change here.
 */
#include "pages/input/stereo/Ui_StereoView.h"

#include "pages/shared/DetailFormSections.h"
#include "pages/input/stereo/StereoViewFormNames.h"

namespace {
using namespace StereoViewForm;

// Must match the context in the TR macro of the name tables, or their texts are not found.
constexpr char Context[] = "StereoView";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}
} // namespace

void Ui_StereoView::retranslateUi(QWidget *StereoView)
{
    StereoView->setWindowTitle(text("Form"));
    label_title->setText(text("立体声"));
    toolButton_48V->setText(text("48V"));
    formbuild::retranslateRouting(*this, routingButtons, Context);
    for (const SliderLine &row : inputRows)
        formbuild::retranslateRow(*this, row, Context);

    formbuild::retranslateEqSection(*this, eqSection, bandCaptionTexts, Context);

    label_T_SEND->setText(text("音量派送"));
    for (const SliderLine &row : sendRows)
        formbuild::retranslateRow(*this, row, Context);

    for (const DynamicsSection &section : dynamicsSections)
        formbuild::retranslateDynamics(*this, section, Context);
}
