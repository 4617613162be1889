#pragma once

// Form of the effect return page. Members are listed in creation order; each widget and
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

class Ui_Return
{
public:
    QGridLayout *gridLayout_4;

    // Title row.
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QFrame *line_3;
    QFrame *line_4;
    QFrame *line_5;
    QLabel *label_title;
    QVBoxLayout *verticalLayout_2;
    QFrame *line_6;
    QFrame *line_7;
    QFrame *line_8;

    // Routing row: phase, routing switches.
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Phase;
    QSpacerItem *spacer_bar;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_10;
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

    // Equaliser section: switch, cut filters, band captions.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_EQ_T;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *spacer_EQ_head;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_HPF_T;
    QLabel *label_LCut;
    MComboBox *comboBox_L;
    MSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_LPF_T;
    QLabel *label_HCut;
    MComboBox *comboBox_H;
    MSlider *horizontalSlider_HCut;
    QSpacerItem *spacer_EQ_middle;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *spacer_EQ_captions;
    QLabel *label_GAIN_T;
    QLabel *label_FREQ_T;
    QLabel *label_Q_T;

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
    QHBoxLayout *horizontalLayout_25;
    QVBoxLayout *verticalLayout_12;
    QLabel *label_22;
    QSpacerItem *spacer_EQ5_top;
    QHBoxLayout *horizontalLayout_28;
    QSpacerItem *spacer_pass5_left;
    QToolButton *toolButton_pass5;
    QSpacerItem *spacer_pass5_right;
    QHBoxLayout *horizontalLayout_29;
    QSpacerItem *spacer_ls5_left;
    QToolButton *toolButton_ls5;
    QSpacerItem *spacer_ls5_right;
    QLineEdit *lineEdit_EQ_DB4;
    QLineEdit *lineEdit_EQ_Freq4;
    MDoubleSpinBox *doubleSpinBox_Q4;
    MSlider *horizontalSlider_DB4;
    QSpacerItem *spacer_EQ_end;

    void setupUi(QWidget *Return);
    void retranslateUi(QWidget *Return);
};
