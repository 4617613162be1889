/*
 * Gives the freshly built form its first texts, looked up in the "InputView" context. It walks the
 * same name tables as the builder, so a row added to one of them is both built and captioned. The
 * page's own retranslate() later sets some of these again from the "QLabel" context,
 * toolButton_Copy and label_T_SEND among them.
 */
#include "pages/input/mono/Ui_InputView.h"

#include <QCoreApplication>

#include "pages/input/mono/InputViewFormNames.h"

namespace {
using namespace InputViewForm;

QString text(const char *source)
{
    return QCoreApplication::translate("InputView", source);
}

constexpr const char *Context = "InputView";

void retranslateRow(Ui_InputView &ui, const SliderLine &row)
{
    formbuild::retranslateRow(ui, row, Context);
}
} // namespace

void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(text("Form"));
    label_title->setText(text("数字通道 "));
    toolButton_Copy->setText(text("复制"));
    toolButton_48V->setText(text("48V"));
    for (const TextButton &routing : routingButtons)
        (this->*routing.button.ptr)->setText(text(routing.text));

    for (const SliderLine &row : channelRows)
        retranslateRow(*this, row);

    // Matched by position to the three caption labels of the section: gain, frequency, Q.
    const char *const bandCaptionTexts[3] = {"增益（dB）：", "频率（Hz）：", "Q值："};
    formbuild::retranslateEqSection(*this, eqSection, bandCaptionTexts, Context);

    label_T_SEND->setText(text("音量派送"));
    for (const SliderLine &row : fxSendRows)
        retranslateRow(*this, row);
    for (const SliderLine &row : auxSendRows)
        retranslateRow(*this, row);

    for (const DynamicsPanel &panel : dynamicsPanels) {
        (this->*panel.heading.ptr)->setText(text(panel.headingText));
        (this->*panel.onOff.ptr)->setText(text("开"));
        // The rows hold member pointers, so the form is passed along to resolve them.
        for (int i = 0; i < DynamicsRowCount; ++i)
            retranslateRow(*this, panel.rows[i]);
    }
}
