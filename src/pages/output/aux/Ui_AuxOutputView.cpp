/*
 * Builds the aux page in the order its record declares the objects: skeleton, equaliser panel,
 * then the stretch. The skeleton comes first because it supplies the content widget and the row
 * that the other two are added to.
 */
#include "pages/output/aux/Ui_AuxOutputView.h"

#include <QMetaObject>

#include "pages/output/aux/AuxOutputViewFormNames.h"

namespace {
constexpr int Unlimited = QWIDGETSIZE_MAX;
}

// The group form's skeleton and equaliser panel; the panel may grow in
// height, and a stretch takes the width the panel leaves.
void Ui_AuxOutputView::setupUi(QWidget *AuxOutputView)
{
    if (AuxOutputView->objectName().isEmpty())
        AuxOutputView->setObjectName(QStringLiteral("AuxOutputView"));
    AuxOutputView->resize(880, 380);
    AuxOutputView->setMinimumSize(QSize(769, 380));
    AuxOutputView->setMaximumSize(QSize(Unlimited, 380));

    QWidget *content = outputform::buildSkeleton(*this, AuxOutputView, QRect(-538, 0, 1406, 276));
    QFrame *panel = formbuild::buildEqSection(
        *this, outputform::eqPanel<Ui_AuxOutputView, outputform::groupCutLook>(AuxOutputViewForm::bandColumns),
        outputform::eqPanelLook(QSize(1400, Unlimited), QSize(40, 30), true), content);
    horizontalLayout_24->addWidget(panel);
    horizontalLayout_24->addItem(
        outputform::makeSpacer(*this, &Ui_AuxOutputView::spacer_panels, Qt::Horizontal, 40, 20));
    outputform::finishScrollArea(*this);

    retranslateUi(AuxOutputView);
    // Slots are matched to child objects by name, so this waits until the widgets exist.
    QMetaObject::connectSlotsByName(AuxOutputView);
}
