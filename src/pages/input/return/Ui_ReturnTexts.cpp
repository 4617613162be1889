/*
 * Writes the texts of the return page into widgets that setupUi has already built, looking each
 * one up in the "Return" context; it can run again whenever the language changes.
 */
#include "pages/input/return/Ui_Return.h"

#include "pages/input/return/ReturnFormNames.h"

namespace {
using namespace ReturnForm;

constexpr char Context[] = "Return";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}
} // namespace

void Ui_Return::retranslateUi(QWidget *Return)
{
    Return->setWindowTitle(text("Form"));
    label_title->setText(text("返回通道"));
    toolButton_Phase->setText(text("正相"));
    formbuild::retranslateRouting(*this, routingButtons, Context);
    formbuild::retranslateEqSection(*this, eqSection, bandCaptionTexts, Context);
}
