/*
 * Writes the texts of the input page, mostly by walking the form's row tables and applying each
 * member pointer to the form object. It touches widgets that already exist, so they must all have
 * been created before retranslateUi runs. A repeated run replaces texts and also resets value
 * labels, gain and frequency edits and the cut-type boxes, so current values have to be shown
 * again afterwards.
 */
#include "pages/Ui_InputView.h"

#include <QCoreApplication>
#include <QStringList>

#include "pages/InputViewFormNames.h"

namespace {
using namespace InputViewForm;

QString text(const char *source)
{
    // With no translation found for this context, Qt returns the source text itself, so the
    // literals below double as the fallback.
    return QCoreApplication::translate("InputView", source);
}

void retranslateRow(Ui_InputView &ui, const ValueRow &row)
{
    if (row.caption.ptr)
        (ui.*row.caption.ptr)->setText(text(row.captionText));
    (ui.*row.value.ptr)->setText(row.valueText ? text(row.valueText) : QString());
    // Only rows with a cut-type box go in here. Clearing first keeps a second run from listing the
    // types twice, at the cost of the current selection.
    if (row.cutType.ptr) {
        MComboBox *box = ui.*row.cutType.ptr;
        box->clear();
        QStringList items;
        for (const char *name : cutTypeNames)
            items << text(name);
        box->insertItems(0, items);
    }
    if (row.prePost.ptr)
        (ui.*row.prePost.ptr)->setText(text(row.prePostText));
}

void retranslateBand(Ui_InputView &ui, const Band &band)
{
    (ui.*band.number.ptr)->setText(text(band.numberText));
    // Bands without shape buttons hold null pointers in both rows, and the test below skips them.
    for (const ShapeButtonRow *shape : {&band.peak, &band.shelf}) {
        if (shape->button.ptr)
            (ui.*shape->button.ptr)->setText(text(shape->text));
    }
    (ui.*band.gain.ptr)->setText(QString());
    (ui.*band.frequency.ptr)->setText(QString());
}
} // namespace

void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(text("Form"));
    label_title->setText(text("数字通道 "));
    toolButton_Copy->setText(text("复制"));
    toolButton_48V->setText(text("48V"));
    for (const TextButton &routing : routingButtons)
        (this->*routing.button.ptr)->setText(text(routing.text));

    for (const ValueRow &row : channelRows)
        retranslateRow(*this, row);

    label_T_EQ->setText(text("均衡器"));
    toolButton_eq_sw->setText(text("开"));
    for (const ValueRow &row : cutRows)
        retranslateRow(*this, row);
    label_T_GAIN->setText(text("增益（dB）："));
    label_T_FREQ->setText(text("频率（Hz）："));
    label_T_Q->setText(text("Q值："));
    for (const Band &band : bands)
        retranslateBand(*this, band);

    label_T_SEND->setText(text("音量派送"));
    for (const ValueRow &row : fxSendRows)
        retranslateRow(*this, row);
    for (const ValueRow &row : auxSendRows)
        retranslateRow(*this, row);

    for (const DynamicsPanel &panel : dynamicsPanels) {
        (this->*panel.heading.ptr)->setText(text(panel.headingText));
        (this->*panel.onOff.ptr)->setText(text("开"));
        for (int i = 0; i < DynamicsRowCount; ++i)
            retranslateRow(*this, panel.rows[i]);
    }
}
