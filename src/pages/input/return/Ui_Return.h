#pragma once

// Form of the effect return page. Members are listed in creation order; each widget and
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
    K47M_DIGITAL_RETURN_EQ_MEMBERS
    QSpacerItem *spacer_EQ_end;

    void setupUi(QWidget *Return);
    void retranslateUi(QWidget *Return);
};
