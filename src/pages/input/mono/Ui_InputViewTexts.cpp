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

void retranslateRow(Ui_InputView &ui, const ValueRow &row)
{
    formbuild::retranslateRow(ui, row, Context);
}

void retranslateBand(Ui_InputView &ui, const Band &band)
{
    formbuild::retranslateBand(ui, band, Context);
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

    for (const ValueRow &row : channelRows)
        retranslateRow(*this, row);

    label_T_EQ->setText(text("均衡器"));
    toolButton_eq_sw->setText(text("开"));
    for (const ValueRow &row : cutRows)
        retranslateRow(*this, row);
    label_T_GAIN->setText(text("增益（dB）："));
    label_T_FREQ->setText(text("频率（Hz）："));
    label_T_Q->setText(text("Q值："));
    for (const Band &band : bands)
        retranslateBand(*this, band);

    label_T_SEND->setText(text("音量派送"));
    for (const ValueRow &row : fxSendRows)
        retranslateRow(*this, row);
    for (const ValueRow &row : auxSendRows)
        retranslateRow(*this, row);

    for (const DynamicsPanel &panel : dynamicsPanels) {
        (this->*panel.heading.ptr)->setText(text(panel.headingText));
        (this->*panel.onOff.ptr)->setText(text("开"));
        for (int i = 0; i < DynamicsRowCount; ++i)
            retranslateRow(*this, panel.rows[i]);
    }
}
