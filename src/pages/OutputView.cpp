#include "pages/OutputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

#include <QCoreApplication>

namespace {
constexpr int Bands = 15;
}

OutputView::OutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords OutputView::eqWords() const
{
    return eqWordsOf(MixerModel::output[outputIndex]);
}

void OutputView::send(int type, int a)
{
    emitCommand(this, &OutputView::CommunicationWrite, type, MixerChannel::FirstSub + outputIndex, a, -1);
}

void OutputView::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    sendEnabled = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (ch < MixerChannel::FirstSub || ch > MixerChannel::LastSub)
        return;
    outputIndex = ch - MixerChannel::FirstSub;
    updateMixLabel();
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    sendEnabled = true;
}

void OutputView::updateMixLabel()
{
    if (outputIndex < 0 || outputIndex > 7)
        return;
    QString title = QCoreApplication::translate("QLabel", "编组输出%1").arg(outputIndex + 1);
    if (MixerModel::outputLinked[outputIndex] != 0)
        title += QLatin1String("(MIX)");
    setWindowTitle(title);
}

void OutputView::updateChart()
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void OutputView::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void OutputView::chartBandSelected(int)
{
}

void OutputView::chartValueChanged(GEQ_Param value)
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void OutputView::setSynchronized(int, int, int)
{
}
