#pragma once

#include <QFrame>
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

// The form members that the output forms share, in creation order, for use
// inside the form classes.

// The fifteen equaliser band columns, numbered irregularly alike on every
// output form: X(band, frame number, column layout number, number label number).
#define K47M_OUTPUT_BAND_COLUMNS(X)                                                         \
    X(1, 2, 5, 18) X(2, 3, 6, 19) X(3, 4, 7, 20) X(4, 5, 8, 21) X(5, 6, 9, 27)             \
    X(6, 7, 10, 28) X(7, 8, 11, 29) X(8, 9, 13, 30) X(9, 10, 14, 31) X(10, 11, 15, 32)     \
    X(11, 12, 24, 33) X(12, 13, 25, 34) X(13, 14, 26, 35) X(14, 15, 27, 36)                \
    X(15, 16, 28, 37)

constexpr int OutputBandCount = 15;

// One column's seven members in creation order: frame, column layout,
// number label, gain slider, gain edit, frequency edit, Q box. Used as
// K47M_OUTPUT_BAND_COLUMNS(K47M_BAND_COLUMN_DECLARE) inside a form class.
#define K47M_BAND_COLUMN_DECLARE(n, frame, layout, label)                                   \
    QFrame *frame_##frame;                                                                  \
    QVBoxLayout *verticalLayout_##layout;                                                   \
    QLabel *label_##label;                                                                  \
    MSlider *horizontalSlider_DB##n;                                                        \
    QLineEdit *lineEdit_EQ_DB##n;                                                           \
    QLineEdit *lineEdit_EQ_Freq##n;                                                         \
    MDoubleSpinBox *doubleSpinBox_Q##n;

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
