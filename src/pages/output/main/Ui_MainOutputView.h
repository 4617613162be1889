#pragma once

// Form of the main output page. Members are listed in creation order; each
// widget and layout member carries its object name: the page's
// on_<object>_<signal> slots are connected by it.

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

class Ui_MainOutputView
{
public:
    // Page: title row.
    QVBoxLayout *verticalLayout_3;
    K47M_TITLE_ROW_MEMBERS(horizontalLayout, verticalLayout, verticalLayout_2)

    // Control bar: phase, balance, delays.
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Phase;
    QSpacerItem *spacer_controlBar;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    MSlider *horizontalSlider_Pan;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY_L;
    QLabel *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;

    K47M_SCROLL_STRIP_MEMBERS

    // Equaliser block: switch, cut filters, row captions.
    K47M_OUTPUT_FORM_EQ_HEADER_MEMBERS

    // The fifteen band columns (see OutputFormMembers.h for the names).
    K47M_OUTPUT_BAND_COLUMNS(K47M_BAND_COLUMN_DECLARE)

    // Compressor block.
    K47M_OUTPUT_FORM_COMPRESSOR_MEMBERS

    void setupUi(QWidget *MainOutputView);
    void retranslateUi(QWidget *MainOutputView);
};
