/*
 * Holds the pointers through which the stereo input page reaches its layouts, widgets and spacers;
 * the class itself contains no logic. The pointers have no initial values, so setupUi must run
 * before anything reads them, retranslateUi included. The sections follow one another as title,
 * switch bar, input, equaliser, sends, gate and compressor. Within most value rows the order is
 * column layout, label layout, caption, value label and slider.
 */
#pragma once

// Form of the stereo input page. Members are listed in creation order; each widget and
// layout member carries its object name, because the page's slots are
// connected by those names. Spacers carry none.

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

#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

// Renaming a widget member is not a local change: the object name and the page's on_name_signal
// slots have to change with it. A mismatch in a slot name still compiles; Qt only prints a warning
// at run time and the control stays unconnected. Deleting the form object frees these pointers,
// not the widgets they point to.
class Ui_StereoView
{
public:
    // The numbers in layout names say nothing about position: verticalLayout_24 comes first here,
    // while plain verticalLayout belongs to the gain row further down.
    QVBoxLayout *verticalLayout_24;

    // Title row.
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_2;
    // Three line frames are listed before the title and three after it, each group following its
    // own vertical layout.
    QFrame *line_3;
    QFrame *line_4;
    QFrame *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_12;
    QFrame *line_6;
    QFrame *line_7;
    QFrame *line_8;

    // Switch bar: 48V, routing switches.
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_48V;
    QSpacerItem *spacer_bar;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_10;
    // The ten routing switches are separate members, not an array. In a table kept in this order L
    // and R come first, so SUB1 has index 2 and SUB8 index 9.
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QToolButton *toolButton_to_SUB5;
    QToolButton *toolButton_to_SUB6;
    QToolButton *toolButton_to_SUB7;
    QToolButton *toolButton_to_SUB8;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Input section: gain and pan.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *spacer_CH;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    // Carries the suffix _2 because label_T_GAIN is the equaliser's gain caption; this one belongs
    // to the input gain slider.
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    MSlider *horizontalSlider_Gain;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    // Pan has a single label where gain has a caption and a value label, so it does not fit code
    // that expects both.
    QLabel *label_PAN;
    MSlider *horizontalSlider_Pan;

    // Equaliser section: switch, cut filters, band captions.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *spacer_EQ_head;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    // Captions and controls use opposite words for one filter: a high-pass is a low cut. HPF
    // therefore goes with label_LCut and comboBox_L, and LPF below with label_HCut and comboBox_H.
    // Pairing them by the letters H and L would swap the two filters.
    QLabel *label_T_HPF;
    QLabel *label_LCut;
    MComboBox *comboBox_L;
    MSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF;
    QLabel *label_HCut;
    MComboBox *comboBox_H;
    MSlider *horizontalSlider_HCut;
    QSpacerItem *spacer_EQ_middle;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *spacer_EQ_captions;
    // These three captions serve all the bands, which have no gain, frequency or Q captions of
    // their own.
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;

    // Band 1 (peak and low-shelf buttons).
    QFrame *frame_EQ1;
    QHBoxLayout *horizontalLayout_17;
    QVBoxLayout *verticalLayout_7;
    QLabel *label_18;
    QSpacerItem *spacer_EQ1_top;
    QHBoxLayout *horizontalLayout_7;
    QSpacerItem *spacer_pass1_left;
    QToolButton *toolButton_pass1;
    QSpacerItem *spacer_pass1_right;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *spacer_ls1_left;
    QToolButton *toolButton_ls1;
    QSpacerItem *spacer_ls1_right;
    QLineEdit *lineEdit_EQ_DB1;
    QLineEdit *lineEdit_EQ_Freq1;
    MDoubleSpinBox *doubleSpinBox_Q1;
    MSlider *horizontalSlider_DB1;

    // Band 2.
    QFrame *frame_EQ2;
    // Bands 2 and 3 have no shape buttons, so a loop over the bands must allow for their absence.
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_8;
    QLabel *label_19;
    QSpacerItem *spacer_EQ2_top;
    QLineEdit *lineEdit_EQ_DB2;
    QLineEdit *lineEdit_EQ_Freq2;
    MDoubleSpinBox *doubleSpinBox_Q2;
    MSlider *horizontalSlider_DB2;

    // Band 3.
    QFrame *frame_EQ3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_9;
    QLabel *label_20;
    QSpacerItem *spacer_EQ3_top;
    QLineEdit *lineEdit_EQ_DB3;
    QLineEdit *lineEdit_EQ_Freq3;
    MDoubleSpinBox *doubleSpinBox_Q3;
    MSlider *horizontalSlider_DB3;

    // Band 4, in frame_EQ5 with the buttons numbered 5.
    QFrame *frame_EQ5;
    QHBoxLayout *horizontalLayout_40;
    QVBoxLayout *verticalLayout_29;
    QLabel *label_31;
    QSpacerItem *spacer_EQ5_top;
    QHBoxLayout *horizontalLayout_41;
    QSpacerItem *spacer_pass5_left;
    QToolButton *toolButton_pass5;
    QSpacerItem *spacer_pass5_right;
    QHBoxLayout *horizontalLayout_42;
    QSpacerItem *spacer_ls5_left;
    // Named ls like the button of band 1, but the effect page's table gives its widget of this
    // name the text HS, so the name alone does not tell the shelf's side.
    QToolButton *toolButton_ls5;
    QSpacerItem *spacer_ls5_right;
    // From here on the band's names carry the number 4 again. A name built from the band number
    // finds lineEdit_EQ_DB4, but there is no frame_EQ4.
    QLineEdit *lineEdit_EQ_DB4;
    QLineEdit *lineEdit_EQ_Freq4;
    MDoubleSpinBox *doubleSpinBox_Q4;
    MSlider *horizontalSlider_DB4;

    // Send section.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_6;
    QLabel *label_T_SEND;
    QSpacerItem *spacer_send_head;
    QVBoxLayout *verticalLayout_4;
    QHBoxLayout *horizontalLayout_46;
    QLabel *label_T_AUX1;
    QLabel *label_AUX1_VOL;
    // A send row has a button besides its labels and slider, unlike the gate and compressor rows.
    QToolButton *toolButton_auxiliary_Fader1;
    MSlider *horizontalSlider_AUX1_VOL_SEND;
    QVBoxLayout *verticalLayout_5;
    QHBoxLayout *horizontalLayout_45;
    QLabel *label_T_AUX2;
    QLabel *label_AUX2_VOL;
    QToolButton *toolButton_auxiliary_Fader2;
    MSlider *horizontalSlider_AUX2_VOL_SEND;

    // Gate section.
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_26;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QSpacerItem *spacer_gate_head;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_32;
    // Gate captions shared with the compressor end in _2, its value labels and most sliders in
    // _Gate. The compressor's have no suffix, so horizontalSlider_release is the compressor's and
    // horizontalSlider_release_Gate the gate's.
    QLabel *label_T_ATTACK_2;
    QLabel *label_Start_time_Gate;
    MSlider *horizontalSlider_Start_time_Gate;
    QVBoxLayout *verticalLayout_36;
    QHBoxLayout *horizontalLayout_36;
    QLabel *label_T_RELEASE_2;
    QLabel *label_release_Gate;
    MSlider *horizontalSlider_release_Gate;
    QVBoxLayout *verticalLayout_37;
    QHBoxLayout *horizontalLayout_38;
    QLabel *label_T_LIMIT_2;
    QLabel *label_Limiter_Gate;
    MSlider *horizontalSlider_Limiter_Gate;
    QVBoxLayout *verticalLayout_38;
    QHBoxLayout *horizontalLayout_39;
    // The fourth row is where the two dynamics sections differ: hold here, ratio in the
    // compressor. Neither name needs a suffix.
    QLabel *label_T_HOLD;
    QLabel *label_Hold;
    MSlider *horizontalSlider_Hold;

    // Compressor section.
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *spacer_comp_head;
    QVBoxLayout *verticalLayout_19;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_T_ATTACK;
    QLabel *label_Start_time;
    MSlider *horizontalSlider_Start_time;
    QVBoxLayout *verticalLayout_20;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_T_RELEASE;
    QLabel *label_release;
    MSlider *horizontalSlider_release;
    QVBoxLayout *verticalLayout_21;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_T_LIMIT;
    QLabel *label_Limiter;
    MSlider *horizontalSlider_Limiter;
    QVBoxLayout *verticalLayout_22;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_T_RATIO;
    QLabel *label_ratio;
    MSlider *horizontalSlider_ratio;

    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);
};
