#include "pages/output/group/Ui_OutputView.h"

#include <QCoreApplication>

#include "pages/output/group/OutputViewFormNames.h"

namespace {
using namespace OutputViewForm;

constexpr const char *Context = "OutputView";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}
} // namespace

// The form's first texts, in their source language; a change of language
// is the page's own business.
void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    outputform::retranslateHeader(*this, OutputView, Context, "编组输出");
    for (const DelayRow &row : delayRows) {
        (this->*row.caption.ptr)->setText(text(row.captionText));
        (this->*row.value.ptr)->setText(text(row.valueText));
    }
    outputform::retranslateEqHeader(*this, Context);
    retranslateBandColumns(*this, bandColumns, Context);
    label_T_COMP->setText(text("压限器"));
    toolButton_comp_sw->setText(text("开"));
    for (const CompressorRow &row : compressorRows) {
        (this->*row.caption.ptr)->setText(text(row.captionText));
        (this->*row.value.ptr)->setText(text("100Hz"));
    }
}
