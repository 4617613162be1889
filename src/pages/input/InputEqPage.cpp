#include "pages/input/InputEqPage.h"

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
// A control's handler, called only while the page may send.
template <class Handler>
auto gated(const bool *allowed, Handler handler)
{
    return [allowed, handler](auto... args) {
        if (*allowed)
            handler(args...);
    };
}

void connectControls(QObject *page, EqFilterSection *eq, const EqControls &controls, const bool *allowed)
{
    for (int b = 0; b < controls.bands.size(); ++b) {
        const EqBandControls &band = controls.bands[b];
        QObject::connect(band.gainSlider, &QSlider::valueChanged, page,
                gated(allowed, [eq, b](int value) { eq->gainSliderMoved(b, value); }));
        QObject::connect(band.gainEdit, &QLineEdit::editingFinished, page,
                gated(allowed, [eq, b] { eq->gainEditFinished(b); }));
        QObject::connect(band.freqEdit, &QLineEdit::editingFinished, page,
                gated(allowed, [eq, b] { eq->freqEditFinished(b); }));
        QObject::connect(band.qSpin, &QAbstractSpinBox::editingFinished, page,
                gated(allowed, [eq, b] { eq->qEditFinished(b); }));
    }
    for (int cut = 0; cut < 2; ++cut) {
        const EqCutControls &c = controls.cut[cut];
        QObject::connect(c.type, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                gated(allowed, [eq, cut](int index) { eq->cutTypeChosen(cut, index); }));
        QObject::connect(c.slider, &QSlider::valueChanged, page,
                gated(allowed, [eq, cut](int value) { eq->cutSliderMoved(cut, value); }));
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
    connectControls(page, eq.get(), controls, &sendEnabled);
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
