/*
 * Builds the equaliser section of an input page, connects its controls and hands chart events to
 * it. Operator edits reach the section only while the page's send flag is true, and the
 * chart-driven reloads put a guard on that same flag. The channel and the flag are held by
 * address, so both must outlive the section and its connections.
 */
#include "pages/input/InputPageEq.h"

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
    // The flag is read at each signal, not when connecting, so clearing it later still silences
    // the handler.
    return [allowed, handler](auto... args) {
        if (*allowed)
            handler(args...);
    };
}

void connectControls(QObject *page, EqFilterSection *eq, const EqControls &controls, const bool *allowed)
{
    for (int b = 0; b < controls.bands.size(); ++b) {
        const EqBandControls &band = controls.bands[b];
        // valueChanged also fires when code moves the slider, so a reload would look like an
        // operator's move if the flag were not checked.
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
        // QOverload picks the signal that carries the index, where Qt also offers one with the
        // item's text.
        QObject::connect(c.type, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                gated(allowed, [eq, cut](int index) { eq->cutTypeChosen(cut, index); }));
        QObject::connect(c.slider, &QSlider::valueChanged, page,
                gated(allowed, [eq, cut](int value) { eq->cutSliderMoved(cut, value); }));
    }
}

// Graph-driven reloads wait for a channel and send nothing back.
template <class Load>
void reloadQuietly(int channel, bool &sendAllowed, Load load)
{
    // A negative channel means none is shown yet; loading would index the model's input records
    // with it.
    if (channel < 0)
        return;
    EchoGuard guard(sendAllowed);
    load();
}
}

std::unique_ptr<EqFilterSection> makeEqSection(QObject *page, Chartview *chart, const EqControls &controls,
                                               const int &channel, const bool &sendAllowed,
                                               EqFilterSection::Sender send)
{
    // The pointer makes each read follow the page's current channel; a copied number would tie the
    // section to the channel shown at set-up.
    const int *shown = &channel;
    auto eq = std::make_unique<EqFilterSection>(
        chart, controls, [shown] { return eqWordsOf(MixerModel::input[*shown]); }, std::move(send));
    eq->setUpControls(page, page);
    // Connected after setUpControls, so signals raised during that set-up do not reach these
    // handlers.
    connectControls(page, eq.get(), controls, &sendAllowed);
    return eq;
}

void updateChart(EqFilterSection &eq, int channel, bool &sendAllowed)
{
    reloadQuietly(channel, sendAllowed, [&eq] { eq.reloadBands(); });
}

void chartSizeChanged(EqFilterSection &eq, int channel, bool &sendAllowed)
{
    reloadQuietly(channel, sendAllowed, [&eq] { eq.showCutFrequencies(); });
}

void chartValueChanged(EqFilterSection &eq, int channel, bool &sendAllowed, const GEQ_Param &value)
{
    reloadQuietly(channel, sendAllowed, [&eq, &value] { eq.applyChartValue(value); });
}

}
