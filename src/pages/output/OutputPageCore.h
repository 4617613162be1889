#pragma once

#include "pages/output/OutputControlSection.h"
#include "share/CommandSender.h"

#include <QPair>
#include <QVector>

#include <functional>
#include <memory>

class QAbstractButton;
class QEvent;
class QObject;
class QWidget;

// What the main, group and aux output pages do alike around their shared
// control section: which output record is loaded, whether the page may send
// (its echo guard flag), the switch buttons and the guarded steps their
// slots, graph interface and echoes hand over to. Each page composes one and
// keeps only what is its own (titles, routing, copy, frequency shift).
class OutputPageCore
{
public:
    // Button-group ids of the switches.
    enum SwitchId { SwitchRouteL = 0, SwitchRouteR = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };
    using RouteButtons = QVector<QPair<QAbstractButton *, int>>;

    // The page loads the output records firstIndex .. firstIndex + count - 1.
    OutputPageCore(Chartview *chart, int firstIndex, int count);
    ~OutputPageCore();

    // Builds the control section on the page's widgets (the page filters the
    // focus of the gain and cut sliders) and the switch group: the routing
    // buttons first, then the equaliser, compressor and phase switches the
    // controls have, clicks going to the page's allButtonSlot_SW(int). Sends
    // leave through the page's CommunicationWrite for the loaded channel.
    template <class Page>
    void setUp(Page *page, const OutputControls &controls, const RouteButtons &routes = {})
    {
        setUp(page, controls, routes, [this, page](int type, int a) {
            emitCommand(page, &Page::CommunicationWrite, type, channel(), a, -1);
        });
    }

    bool isLoaded() const { return m_index >= m_first && m_index < m_first + m_count; }
    int index() const { return m_index; }
    int channel() const;
    // Loaded and on screen: the state in which echoes and reloads apply.
    bool isShownChannel() const;
    // Sending allowed and a record loaded; focused: the slider holds the
    // focus too (the user's own move).
    bool mayAct() const { return m_sendEnabled && isLoaded(); }
    bool mayActFocused(const QWidget *slider) const;
    void send(int type, int a) { m_send(type, a); }

    // Loads record index under the echo guard: any focused control loses its
    // focus unsent, pageSteps shows what is the page's own, then the
    // equaliser, the other controls and the graph. The page sends from its
    // first load on.
    void load(QWidget *page, int index, const std::function<void()> &pageSteps);
    // The group page's high-cut handle follows its slider after an echo.
    void setHighCutFollowsSlider(bool follows) { m_highCutFollowsSlider = follows; }

    // The shared graph.
    void updateChart();
    void chartSizeChanged();
    void chartBandSelected(int point);
    void chartValueChanged(const GEQ_Param &value);
    void watchFocus(const QObject *watched, const QEvent *event);

    // Control steps, each only while the page may act.
    void gainSliderMoved(int band);
    void gainEditFinished(int band);
    void freqEditFinished(int band);
    void qEditFinished(int band);
    void cutTypeChosen(int cut, int type);
    void cutSliderMoved(int cut, int position);
    // Compressor, delays and balance: only while their slider holds the focus.
    void compressorMoved(CompressorValue which, int value);
    void delayMoved(int side, int value);
    void balanceMoved(int value);
    // A click on a switch; only clicks reach it, so the echo guard is not
    // consulted. Ids of switches the page lacks are ignored.
    void switchClicked(int id);
    // The switch texts for a new language, once a record is loaded.
    void retextSwitches();

    // An echo of the mixer for channel ch: reloads what the shared controls
    // show of it, inside the echo guard, while ch is loaded and on screen.
    void applyEcho(int param, int ch, int sub);
    bool echoIsShown(int ch) const { return isShownChannel() && ch == channel(); }
    bool &sendFlag() { return m_sendEnabled; }
    // The part of applyEcho inside the guard; false for a parameter the
    // shared controls do not show.
    bool syncEcho(int param, int sub);

private:
    EqFilterSection &eq() { return m_controls->eq(); }
    void setUp(QWidget *page, const OutputControls &controls, const RouteButtons &routes,
               OutputControlSection::Sender send);

    Chartview *m_chart;
    const int m_first;
    const int m_count;
    int m_index = -1;
    bool m_sendEnabled = false; // nothing is sent before the first load
    bool m_highCutFollowsSlider = false;
    OutputControlSection::Sender m_send;
    std::unique_ptr<OutputControlSection> m_controls;
};

// moc wants every slot declared and defined in its own class, so the slots,
// graph calls and events that all output pages hand to their OutputPageCore
// `core` (or their retranslate) unchanged are defined here once; each page
// declares them in its header.
#define K47M_OUTPUT_PAGE_FORWARDERS(Page)                                                              \
    void Page::changeEvent(QEvent *event)                                                              \
    {                                                                                                  \
        if (event->type() == QEvent::LanguageChange)                                                   \
            retranslate();                                                                             \
        else                                                                                           \
            QWidget::changeEvent(event);                                                               \
    }                                                                                                  \
    void Page::updateChart() { core.updateChart(); }                                                   \
    void Page::chartSizeChanged() { core.chartSizeChanged(); }                                         \
    void Page::chartBandSelected(int point) { core.chartBandSelected(point); }                         \
    void Page::chartValueChanged(GEQ_Param value) { core.chartValueChanged(value); }                   \
    bool Page::eventFilter(QObject *watched, QEvent *event)                                            \
    {                                                                                                  \
        core.watchFocus(watched, event);                                                               \
        return false;                                                                                  \
    }                                                                                                  \
    void Page::all_Slider_DB_slot(int band) { core.gainSliderMoved(band); }                            \
    void Page::all_LineEdit_DB_slot(int band) { core.gainEditFinished(band); }                         \
    void Page::all_LineEdit_Freq_slot(int band) { core.freqEditFinished(band); }                       \
    void Page::all_DoubleSpinBox_Q_slot(int band) { core.qEditFinished(band); }                        \
    void Page::on_comboBox_L_currentIndexChanged(int index) { core.cutTypeChosen(0, index); }          \
    void Page::on_comboBox_H_currentIndexChanged(int index) { core.cutTypeChosen(1, index); }          \
    void Page::on_horizontalSlider_LCut_valueChanged(int value) { core.cutSliderMoved(0, value); }     \
    void Page::on_horizontalSlider_HCut_valueChanged(int value) { core.cutSliderMoved(1, value); }

// The compressor slots of the main and group output pages.
#define K47M_OUTPUT_PAGE_COMPRESSOR_SLOTS(Page)                                                                         \
    void Page::on_horizontalSlider_Start_time_valueChanged(int v) { core.compressorMoved(CompressorValue::Attack, v); } \
    void Page::on_horizontalSlider_release_valueChanged(int v) { core.compressorMoved(CompressorValue::Release, v); }   \
    void Page::on_horizontalSlider_Limiter_valueChanged(int v) { core.compressorMoved(CompressorValue::Threshold, v); } \
    void Page::on_horizontalSlider_ratio_valueChanged(int v) { core.compressorMoved(CompressorValue::Ratio, v); }
