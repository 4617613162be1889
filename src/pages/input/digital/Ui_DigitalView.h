#pragma once

// Form of the digital input page. Members are listed in creation order; each widget and
// layout member carries its object name, which the page's name tables and
// the form checks go by. Spacers carry none.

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

class Ui_DigitalView
{
public:
    QVBoxLayout *verticalLayout_3;

    // Title row.
    K47M_TITLE_ROW_MEMBERS(horizontalLayout, verticalLayout, verticalLayout_2)

    // Pan and routing bar.
    QFrame *frame;
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_PAN;
    MSlider *horizontalSlider_Pan;
    QSpacerItem *spacer_bar;
    K47M_ROUTING_STRIP_MEMBERS
    K47M_SCROLL_STRIP_MEMBERS

    // Equaliser section and its four bands.
    K47M_DIGITAL_RETURN_EQ_MEMBERS

    // Send section.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_4;
    QLabel *label_SEND_T;
    QSpacerItem *spacer_send_head;
    K47M_AUX_SEND_ROW_MEMBERS(1, verticalLayout_50, horizontalLayout_53, label_AUX1_T)
    K47M_AUX_SEND_ROW_MEMBERS(2, verticalLayout_51, horizontalLayout_54, label_AUX2_T)

    // Compressor section.
    K47M_COMPRESSOR_MEMBERS(label_COMP_T, label_Attack_T, label_Release_T, label_Limit_T,
                            label_Ratio_T)
    QSpacerItem *spacer_strip_end;

    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);
};
