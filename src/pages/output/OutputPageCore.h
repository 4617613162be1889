#pragma once

#include "pages/output/OutputControlSection.h"
#include "pages/shared/DetailPage.h"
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
// (its echo guard flag), the switch buttons, the page interface and the
// slots whose bodies are the same on every output page. Each page derives
// from it beside QWidget and keeps only what is its own (titles, routing,
// copy, frequency shift). The page's header declares the shared slots for
// moc only, so they stand in the page's own meta-object with these bodies.
class OutputPageCore : public DetailPage
{
public:
    // Button-group ids of the switches.
    enum SwitchId { SwitchRouteL = 0, SwitchRouteR = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };
    using RouteButtons = QVector<QPair<QAbstractButton *, int>>;

    // The page's graph calls, applied to the loaded record.
    void updateChart() override;
    void chartSizeChanged() override;
    void chartBandSelected(int point) override;
    void chartValueChanged(GEQ_Param value) override;
    void leavePage() override;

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

protected:
    // The page loads the output records firstIndex .. firstIndex + count - 1.
    OutputPageCore(Chartview *chart, int firstIndex, int count);
    ~OutputPageCore() override;

    bool isLoaded() const { return m_index >= m_first && m_index < m_first + m_count; }
    int index() const { return m_index; }
    int channel() const;
    // Loaded and on screen: the state in which echoes and reloads apply.
    bool isShownChannel() const;
    // Sending allowed and a record loaded; focused: the slider holds the
    // focus too (the user's own move).
    bool mayAct() const { return sendEnabled && isLoaded(); }
    bool mayActFocused(const QWidget *slider) const;
    void send(int type, int a) { m_send(type, a); }

    // Loads record index under the echo guard: any focused control loses its
    // focus unsent, pageSteps shows what is the page's own, then the
    // equaliser, the other controls and the graph. The page sends from its
    // first load on.
    void load(int index, const std::function<void()> &pageSteps);
    // The group page's high-cut handle follows its slider after an echo.
    void setHighCutFollowsSlider(bool follows) { m_highCutFollowsSlider = follows; }

    // The page's event filter: focus on a gain or cut slider selects its
    // point on the graph; every event goes on to its widget.
    bool watchFocus(const QObject *watched, const QEvent *event);

    // Compressor, delays and balance: only while their slider holds the focus.
    void delayMoved(int side, int value);
    void balanceMoved(int value);
    // A click on a switch; only clicks reach it, so the echo guard is not
    // consulted. Ids of switches the page lacks are ignored.
    void switchClicked(int id);
    // The switch texts for a new language, once a record is loaded.
    void retextSwitches();

    bool echoIsShown(int ch) const { return isShownChannel() && ch == channel(); }
    // The part of an echo inside the guard; false for a parameter the
    // shared controls do not show.
    bool syncEcho(int param, int sub);

    // Slot bodies shared by the output pages, each page declaring the slots
    // it has in its own order. Bands and cut filters act only while the
    // page may act; the compressor sliders also only while focused.
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);

    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    // Only clicks reach it, so the echo guard is not consulted.
    void allButtonSlot_SW(int id);
    // An echo of the mixer for channel ch: reloads what the shared controls
    // show of it, inside the echo guard, while ch is loaded and on screen.
    void setSynchronized(int param, int ch, int sub = 0);

    // Set: the controls may act and send; nothing is sent before the first load.
    bool sendEnabled = false;

private:
    EqFilterSection &eq() { return m_controls->eq(); }
    void setUp(QWidget *page, const OutputControls &controls, const RouteButtons &routes,
               OutputControlSection::Sender send);
    // Compressor values: only while their slider holds the focus.
    void compressorMoved(CompressorValue which, int value);

    Chartview *m_chart;
    QWidget *m_page = nullptr;
    const int m_first;
    const int m_count;
    int m_index = -1;
    bool m_highCutFollowsSlider = false;
    OutputControlSection::Sender m_send;
    std::unique_ptr<OutputControlSection> m_controls;
};
