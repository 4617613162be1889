#pragma once

// Form of the stereo input page. Members are listed in creation order; each widget and
// layout member carries its object name, which the page's name tables and
// the form checks go by. Spacers carry none.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/shared/FormMemberBlocks.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

class Ui_StereoView
{
public:
    QVBoxLayout *verticalLayout_24;

    // Title row.
    K47M_TITLE_ROW_MEMBERS(horizontalLayout_8, verticalLayout_2, verticalLayout_12)

    // Switch bar: 48V, routing switches.
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_48V;
    QSpacerItem *spacer_bar;
    K47M_ROUTING_STRIP_MEMBERS
    K47M_SCROLL_STRIP_MEMBERS

    // Input section: gain and pan.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *spacer_CH;
    K47M_VALUE_ROW_MEMBERS(verticalLayout, horizontalLayout, label_T_GAIN_2, label_Gain,
                           horizontalSlider_Gain)
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    MSlider *horizontalSlider_Pan;

    // Equaliser section and its four bands.
    K47M_EQ_SECTION_MEMBERS(horizontalLayout_3, horizontalLayout_2, label_T_EQ, label_T_HPF,
                            label_T_LPF, label_T_GAIN, label_T_FREQ, label_T_Q)
    K47M_BANDS_1_TO_3_MEMBERS
    K47M_BAND_4_MEMBERS(horizontalLayout_40, verticalLayout_29, label_31, horizontalLayout_41,
                        horizontalLayout_42)

    // Send section.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_6;
    QLabel *label_T_SEND;
    QSpacerItem *spacer_send_head;
    K47M_AUX_SEND_ROW_MEMBERS(1, verticalLayout_4, horizontalLayout_46, label_T_AUX1)
    K47M_AUX_SEND_ROW_MEMBERS(2, verticalLayout_5, horizontalLayout_45, label_T_AUX2)

    // Gate section.
    K47M_DYNAMICS_HEAD_MEMBERS(frame_Gate, verticalLayout_26, horizontalLayout_29, label_T_GATE,
                               toolButton_gate_sw, spacer_gate_head)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_34, horizontalLayout_32, label_T_ATTACK_2,
                           label_Start_time_Gate, horizontalSlider_Start_time_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_36, horizontalLayout_36, label_T_RELEASE_2,
                           label_release_Gate, horizontalSlider_release_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_37, horizontalLayout_38, label_T_LIMIT_2,
                           label_Limiter_Gate, horizontalSlider_Limiter_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_38, horizontalLayout_39, label_T_HOLD, label_Hold,
                           horizontalSlider_Hold)

    // Compressor section.
    K47M_COMPRESSOR_MEMBERS(label_T_COMP, label_T_ATTACK, label_T_RELEASE, label_T_LIMIT,
                            label_T_RATIO)

    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);
};
