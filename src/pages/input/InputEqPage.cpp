#include "pages/input/InputEqPage.h"

#include "pages/shared/ControlRows.h"
#include "pages/shared/EchoGuard.h"
#include "pages/input/mono/InputViewTables.h"
#include "share/MixerModel.h"
#include "widgets/MDoubleSpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <utility>

namespace inputeq {

EqSwitchIds inputSwitchIds()
{
    return {inputview::SwitchEq, inputview::SwitchLowShelf, inputview::SwitchHighShelf,
            inputview::SwitchLowPeak, inputview::SwitchHighPeak};
}

namespace {
// Every band, cut-type and cut-slider signal to the section, while allowed is set.
void connectControls(QObject *page, EqFilterSection *eq, const EqControls &controls, const bool &allowed)
{
    using controlrows::connectControl;
    for (int b = 0; b < controls.bands.size(); ++b) {
        const EqBandControls &band = controls.bands[b];
        connectControl(page, band.gainSlider, allowed, [eq, b](int value) { eq->gainSliderMoved(b, value); });
        connectControl(page, band.gainEdit, allowed, [eq, b] { eq->gainEditFinished(b); });
        connectControl(page, band.freqEdit, allowed, [eq, b] { eq->freqEditFinished(b); });
        connectControl(page, band.qSpin, allowed, [eq, b] { eq->qEditFinished(b); });
    }
    for (int cut = 0; cut < 2; ++cut) {
        const EqCutControls &c = controls.cut[cut];
        connectControl(page, c.type, allowed, [eq, cut](int index) { eq->cutTypeChosen(cut, index); });
        connectControl(page, c.slider, allowed, [eq, cut](int value) { eq->cutSliderMoved(cut, value); });
    }
}

}

std::unique_ptr<EqFilterSection> makeEqSection(QObject *page, Chartview *chart, const EqControls &controls,
                                               const int &channel, const bool &sendEnabled,
                                               EqFilterSection::Sender send)
{
    const int *shown = &channel;
    auto eq = std::make_unique<EqFilterSection>(
        chart, controls, [shown] { return eqWordsOf(MixerModel::input[*shown]); }, std::move(send));
    eq->setUpControls(page, page);
    connectControls(page, eq.get(), controls, sendEnabled);
    return eq;
}

}

void InputEqPage::updateChart()
{
    if (channel < 0)
        return;
    EchoGuard guard(sendEnabled);
    eq->reloadBands();
}

void InputEqPage::chartSizeChanged()
{
    if (channel < 0)
        return;
    EchoGuard guard(sendEnabled);
    eq->showCutFrequencies();
}

void InputEqPage::chartBandSelected(int point)
{
    eq->focusBand(point);
}

void InputEqPage::chartValueChanged(GEQ_Param value)
{
    if (channel < 0)
        return;
    EchoGuard guard(sendEnabled);
    eq->applyChartValue(value);
}

void InputEqPage::leavePage()
{
    eq->leaveGraph(m_page);
}

bool InputEqPage::watchFocus(const QObject *watched, const QEvent *event)
{
    if (eq)
        eq->watchFocus(watched, event);
    return false;
}
