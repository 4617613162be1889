#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/shared/FormMemberBlocks.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"

// The form members that the output forms share, in creation order, for use
// inside the form classes.

// Title row, button bar, scroll area and its panel row (21 objects).
#define K47M_OUTPUT_FORM_SKELETON_MEMBERS                                                   \
    QVBoxLayout *verticalLayout_3;                                                          \
    K47M_TITLE_ROW_MEMBERS(horizontalLayout, verticalLayout, verticalLayout_2)              \
    QFrame *frame;                                                                          \
    QHBoxLayout *horizontalLayout_2;                                                        \
    QToolButton *toolButton_Copy;                                                           \
    QToolButton *toolButton_Phase;                                                          \
    QSpacerItem *spacer_buttonBar;                                                          \
    QToolButton *toolButton_to_L;                                                           \
    QToolButton *toolButton_to_R;                                                           \
    K47M_SCROLL_STRIP_MEMBERS

// Equaliser panel, its header, the cut filters and the row captions (25
// objects); the main output form has them too.
#define K47M_OUTPUT_FORM_EQ_HEADER_MEMBERS                                                  \
    QFrame *frame_EQ;                                                                       \
    QHBoxLayout *horizontalLayout_5;                                                        \
    QVBoxLayout *verticalLayout_18;                                                         \
    QHBoxLayout *horizontalLayout_4;                                                        \
    QLabel *label_T_EQ;                                                                     \
    QToolButton *toolButton_eq_sw;                                                          \
    QSpacerItem *spacer_EQ_head;                                                            \
    K47M_CUT_FILTER_MEMBERS(label_T_HPF, label_T_LPF)                                       \
    QSpacerItem *spacer_EQ_middle;                                                          \
    QVBoxLayout *verticalLayout_12;                                                         \
    QSpacerItem *spacer_EQ_captions;                                                        \
    QLabel *label_T_GAIN;                                                                   \
    QLabel *label_T_FREQ;                                                                   \
    QLabel *label_T_Q;

// The compressor panel of the main and group output forms (26 objects).
#define K47M_OUTPUT_FORM_COMPRESSOR_MEMBERS                                                 \
    K47M_COMPRESSOR_MEMBERS(label_T_COMP, label_T_ATTACK, label_T_RELEASE, label_T_LIMIT,   \
                            label_T_RATIO)
