#pragma once

// Form of the channel overview page. The regular parts (32 channel strips,
// eleven bus pages, eleven selector buttons) are arrays of one strip struct
// filled from the name tables of SelectViewFormNames; every object carries
// its object name, which the page's style sheets select on.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "share/MixerModel.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

// A meter column beside a fader: its grid holds the upper filler, the meter
// and the lower filler. The empty column of the two aux pages has no meter.
struct SelectViewMeterColumn
{
    QWidget *column = nullptr;
    QGridLayout *grid = nullptr;
    QWidget *upper = nullptr;
    Vumeter2 *meter = nullptr;
    QWidget *lower = nullptr;
};

// One channel strip of the row or one bus page. What a strip kind lacks
// stays null (an effect strip has no pan slider, a bus page no SUB buttons).
struct SelectViewStrip
{
    QWidget *page = nullptr; // bus pages only
    QLayout *pageLayout = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *column = nullptr;
    QLabel *title = nullptr;
    QToolButton *enter = nullptr;
    QToolButton *mute = nullptr;
    QToolButton *pfl = nullptr;
    QToolButton *phantom = nullptr;
    QLabel *phantomPlaceholder = nullptr;
    QVBoxLayout *panColumn = nullptr;
    QLabel *panText = nullptr;
    MSlider *pan = nullptr;
    QLabel *panPlaceholders[2] = {};
    QGridLayout *routeGrid = nullptr;
    QHBoxLayout *routeRows[5] = {};
    QFrame *routeFrame = nullptr; // a bus page's L/R frame, an effect strip's empty frame
    QBoxLayout *routeFrameLayout = nullptr;
    QToolButton *routeL = nullptr;
    QToolButton *routeR = nullptr;
    QToolButton *routeSub[8] = {};
    QSpacerItem *spacer = nullptr; // bus pages only
    QLabel *faderText = nullptr;
    QGridLayout *faderGrid = nullptr;
    MSlider *fader = nullptr;
    SelectViewMeterColumn meters[2]; // left (or only), right
};

class Ui_SelectView
{
public:
    static constexpr int ChannelCount = MixerChannel::Count;
    static constexpr int RowStripCount = MixerChannel::LastFx + 1;
    static constexpr int BusPageCount = 11;
    static constexpr int MainChannel = MixerChannel::Main;

    QGridLayout *gridLayout_60;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout;
    // By channel: 0-31 the strip row, 32-41 the bus pages, 42 the main page.
    SelectViewStrip strips[ChannelCount];
    QLabel *label_13;
    QSpacerItem *rowSpacer;
    QStackedWidget *stackedWidget;
    QScrollArea *scrollArea_send;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_144;
    // Top to bottom: toolButton_MAIN_S, toolButton_AUX1_S ... toolButton_AUX10_S.
    QToolButton *selectorButtons[BusPageCount];
    QSpacerItem *selectorSpacer;
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_21;
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_32;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_33;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // The strip of a channel 0-42; the main page for 42.
    SelectViewStrip &strip(int channel) { return strips[channel]; }
    // Channel shown by a stack page: 42 on page 0, 31 + k on page k.
    static int channelOfPage(int pageIndex)
    {
        return pageIndex == 0 ? MainChannel : MixerChannel::FirstSub - 1 + pageIndex;
    }

    void setupUi(QWidget *SelectView);
    void retranslateUi(QWidget *SelectView);
};
