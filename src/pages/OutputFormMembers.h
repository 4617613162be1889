#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"

// The form members that the group and aux output forms share, in creation
// order, for use inside the two form classes.

// Title row, button bar, scroll area and its panel row (21 objects).
#define K47M_OUTPUT_FORM_SKELETON_MEMBERS \
    QVBoxLayout *verticalLayout_3; \
    QHBoxLayout *horizontalLayout; \
    QVBoxLayout *verticalLayout; \
    QFrame *line_3; \
    QFrame *line_4; \
    QFrame *line_5; \
    QLabel *label_title; \
    QVBoxLayout *verticalLayout_2; \
    QFrame *line_6; \
    QFrame *line_7; \
    QFrame *line_8; \
    QFrame *frame; \
    QHBoxLayout *horizontalLayout_2; \
    QToolButton *toolButton_Copy; \
    QToolButton *toolButton_Phase; \
    QSpacerItem *spacer_buttonBar; \
    QToolButton *toolButton_to_L; \
    QToolButton *toolButton_to_R; \
    QScrollArea *scrollArea; \
    QWidget *scrollAreaWidgetContents; \
    QHBoxLayout *horizontalLayout_24;

// Equaliser panel, its header, the cut filters and the row captions (25 objects).
#define K47M_OUTPUT_FORM_EQ_HEADER_MEMBERS \
    QFrame *frame_EQ; \
    QHBoxLayout *horizontalLayout_5; \
    QVBoxLayout *verticalLayout_18; \
    QHBoxLayout *horizontalLayout_4; \
    QLabel *label_T_EQ; \
    QToolButton *toolButton_eq_sw; \
    QSpacerItem *spacer_EQ_head; \
    QVBoxLayout *verticalLayout_16; \
    QHBoxLayout *horizontalLayout_21; \
    QLabel *label_T_HPF; \
    QLabel *label_LCut; \
    MComboBox *comboBox_L; \
    MSlider *horizontalSlider_LCut; \
    QVBoxLayout *verticalLayout_17; \
    QHBoxLayout *horizontalLayout_22; \
    QLabel *label_T_LPF; \
    QLabel *label_HCut; \
    MComboBox *comboBox_H; \
    MSlider *horizontalSlider_HCut; \
    QSpacerItem *spacer_EQ_middle; \
    QVBoxLayout *verticalLayout_12; \
    QSpacerItem *spacer_EQ_captions; \
    QLabel *label_T_GAIN; \
    QLabel *label_T_FREQ; \
    QLabel *label_T_Q;
