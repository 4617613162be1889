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

#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

// Member blocks that several form classes declare alike, one macro per
// family, for use inside a form class. Where the forms name a member of the
// block differently, the name is an argument, so every member keeps the name
// the page's code and its slots use.

// The page title between three rules on either side.
#define K47M_TITLE_ROW_MEMBERS(row, left, right)                                            \
    QHBoxLayout *row;                                                                       \
    QVBoxLayout *left;                                                                      \
    QFrame *line_3;                                                                         \
    QFrame *line_4;                                                                         \
    QFrame *line_5;                                                                         \
    QLabel *label_title;                                                                    \
    QVBoxLayout *right;                                                                     \
    QFrame *line_6;                                                                         \
    QFrame *line_7;                                                                         \
    QFrame *line_8;

// The dark strip of the ten routing switches in the bar under the title.
#define K47M_ROUTING_STRIP_MEMBERS                                                          \
    QFrame *frame_2;                                                                        \
    QHBoxLayout *horizontalLayout_10;                                                       \
    QToolButton *toolButton_to_L;                                                           \
    QToolButton *toolButton_to_R;                                                           \
    QToolButton *toolButton_to_SUB1;                                                        \
    QToolButton *toolButton_to_SUB2;                                                        \
    QToolButton *toolButton_to_SUB3;                                                        \
    QToolButton *toolButton_to_SUB4;                                                        \
    QToolButton *toolButton_to_SUB5;                                                        \
    QToolButton *toolButton_to_SUB6;                                                        \
    QToolButton *toolButton_to_SUB7;                                                        \
    QToolButton *toolButton_to_SUB8;

// The scroll area, its content widget and the row of sections in it.
#define K47M_SCROLL_STRIP_MEMBERS                                                           \
    QScrollArea *scrollArea;                                                                \
    QWidget *scrollAreaWidgetContents;                                                      \
    QHBoxLayout *horizontalLayout_24;

// Caption, value label and slider of one value row in their two layouts.
#define K47M_VALUE_ROW_MEMBERS(outer, inner, caption, value, slider)                        \
    QVBoxLayout *outer;                                                                     \
    QHBoxLayout *inner;                                                                     \
    QLabel *caption;                                                                        \
    QLabel *value;                                                                          \
    MSlider *slider;

// The low cut and high cut rows with their type boxes.
#define K47M_CUT_FILTER_MEMBERS(lowCutCaption, highCutCaption)                              \
    QVBoxLayout *verticalLayout_16;                                                         \
    QHBoxLayout *horizontalLayout_21;                                                       \
    QLabel *lowCutCaption;                                                                  \
    QLabel *label_LCut;                                                                     \
    MComboBox *comboBox_L;                                                                  \
    MSlider *horizontalSlider_LCut;                                                         \
    QVBoxLayout *verticalLayout_17;                                                         \
    QHBoxLayout *horizontalLayout_22;                                                       \
    QLabel *highCutCaption;                                                                 \
    QLabel *label_HCut;                                                                     \
    MComboBox *comboBox_H;                                                                  \
    MSlider *horizontalSlider_HCut;

// The four-band equaliser section without its bands: heading and switch,
// the cut filters, the band row and its three row captions.
#define K47M_EQ_SECTION_MEMBERS(layout, headRow, heading, lowCutCaption, highCutCaption,    \
                                gainCaption, freqCaption, qCaption)                         \
    QFrame *frame_EQ;                                                                       \
    QHBoxLayout *layout;                                                                    \
    QVBoxLayout *verticalLayout_18;                                                         \
    QHBoxLayout *headRow;                                                                   \
    QLabel *heading;                                                                        \
    QToolButton *toolButton_eq_sw;                                                          \
    QSpacerItem *spacer_EQ_head;                                                            \
    K47M_CUT_FILTER_MEMBERS(lowCutCaption, highCutCaption)                                  \
    QSpacerItem *spacer_EQ_middle;                                                          \
    QHBoxLayout *horizontalLayout_23;                                                       \
    QVBoxLayout *verticalLayout_14;                                                         \
    QSpacerItem *spacer_EQ_captions;                                                        \
    QLabel *gainCaption;                                                                    \
    QLabel *freqCaption;                                                                    \
    QLabel *qCaption;

// The entries of equaliser band n.
#define K47M_BAND_ENTRY_MEMBERS(n)                                                          \
    QLineEdit *lineEdit_EQ_DB##n;                                                           \
    QLineEdit *lineEdit_EQ_Freq##n;                                                         \
    MDoubleSpinBox *doubleSpinBox_Q##n;                                                     \
    MSlider *horizontalSlider_DB##n;

// A band column without shape buttons; n numbers the frame and the entries.
#define K47M_PLAIN_BAND_MEMBERS(n, frameLayout, column, number)                             \
    QFrame *frame_EQ##n;                                                                    \
    QHBoxLayout *frameLayout;                                                               \
    QVBoxLayout *column;                                                                    \
    QLabel *number;                                                                         \
    QSpacerItem *spacer_EQ##n##_top;                                                        \
    K47M_BAND_ENTRY_MEMBERS(n)

// A band column with peak and shelf buttons; the frame and the buttons carry
// the number f, the entries the band number n.
#define K47M_SHAPED_BAND_MEMBERS(n, f, frameLayout, column, number, peakRow, shelfRow)      \
    QFrame *frame_EQ##f;                                                                    \
    QHBoxLayout *frameLayout;                                                               \
    QVBoxLayout *column;                                                                    \
    QLabel *number;                                                                         \
    QSpacerItem *spacer_EQ##f##_top;                                                        \
    QHBoxLayout *peakRow;                                                                   \
    QSpacerItem *spacer_pass##f##_left;                                                     \
    QToolButton *toolButton_pass##f;                                                        \
    QSpacerItem *spacer_pass##f##_right;                                                    \
    QHBoxLayout *shelfRow;                                                                  \
    QSpacerItem *spacer_ls##f##_left;                                                       \
    QToolButton *toolButton_ls##f;                                                          \
    QSpacerItem *spacer_ls##f##_right;                                                      \
    K47M_BAND_ENTRY_MEMBERS(n)

// Bands 1 to 3 of the four-band detail forms, named alike on all of them.
#define K47M_BANDS_1_TO_3_MEMBERS                                                           \
    K47M_SHAPED_BAND_MEMBERS(1, 1, horizontalLayout_17, verticalLayout_7, label_18,         \
                             horizontalLayout_7, horizontalLayout_4)                        \
    K47M_PLAIN_BAND_MEMBERS(2, horizontalLayout_5, verticalLayout_8, label_19)              \
    K47M_PLAIN_BAND_MEMBERS(3, horizontalLayout_6, verticalLayout_9, label_20)

// Band 4: its frame and buttons are numbered 5, its entries 4.
#define K47M_BAND_4_MEMBERS(frameLayout, column, number, peakRow, shelfRow)                 \
    K47M_SHAPED_BAND_MEMBERS(4, 5, frameLayout, column, number, peakRow, shelfRow)

// The equaliser section and bands of the digital and return forms, which
// name them alike.
#define K47M_DIGITAL_RETURN_EQ_MEMBERS                                                      \
    K47M_EQ_SECTION_MEMBERS(horizontalLayout_3, horizontalLayout_2, label_EQ_T, label_HPF_T, \
                            label_LPF_T, label_GAIN_T, label_FREQ_T, label_Q_T)             \
    K47M_BANDS_1_TO_3_MEMBERS                                                               \
    K47M_BAND_4_MEMBERS(horizontalLayout_25, verticalLayout_12, label_22,                   \
                        horizontalLayout_28, horizontalLayout_29)

// Aux send n: caption, volume label, pre/post switch and send slider.
#define K47M_AUX_SEND_ROW_MEMBERS(n, outer, inner, caption)                                 \
    QVBoxLayout *outer;                                                                     \
    QHBoxLayout *inner;                                                                     \
    QLabel *caption;                                                                        \
    QLabel *label_AUX##n##_VOL;                                                             \
    QToolButton *toolButton_auxiliary_Fader##n;                                             \
    MSlider *horizontalSlider_AUX##n##_VOL_SEND;

// A gate or compressor section's frame and its heading row with the on/off
// switch; its value rows follow.
#define K47M_DYNAMICS_HEAD_MEMBERS(frame, layout, headRow, heading, onOff, headSpacer)     \
    QFrame *frame;                                                                          \
    QVBoxLayout *layout;                                                                    \
    QHBoxLayout *headRow;                                                                   \
    QLabel *heading;                                                                        \
    QToolButton *onOff;                                                                     \
    QSpacerItem *headSpacer;

// The compressor section head, named alike on every form that has one.
#define K47M_COMPRESSOR_HEAD_MEMBERS(heading)                                               \
    K47M_DYNAMICS_HEAD_MEMBERS(frame_limiter, verticalLayout_23, horizontalLayout_26,       \
                               heading, toolButton_comp_sw, spacer_comp_head)

// The compressor section: heading with its switch, then attack, release,
// threshold and ratio rows.
#define K47M_COMPRESSOR_MEMBERS(heading, attackCaption, releaseCaption, limitCaption,       \
                                ratioCaption)                                               \
    K47M_COMPRESSOR_HEAD_MEMBERS(heading)                                                   \
    K47M_VALUE_ROW_MEMBERS(verticalLayout_19, horizontalLayout_13, attackCaption,           \
                           label_Start_time, horizontalSlider_Start_time)                   \
    K47M_VALUE_ROW_MEMBERS(verticalLayout_20, horizontalLayout_14, releaseCaption,          \
                           label_release, horizontalSlider_release)                         \
    K47M_VALUE_ROW_MEMBERS(verticalLayout_21, horizontalLayout_15, limitCaption,            \
                           label_Limiter, horizontalSlider_Limiter)                         \
    K47M_VALUE_ROW_MEMBERS(verticalLayout_22, horizontalLayout_16, ratioCaption,            \
                           label_ratio, horizontalSlider_ratio)
