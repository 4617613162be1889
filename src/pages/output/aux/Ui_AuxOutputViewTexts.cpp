#include "pages/output/aux/Ui_AuxOutputView.h"

#include "pages/output/aux/AuxOutputViewFormNames.h"

namespace {
constexpr const char *Context = "AuxOutputView";
}

// The form's first texts, in their source language; a change of language
// is the page's own business.
void Ui_AuxOutputView::retranslateUi(QWidget *AuxOutputView)
{
    outputform::retranslateHeader(*this, AuxOutputView, Context, "辅助输出");
    outputform::retranslateEqPanel(*this, AuxOutputViewForm::bandColumns, Context);
}
