#include "pages/AuxOutputView.h"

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

AuxOutputView::AuxOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords AuxOutputView::eqWords() const
{
    return eqWordsOf(MixerModel::output[outputIndex]);
}

void AuxOutputView::send(int type, int a)
{
    emitCommand(this, &AuxOutputView::CommunicationWrite, type, MixerChannel::FirstSub + outputIndex, a, -1);
}

void AuxOutputView::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    sendEnabled = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (ch != MixerChannel::FirstAux && ch != MixerChannel::LastAux)
        return;
    outputIndex = ch - MixerChannel::FirstSub;
    updateMixLabel();
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    sendEnabled = true;
}

void AuxOutputView::updateMixLabel()
{
    if (outputIndex < 8 || outputIndex > 9)
        return;
    QString title = QCoreApplication::translate("QLabel", "辅助输出%1").arg(outputIndex - 8 + 1);
    if (MixerModel::outputLinked[outputIndex] != 0)
        title += QLatin1String("(MIX)");
    setWindowTitle(title);
}

void AuxOutputView::updateChart()
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void AuxOutputView::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void AuxOutputView::chartBandSelected(int)
{
}

void AuxOutputView::chartValueChanged(GEQ_Param value)
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void AuxOutputView::setSynchronized(int, int, int)
{
}
