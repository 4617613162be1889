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

#include "pages/FormMemberBlocks.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

class Ui_Return
{
public:
    QGridLayout *gridLayout_4;

    // Title row.
    K47M_TITLE_ROW_MEMBERS(horizontalLayout, verticalLayout, verticalLayout_2)

    // Routing row: phase, routing switches.
    QFrame *frame;
    QGridLayout *gridLayout;
    QToolButton *toolButton_Phase;
    QSpacerItem *spacer_bar;
    K47M_ROUTING_STRIP_MEMBERS
    K47M_SCROLL_STRIP_MEMBERS

    // Equaliser section and its four bands.
    K47M_EQ_SECTION_MEMBERS(horizontalLayout_3, horizontalLayout_2, label_EQ_T, label_HPF_T,
                            label_LPF_T, label_GAIN_T, label_FREQ_T, label_Q_T)
    K47M_BANDS_1_TO_3_MEMBERS
    K47M_BAND_4_MEMBERS(horizontalLayout_25, verticalLayout_12, label_22, horizontalLayout_28,
                        horizontalLayout_29)
    QSpacerItem *spacer_EQ_end;

    void setupUi(QWidget *Return);
    void retranslateUi(QWidget *Return);
};
