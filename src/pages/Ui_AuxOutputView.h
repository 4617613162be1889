#pragma once

// Form of the aux output page: the group output form without its delay
// and compressor panels. The members are listed in creation order:
// a member's position in the record is its object's creation index.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/BandColumnForm.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

class Ui_AuxOutputView
{
public:
    // 0-20: title row, button bar, scroll area and its panel row.
    QVBoxLayout *verticalLayout_3;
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
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QSpacerItem *spacer_buttonBar;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // 21-45: equaliser header, cut filters, row captions.
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *spacer_EQ_head;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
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
    QVBoxLayout *verticalLayout_12;
    QSpacerItem *spacer_EQ_captions;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;

    // 46-150: the fifteen band columns, seven objects each.
    K47M_OUTPUT_BAND_COLUMNS(K47M_BAND_COLUMN_DECLARE)

    // 151: the stretch after the equaliser panel.
    QSpacerItem *spacer_panels;

    void setupUi(QWidget *AuxOutputView);
    void retranslateUi(QWidget *AuxOutputView);
};

// A plain record of pointers, one per created object.
constexpr int AuxOutputViewFormObjectCount = 152;
static_assert(sizeof(Ui_AuxOutputView) == AuxOutputViewFormObjectCount * sizeof(void *),
              "one pointer per form object");
