/*
 * Shows the levels of all channels side by side and reports which meter was pressed. One index k
 * links everything: the widget, its caption, the channel whose words it displays and the number
 * sent with enterInterface. setLevelValue copies the current words from MixerModel into the
 * meters, and each meter decides for itself whether to repaint.
 */
#include "widgets/TitelAllLevel.h"

#include "share/MixerModel.h"
#include "widgets/NewVumeter1.h"
#include "widgets/NewVumeter2.h"
#include "widgets/Ui_TitelAllLevel.h"

#include <QEvent>

namespace {
// Has to match the size NewVumeter2 starts with, since setFont is skipped for captions of this
// size.
constexpr int DefaultCaptionSize = 38;

struct MeterCaption {
    const char *text;
    int size;
};

// Caption text and point size of meter k, in channel order; only the
// two-bar meters can take a size other than 38.
const MeterCaption Captions[Ui_TitelAllLevel::MeterCount] = {
    {"1", 38}, {"2", 38}, {"3", 38}, {"4", 38}, {"5", 38}, {"6", 38}, {"7", 38}, {"8", 38},
    {"9", 38}, {"10", 38}, {"11", 38}, {"12", 38}, {"13", 38}, {"14", 38}, {"15", 38},
    {"16", 38}, {"17", 38}, {"18", 38}, {"19", 38}, {"20", 38}, {"21", 38}, {"22", 38},
    {"23", 38}, {"24", 38},
    {"ST1", 28}, {"ST2", 28}, {"D", 38}, {"R", 38},
    {"1", 38}, {"2", 38}, {"3", 38}, {"4", 38},
    {"S1", 38}, {"S2", 38}, {"S3", 38}, {"S4", 38}, {"S5", 38}, {"S6", 38}, {"S7", 38},
    {"S8", 38}, {"A1", 38}, {"A2", 38},
    {"M", 38},
};

struct MeterWords {
    int left;
    int right;
};

// Inputs and effects are tested first, and any other channel is taken as an output counted from
// FirstSub. The index is not checked, so callers must pass a valid channel.
MeterWords meterWords(int channel)
{
    if (MixerChannel::isInput(channel)) {
        const InputChannelRecord &r = MixerModel::input[channel];
        return {r.meterL, r.meterR};
    }
    if (MixerChannel::isFx(channel)) {
        const FxChannelRecord &r = MixerModel::fx[channel - MixerChannel::FirstFx];
        return {r.meterL, r.meterR};
    }
    const OutputChannelRecord &r = MixerModel::output[channel - MixerChannel::FirstSub];
    return {r.meterL, r.meterR};
}
}

TitelAllLevel::TitelAllLevel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_TitelAllLevel)
{
    ui->setupUi(this);
    for (int k = 0; k < Ui_TitelAllLevel::MeterCount; ++k) {
        const QString text = QString::fromLatin1(Captions[k].text);
        if (NewVumeter2 *two = stereoMeter(k)) {
            if (Captions[k].size != DefaultCaptionSize)
                two->setFont(Captions[k].size);
            two->setText(text);
        } else {
            // Never null here: k is in range, so a meter that is not two-bar is a one-bar one.
            meter(k)->setText(text);
        }
        ui->widget_LEV[k]->installEventFilter(this);
    }
}

TitelAllLevel::~TitelAllLevel()
{
    delete ui;
}

// Gives null for an index out of range or a two-bar meter. The cast is unchecked, so isStereoMeter
// must agree with the types that setupUi creates.
NewVumeter1 *TitelAllLevel::meter(int k) const
{
    if (k < 0 || k >= Ui_TitelAllLevel::MeterCount || Ui_TitelAllLevel::isStereoMeter(k))
        return nullptr;
    return static_cast<NewVumeter1 *>(ui->widget_LEV[k]);
}

NewVumeter2 *TitelAllLevel::stereoMeter(int k) const
{
    if (k < 0 || k >= Ui_TitelAllLevel::MeterCount || !Ui_TitelAllLevel::isStereoMeter(k))
        return nullptr;
    return static_cast<NewVumeter2 *>(ui->widget_LEV[k]);
}

void TitelAllLevel::setLevelValue()
{
    for (int k = 0; k < Ui_TitelAllLevel::MeterCount; ++k) {
        const MeterWords words = meterWords(k);
        if (NewVumeter2 *two = stereoMeter(k)) {
            two->setLeftValue(double(words.left));
            two->setRightValue(double(words.right));
        } else {
            // A one-bar meter shows the left word only.
            meter(k)->setLeftValue(double(words.left));
        }
    }
}

bool TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < Ui_TitelAllLevel::MeterCount; ++k) {
            // Matched by pointer, so the position in the array is the channel number; any mouse
            // button counts.
            if (ui->widget_LEV[k] == watched) {
                emit enterInterface(k);
                break;
            }
        }
    }
    // The meter still gets every event.
    return false;
}
