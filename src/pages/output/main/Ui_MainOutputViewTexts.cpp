/*
 * Fills in the form's visible texts, looking each one up under a single translation context and
 * handing that context to the helpers for the equaliser and compressor panels.
 */
#include "pages/output/main/Ui_MainOutputView.h"

#include <QCoreApplication>

#include "pages/output/main/MainOutputViewFormNames.h"

namespace {
// Catalogue entries are found by this context; without a match, translate() returns the source
// text.
constexpr char Context[] = "MainOutputView";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

} // namespace

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    MainOutputView->setWindowTitle(text("Form"));
    label_title->setText(text("主输出通道"));
    toolButton_Phase->setText(text("正相"));
    label_PAN->setText(text("L"));
    label_T_DELAY_L->setText(text("延时左："));
    label_Delay_L->setText(text("L"));
    label_T_DELAY_R->setText(text("延时右："));
    label_Delay_R->setText(text("R"));
    outputform::retranslateEqPanel(*this, MainOutputViewForm::bandColumns, Context);
    outputform::retranslateCompressorPanel(*this, Context);
}
