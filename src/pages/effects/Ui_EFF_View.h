/*
 * Declares the widgets, layouts and spacers of the effects page as public raw pointers, together
 * with the two methods that work on them. The pointers have no initialisers, so setupUi has to
 * come before retranslateUi, which dereferences them. retranslateUi can run again for a new
 * language, but it also resets value labels, empties line edits and refills the combo boxes, so
 * the page's values have to be shown again afterwards. The class has no destructor: deleting a
 * form frees none of the objects it points to.
 */
#pragma once

// Form of the effects page. Members are listed in creation order; each
// widget and layout member carries its object name: the page's
// on_<object>_<signal> slots are connected by it. Spacers have no object name.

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

// retranslateUi reaches the band, send level and parameter widgets through pointers to members.
// These members therefore have to stay accessible, and a change of a member's type has to be
// carried into the table that names it.
class Ui_EFF_View
{
public:
    // Page, title row and tool bar.
    QGridLayout *gridLayout_9;
    // Members that retranslateUi uses but that are not spelled out in this class, such as
    // label_title, label_LCut and comboBox_L, come from the K47M macros. Look there before adding
    // a member of the same name.
    K47M_TITLE_ROW_MEMBERS(horizontalLayout, verticalLayout, verticalLayout_2)
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QSpacerItem *spacer_toolBar;
    QToolButton *toolButton_Save;
    K47M_SCROLL_STRIP_MEMBERS

    // Equaliser panel: switch and cut filters.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_EQ;
    // retranslateUi gives this button one fixed text whatever the switch state, so a text that
    // follows the state has to be set again after it.
    QToolButton *toolButton_eq_sw;
    QSpacerItem *spacer_eqSwitch;
    // comboBox_L and comboBox_H are both filled from the same seven cut type names, so an index
    // means the same type in either box.
    K47M_CUT_FILTER_MEMBERS(label_T_HPF, label_T_LPF)
    QSpacerItem *spacer_filters;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *spacer_bandCaptions;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;

    // Band 1.
    QFrame *frame_EQ1;
    QHBoxLayout *horizontalLayout_17;
    QVBoxLayout *verticalLayout_7;
    QLabel *label_18;
    QSpacerItem *spacer_band1;
    QHBoxLayout *horizontalLayout_7;
    QSpacerItem *spacer_pass1Left;
    // Bands 1 and 4 have a pass and an ls button, bands 2 and 3 have neither. A loop over the
    // bands has to test for the missing buttons, as retranslateUi does.
    QToolButton *toolButton_pass1;
    QSpacerItem *spacer_pass1Right;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *spacer_ls1Left;
    QToolButton *toolButton_ls1;
    QSpacerItem *spacer_ls1Right;
    // Gain and frequency are line edits, which retranslateUi empties. It does not touch the Q spin
    // box and the slider, so those keep their values through a language change.
    QLineEdit *lineEdit_EQ_DB1;
    QLineEdit *lineEdit_EQ_Freq1;
    MDoubleSpinBox *doubleSpinBox_Q1;
    MSlider *horizontalSlider_DB1;

    // Band 2.
    QFrame *frame_EQ2;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_8;
    QLabel *label_19;
    QSpacerItem *spacer_band2;
    QLineEdit *lineEdit_EQ_DB2;
    QLineEdit *lineEdit_EQ_Freq2;
    MDoubleSpinBox *doubleSpinBox_Q2;
    MSlider *horizontalSlider_DB2;

    // Band 3.
    QFrame *frame_EQ3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_9;
    QLabel *label_20;
    QSpacerItem *spacer_band3;
    QLineEdit *lineEdit_EQ_DB3;
    QLineEdit *lineEdit_EQ_Freq3;
    MDoubleSpinBox *doubleSpinBox_Q3;
    MSlider *horizontalSlider_DB3;

    // Band 4: frame, number label and buttons numbered 5.
    QFrame *frame_EQ5;
    QHBoxLayout *horizontalLayout_34;
    QVBoxLayout *verticalLayout_13;
    QLabel *label_26;
    QSpacerItem *spacer_band4;
    QHBoxLayout *horizontalLayout_35;
    QSpacerItem *spacer_pass5Left;
    QToolButton *toolButton_pass5;
    QSpacerItem *spacer_pass5Right;
    QHBoxLayout *horizontalLayout_36;
    QSpacerItem *spacer_ls5Left;
    QToolButton *toolButton_ls5;
    QSpacerItem *spacer_ls5Right;
    // From here the names count 4 again: the band has toolButton_pass5 and toolButton_ls5, but
    // lineEdit_EQ_DB4 and horizontalSlider_DB4. A slot name built from one band number for all of
    // them would match no object.
    QLineEdit *lineEdit_EQ_DB4;
    QLineEdit *lineEdit_EQ_Freq4;
    MDoubleSpinBox *doubleSpinBox_Q4;
    MSlider *horizontalSlider_DB4;

    // Send panel: return levels to the main bus and the groups.
    QFrame *frame_send;
    QGridLayout *gridLayout_5;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *spacer_main;
    QHBoxLayout *horizontalLayout_39;
    QLabel *label_T_MAIN;
    // The main value label ends in _VOL_SEND, while those of the groups end in _VOL, as in
    // label_SUB1_VOL. The sliders end in _VOL_SEND throughout.
    QLabel *label_MAIN_VOL_SEND;
    MSlider *horizontalSlider_MAIN_VOL_SEND;
    QVBoxLayout *verticalLayout_11;
    QSpacerItem *spacer_sub1to4;
    QVBoxLayout *verticalLayout_45;
    QHBoxLayout *horizontalLayout_46;
    QLabel *label_T_SUB1;
    QLabel *label_SUB1_VOL;
    MSlider *horizontalSlider_SUB1_VOL_SEND;
    QVBoxLayout *verticalLayout_5;
    QHBoxLayout *horizontalLayout_61;
    QLabel *label_T_SUB2;
    QLabel *label_SUB2_VOL;
    MSlider *horizontalSlider_SUB2_VOL_SEND;
    QVBoxLayout *verticalLayout_4;
    QHBoxLayout *horizontalLayout_62;
    QLabel *label_T_SUB3;
    QLabel *label_SUB3_VOL;
    MSlider *horizontalSlider_SUB3_VOL_SEND;
    QVBoxLayout *verticalLayout_79;
    QHBoxLayout *horizontalLayout_78;
    QLabel *label_T_SUB4;
    QLabel *label_SUB4_VOL;
    MSlider *horizontalSlider_SUB4_VOL_SEND;
    QVBoxLayout *verticalLayout_10;
    QVBoxLayout *verticalLayout_39;
    QSpacerItem *spacer_sub5;
    QHBoxLayout *horizontalLayout_41;
    QLabel *label_T_SUB5;
    QLabel *label_SUB5_VOL;
    MSlider *horizontalSlider_SUB5_VOL_SEND;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout_42;
    QLabel *label_T_SUB6;
    QLabel *label_SUB6_VOL;
    MSlider *horizontalSlider_SUB6_VOL_SEND;
    QVBoxLayout *verticalLayout_42;
    QHBoxLayout *horizontalLayout_43;
    QLabel *label_T_SUB7;
    QLabel *label_SUB7_VOL;
    MSlider *horizontalSlider_SUB7_VOL_SEND;
    QVBoxLayout *verticalLayout_43;
    QHBoxLayout *horizontalLayout_44;
    QLabel *label_T_SUB8;
    QLabel *label_SUB8_VOL;
    MSlider *horizontalSlider_SUB8_VOL_SEND;
    QLabel *label_T_SEND;
    QSpacerItem *spacer_sendHeading;

    // Effect panel: program selectors and the eight parameters.
    QFrame *frame_limiter;
    QGridLayout *gridLayout_14;
    // Heading of the effect panel in spite of its name; label_T_SEND heads the send panel.
    QLabel *label_T_SEND_2;
    QSpacerItem *spacer_effectHeading;
    QGridLayout *gridLayout_12;
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label_default_mode;
    // Filled with the preset names in order, so its index is the preset's position in that list.
    MComboBox *comboBox_effect_mode;
    QHBoxLayout *horizontalLayout_10;
    QLabel *label_FxMode_T;
    // Filled with User-1 up to User-UserCount: index 0 is User-1, index 4 is User-5.
    MComboBox *comboBox_UserMode;
    QSpacerItem *spacer_programs;
    QGridLayout *gridLayout_13;
    QGridLayout *gridLayout_11;
    QVBoxLayout *verticalLayout_86;
    QHBoxLayout *horizontalLayout_85;
    QLabel *label_Pre_title;
    QLabel *label_Pre_Delay;
    MSlider *horizontalSlider_Pre_Delay;
    QVBoxLayout *verticalLayout_87;
    QHBoxLayout *horizontalLayout_86;
    // Belongs to the row of label_Damp, not to the SUB4 send row. The numbered label_T_SUB4 names
    // in this panel follow no order; go by the value label that comes next.
    QLabel *label_T_SUB4_7;
    QLabel *label_Damp;
    MSlider *horizontalSlider_Damp;
    QGridLayout *gridLayout_3;
    QVBoxLayout *verticalLayout_80;
    QHBoxLayout *horizontalLayout_79;
    QLabel *label_T_SUB4_2;
    QLabel *label_Rev_Colour;
    // The slider has a small c where its value label has a capital one. Slots are connected by a
    // case-sensitive name, so a slot has to copy this spelling.
    MSlider *horizontalSlider_Rev_colour;
    QVBoxLayout *verticalLayout_82;
    QHBoxLayout *horizontalLayout_81;
    QLabel *label_T_SUB4_4;
    QLabel *label_Rev_Decay;
    MSlider *horizontalSlider_Rev_Decay;
    QGridLayout *gridLayout_4;
    QVBoxLayout *verticalLayout_81;
    QHBoxLayout *horizontalLayout_80;
    QLabel *label_T_SUB4_3;
    QLabel *label_Echo_Delay;
    MSlider *horizontalSlider_Echo_Delay;
    QVBoxLayout *verticalLayout_83;
    QHBoxLayout *horizontalLayout_82;
    QLabel *label_T_SUB4_5;
    QLabel *label_Echo_Repeat;
    MSlider *horizontalSlider_Echo_Repeat;
    QGridLayout *gridLayout_10;
    QVBoxLayout *verticalLayout_84;
    QHBoxLayout *horizontalLayout_83;
    QLabel *label_T_SUB4_6;
    QLabel *label_Frequence;
    MSlider *horizontalSlider_Frequence;
    QVBoxLayout *verticalLayout_85;
    QHBoxLayout *horizontalLayout_84;
    // Stands in the row of label_Depth and has no tie to label_Rev_Colour.
    QLabel *label_Rev_Colour_6;
    QLabel *label_Depth;
    MSlider *horizontalSlider_Depth;
    QSpacerItem *spacer_parameters;

    void setupUi(QWidget *EFF_View);
    // The argument serves for the window title alone; the other texts go through the members.
    void retranslateUi(QWidget *EFF_View);
};
