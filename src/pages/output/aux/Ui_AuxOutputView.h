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

#include "pages/output/OutputFormMembers.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

class Ui_AuxOutputView
{
public:
    // 0-20: title row, button bar, scroll area and its panel row.
    K47M_OUTPUT_FORM_SKELETON_MEMBERS

    // 21-45: equaliser header, cut filters, row captions.
    K47M_OUTPUT_FORM_EQ_HEADER_MEMBERS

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
