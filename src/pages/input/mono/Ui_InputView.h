#pragma once

// Form of the mono input page. Members are listed in creation order, which is
// also the page's keyboard focus order; each widget and layout member carries
// its object name, which the page's name tables and the form checks go by.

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

class Ui_InputView
{
public:
    // Page: title row and tool bar.
    QVBoxLayout *verticalLayout_25;
    K47M_TITLE_ROW_MEMBERS(horizontalLayout_8, verticalLayout_12, verticalLayout_24)
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QSpacerItem *spacer_toolBar;
    K47M_ROUTING_STRIP_MEMBERS
    K47M_SCROLL_STRIP_MEMBERS

    // Channel panel: gain, delay, pan.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *spacer_CH;
    K47M_VALUE_ROW_MEMBERS(verticalLayout, horizontalLayout, label_T_GAIN_2, label_Gain,
                           horizontalSlider_Gain)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_5, horizontalLayout_9, label_T_Delay, label_Delay,
                           horizontalSlider_Delay)
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    MSlider *horizontalSlider_Pan;

    // Equaliser panel and its four bands.
    K47M_EQ_SECTION_MEMBERS(horizontalLayout_28, horizontalLayout_3, label_T_EQ, label_T_HPF,
                            label_T_LPF, label_T_GAIN, label_T_FREQ, label_T_Q)
    K47M_BANDS_1_TO_3_MEMBERS
    K47M_BAND_4_MEMBERS(horizontalLayout_34, verticalLayout_13, label_26, horizontalLayout_35,
                        horizontalLayout_36)

    // Send panel: four effect sends, two aux sends with pre/post.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_T_SEND;
    QSpacerItem *spacer_send_head;
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout_36;
    K47M_VALUE_ROW_MEMBERS(verticalLayout_37, horizontalLayout_39, label_T_Fx1, label_EFF_VOL_SEND,
                           horizontalSlider_EFF1_VOL_SEND)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_38, horizontalLayout_40, label_T_Fx2, label_EFF2_VOL_SEND,
                           horizontalSlider_EFF2_VOL_SEND)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_46, horizontalLayout_47, label_T_Fx3, label_EFF3_VOL_SEND,
                           horizontalSlider_EFF3_VOL_SEND)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_47, horizontalLayout_48, label_T_Fx4, label_EFF4_VOL_SEND,
                           horizontalSlider_EFF4_VOL_SEND)
    QVBoxLayout *verticalLayout_2;
    QSpacerItem *spacer_aux_top;
    K47M_AUX_SEND_ROW_MEMBERS(1, verticalLayout_39, horizontalLayout_41, label_T_AUX1)
    K47M_AUX_SEND_ROW_MEMBERS(2, verticalLayout_40, horizontalLayout_42, label_T_AUX2)

    // Gate panel.
    K47M_DYNAMICS_HEAD_MEMBERS(frame_Gate, verticalLayout_26, horizontalLayout_29, label_T_GATE,
                               toolButton_gate_sw, spacer_gate_head)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_27, horizontalLayout_30, label_T_ATTACK,
                           label_Start_time_Gate, horizontalSlider_Start_time_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_28, horizontalLayout_31, label_T_RELEASE,
                           label_release_Gate, horizontalSlider_release_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_29, horizontalLayout_32, label_T_LIMIT,
                           label_Limiter_Gate, horizontalSlider_Limiter_Gate)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_30, horizontalLayout_33, label_T_HOLD, label_Hold,
                           horizontalSlider_Hold)

    // Compressor panel.
    K47M_COMPRESSOR_HEAD_MEMBERS(label_T_COMP)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_19, horizontalLayout_13, label_T_ATTACK_2,
                           label_Start_time_Comp, horizontalSlider_Start_time)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_20, horizontalLayout_14, label_T_RELEASE_2,
                           label_release_Comp, horizontalSlider_release)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_21, horizontalLayout_15, label_T_LIMIT_2,
                           label_Limiter_Comp, horizontalSlider_Limiter)
    K47M_VALUE_ROW_MEMBERS(verticalLayout_22, horizontalLayout_16, label_T_RATIO,
                           label_ratio_Comp, horizontalSlider_ratio)

    // Builds the whole tree into the page and sets its texts; the page's
    // controls are wired by its tables, not by slot names.
    void setupUi(QWidget *InputView);
    // Designer texts in the context "InputView"; called once, by setupUi.
    void retranslateUi(QWidget *InputView);
};
