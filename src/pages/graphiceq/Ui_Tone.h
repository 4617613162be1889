#pragma once

// Form of the graphic-equaliser dialog. Members are listed in creation order,
// which is also the dialog's keyboard focus order; each widget and layout
// member carries its object name.

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

#include "widgets/MSlider.h"

class Ui_Tone
{
public:
    // Outer frame and the insert row.
    QGridLayout *gridLayout_20;
    QFrame *frame_3;
    QGridLayout *gridLayout_21;
    QGridLayout *gridLayout_19;
    QGridLayout *gridLayout_6;
    QFrame *frame_2;
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout_17;
    QLabel *label_insert;
    QGridLayout *gridLayout_16;

    // Six button columns: button k above button k + 6.
    QGridLayout *gridLayout;
    QToolButton *toolButton_Ch1;
    QToolButton *toolButton_Ch7;
    QGridLayout *gridLayout_2;
    QToolButton *toolButton_Ch2;
    QToolButton *toolButton_Ch8;
    QGridLayout *gridLayout_3;
    QToolButton *toolButton_Ch3;
    QToolButton *toolButton_Ch9;
    QGridLayout *gridLayout_13;
    QToolButton *toolButton_Ch4;
    QToolButton *toolButton_Ch10;
    QGridLayout *gridLayout_14;
    QToolButton *toolButton_Ch5;
    QToolButton *toolButton_Ch11;
    QGridLayout *gridLayout_15;
    QToolButton *toolButton_Ch6;
    QToolButton *toolButton_Ch12;

    QComboBox *comboBox_insert_Eq;
    QSpacerItem *horizontalSpacer;

    // The band row.
    QFrame *frame;
    QGridLayout *gridLayout_36;
    QGridLayout *gridLayout_35;

    // Nine bands: frame, frame layout, inner grid, value, fader, caption.
    QFrame *frame_EQ1;
    QGridLayout *gridLayout_18;
    QGridLayout *gridLayout_4;
    QLabel *label_EQ1;
    MSlider *horizontalSlider_EQ1;
    QLabel *label_2;
    QFrame *frame_EQ2;
    QGridLayout *gridLayout_25;
    QGridLayout *gridLayout_7;
    QLabel *label_EQ2;
    MSlider *horizontalSlider_EQ2;
    QLabel *label_5;
    QFrame *frame_EQ3;
    QGridLayout *gridLayout_26;
    QGridLayout *gridLayout_8;
    QLabel *label_EQ3;
    MSlider *horizontalSlider_EQ3;
    QLabel *label_6;
    QFrame *frame_EQ4;
    QGridLayout *gridLayout_27;
    QGridLayout *gridLayout_9;
    QLabel *label_EQ4;
    MSlider *horizontalSlider_EQ4;
    QLabel *label_7;
    QFrame *frame_EQ5;
    QGridLayout *gridLayout_28;
    QGridLayout *gridLayout_10;
    QLabel *label_EQ5;
    MSlider *horizontalSlider_EQ5;
    QLabel *label_8;
    QFrame *frame_EQ6;
    QGridLayout *gridLayout_29;
    QGridLayout *gridLayout_11;
    QLabel *label_EQ6;
    MSlider *horizontalSlider_EQ6;
    QLabel *label_9;
    QFrame *frame_EQ7;
    QGridLayout *gridLayout_30;
    QGridLayout *gridLayout_12;
    QLabel *label_EQ7;
    MSlider *horizontalSlider_EQ7;
    QLabel *label_16;
    QFrame *frame_EQ8;
    QGridLayout *gridLayout_31;
    QGridLayout *gridLayout_32;
    QLabel *label_EQ8;
    MSlider *horizontalSlider_EQ8;
    QLabel *label_17;
    QFrame *frame_EQ9;
    QGridLayout *gridLayout_33;
    QGridLayout *gridLayout_34;
    QLabel *label_EQ9;
    MSlider *horizontalSlider_EQ9;
    QLabel *label_18;

    void setupUi(QDialog *Tone);
    // Only setupUi runs it: the dialog sets its own code texts again itself.
    void retranslateUi(QDialog *Tone);
};
