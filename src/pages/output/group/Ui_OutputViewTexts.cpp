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
    outputform::retranslateEqPanel(*this, bandColumns, Context);
    outputform::retranslateCompressorPanel(*this, Context);
}
