// Texts of the main page that follow the language: picker lists, strip
// button captions and the mixed-bus tooltip.
#include "pages/main/MainView.h"
#include "share/LabelText.h"

#include "pages/main/Ui_MainView.h"
#include "share/MixerModel.h"
#include "widgets/helpers/TextFit.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QString buttonText(const char *source) { return QCoreApplication::translate("QToolButton", source); }

// Counted entries of the pickers: "%1" takes the number, or it follows the
// text directly where the catalogue has no placeholder ("编组1").
struct PickerEntry {
    const char *source;
    int count;
    bool numberAppended;
};

const PickerEntry kInputEntries[] = {
    {"通道%1", 24, false},
    {"立体声%1", 2, false},
    {"数字通道", 0, false},
    {"返回通道", 0, false},
    {"效果%1", 4, false},
};

const PickerEntry kOutputEntries[] = {
    {"主输出", 0, false},
    {"编组", 8, true},
    {"辅助%1", 2, false},
};

template <size_t N>
void fillPicker(QComboBox *picker, const PickerEntry (&entries)[N])
{
    // Refilling moves the index to -1 and 0, which is no choice of the user.
    const QSignalBlocker blocker(picker);
    picker->clear();
    for (const PickerEntry &e : entries) {
        if (e.count == 0) {
            picker->addItem(labelText(e.source));
            continue;
        }
        for (int n = 1; n <= e.count; ++n) {
            if (e.numberAppended)
                picker->addItem(labelText(e.source) + QString::number(n));
            else
                picker->addItem(labelText(e.source).arg(n));
        }
    }
}

} // namespace

void MainView::fillInputChannelList()
{
    fillPicker(form->comboBox_INCH, kInputEntries);
}

void MainView::fillOutputChannelList()
{
    fillPicker(form->comboBox_OUTCH, kOutputEntries);
}

void MainView::retranslate()
{
    fillInputChannelList();
    fillOutputChannelList();
    setPickerIndex(form->comboBox_INCH, inputChannel);
    setPickerIndex(form->comboBox_OUTCH, outputPickerIndex(outputChannel));

    form->toolButton_Reset->setText(buttonText("重置"));
    form->toolButton_Input_enter->setText(buttonText("进入"));
    form->toolButton_Output_enter->setText(buttonText("进入"));
    form->toolButton_Mute_Input->setText(buttonText("静音"));
    form->toolButton_Mute_Output->setText(buttonText("静音"));
    form->toolButton_PFL_Input->setText(buttonText("监听"));
    form->toolButton_PFL_Output->setText(buttonText("监听"));

    const bool mixed = outputChannel >= MixerChannel::FirstSub && outputChannel <= MixerChannel::LastAux
                       && MixerModel::outputLinked[outputChannel - MixerChannel::FirstSub] != 0;
    form->horizontalSlider_Output->setToolTip(mixed ? labelText("已混合到主输出") : QString());
    textfit::fitFonts(this);
}
