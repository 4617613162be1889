#pragma once

// Form of the group output page. The members are listed in creation order:
// a member's position in the record is its object's creation index.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/output/OutputFormMembers.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

class Ui_OutputView
{
public:
    // 0-20: title row, button bar, scroll area and its panel row.
    K47M_OUTPUT_FORM_SKELETON_MEMBERS

    // 21-38: delay and frequency-shift panel.
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_33;
    QSpacerItem *spacer_CH;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_30;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY;
    QLabel *label_Delay;
    QSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_MF;
    QLabel *label_MF;
    QSlider *horizontalSlider_MF;

    // 39-63: equaliser header, cut filters, row captions.
    K47M_OUTPUT_FORM_EQ_HEADER_MEMBERS

    // 64-168: the fifteen band columns, seven objects each.
    K47M_OUTPUT_BAND_COLUMNS(K47M_BAND_COLUMN_DECLARE)

    // 169-194: compressor panel.
    K47M_OUTPUT_FORM_COMPRESSOR_MEMBERS

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);
};

// A plain record of pointers, one per created object.
constexpr int OutputViewFormObjectCount = 195;
static_assert(sizeof(Ui_OutputView) == OutputViewFormObjectCount * sizeof(void *),
              "one pointer per form object");
