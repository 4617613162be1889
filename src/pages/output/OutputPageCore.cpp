#include "pages/output/OutputPageCore.h"

#include "share/MixerModel.h"

#include <QSlider>
#include <QToolButton>

OutputPageCore::OutputPageCore(Chartview *graph, QWidget *parent, ChannelRange channels)
    : DetailPage(graph, parent, channels)
{
}

OutputPageCore::~OutputPageCore() = default;

void OutputPageCore::setUpOutputEq(const EqControls &eq)
{
    setUpEq(eq, [this] { return eqWordsOf(record()); });
    m_bands = eq.bands;
}

void OutputPageCore::loadOutput(int ch, const std::function<void()> &pageSteps)
{
    load(ch, pageSteps, [this] { loadRows(); });
}

// ---- entries --------------------------------------------------------------------------

void OutputPageCore::all_Slider_DB_slot(int band)
{
    enterBand(BandControl::GainSlider, band, band >= 0 && band < m_bands.size() ? m_bands[band].gainSlider->value() : 0);
}

void OutputPageCore::all_LineEdit_DB_slot(int band)
{
    enterBand(BandControl::GainEdit, band);
}

void OutputPageCore::all_LineEdit_Freq_slot(int band)
{
    enterBand(BandControl::FreqEdit, band);
}

void OutputPageCore::all_DoubleSpinBox_Q_slot(int band)
{
    enterBand(BandControl::QSpin, band);
}

void OutputPageCore::allButtonSlot_SW(int id)
{
    enterSwitch(id);
}

void OutputPageCore::enterValue(const QAbstractSlider *slider, int value)
{
    const valuerows::Value *row = values().rowOf(slider);
    if (row && mayActFocused(row->slider))
        changeValue(*row, value);
}

// ---- echoes ---------------------------------------------------------------------------

void OutputPageCore::syncEcho(const controlrows::Echo &echo)
{
    // What an echo for another output stored shows on its next load.
    if (!echo.own)
        return;
    // Cut filters, equaliser switch and bands (outside 0-14 ignored); the
    // output records have no band shapes, so their echo shows nothing.
    if (!eq().applyEcho(echo) && !followSwitches(echo))
        followValues(echo);
}
