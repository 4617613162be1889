#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/EqGraph.h"
#include "widgets/Chartview.h"

#include <QVector>

#include <functional>

class MDoubleSpinBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QSlider;
class QToolButton;
class QWidget;

struct EqBandControls
{
    QSlider *gainSlider = nullptr;
    QLineEdit *gainEdit = nullptr;
    QLineEdit *freqEdit = nullptr;
    MDoubleSpinBox *qSpin = nullptr;
};

struct EqCutControls
{
    QComboBox *type = nullptr;
    QSlider *slider = nullptr;
    QLabel *label = nullptr;
};

// Shelf and peak buttons of the first (low shelf) or last (high shelf) band.
struct EqShapeButtons
{
    QToolButton *shelf = nullptr;
    QToolButton *peak = nullptr;
};

// The buttons of the equaliser section a page files as switch rows
// (switchrows::Row::eq): its on/off switch and the shelf and peak buttons
// of the first and last band.
enum class EqButton { None, Switch, LowShelf, HighShelf, LowPeak, HighPeak };

struct EqControls
{
    QVector<EqBandControls> bands;     // 4 or 15
    EqCutControls cut[2];              // 0 low cut (high-pass), 1 high cut (low-pass)
    bool highCutFocusSelects = true;   // focus on the high-cut slider selects its handle
    // After an echo of the high-cut frequency the graph's handle takes the
    // frequency of its slider's position before the slider is set (the group
    // output page); the label keeps the stored frequency.
    bool highCutEchoFollowsSlider = false;
};

// The parametric equaliser and cut filters of a detail page together with
// their link to the shared graph. The page keeps its slots and echo guard and
// calls in here: control handlers from slots that found the guard set, the
// loaders from inside an EchoGuard scope. Every command leaves through the
// page's sender with a CommandType and sub-argument, after the model word
// has been written.
class EqFilterSection
{
public:
    using WordSource = std::function<EqWords()>;
    using Sender = eqgraph::Sender;

    EqFilterSection(Chartview *chart, const EqControls &controls, WordSource words, Sender send);

    int bandCount() const { return m_controls.bands.size(); }

    // Validators on the gain and frequency edits; the filter watches the
    // focus of the gain and cut sliders (see watchFocus).
    void setUpControls(QObject *owner, QObject *focusFilter);

    // Control handlers.
    void gainSliderMoved(int band, int value);
    void gainEditFinished(int band);
    void freqEditFinished(int band);
    void qEditFinished(int band);
    void cutTypeChosen(int cut, int type);
    void cutSliderMoved(int cut, int position);
    void toggleEq();
    // The switch or a shape button, from the page's switch row.
    void fileButton(EqButton which, QToolButton *button);
    // A click on the switch or a shape button: stores and sends.
    void applySwitch(EqButton which);

    // Displays from the model.
    void showEqSwitch(bool withGraph = true);
    // Shows the switch or shape pair of a button from the model, with the
    // graph (a shape button selects its band).
    void showSwitch(EqButton which);

    // Loaders. loadChannel also brings the section to the front: only then
    // does it write into the shared graph.
    void loadChannel();
    void reloadBands();
    void showCutFrequencies();
    void focusBand(int point);
    void applyChartValue(const GEQ_Param &value);
    void selectPoint(int point);
    // The page's event filter: focus on a watched slider selects its point.
    void watchFocus(const QObject *watched, const QEvent *event);

    // The page leaves the front: an edit still open in it ends as its focus
    // goes, while the graph still shows this channel; after that the
    // section leaves the graph to the next page until its next load.
    void leaveGraph(QWidget *page);

    // Echoes.
    // Reloads what an echo of the equaliser or cut filters names (cut
    // frequencies, cut types, switch, bands, shapes); own: the echo is for
    // the channel shown (frequencies and bands follow only their own
    // channel). False for any other parameter.
    bool applyEcho(const controlrows::Echo &echo);

private:
    // which: 0 band 1, 1 band 4; shelf true stores 127, false 0.
    void chooseShape(int which, bool shelf);
    void showShape(int which, bool selectItsPoint);
    // Graph point of a watched control, -1 for any other object.
    int focusPoint(const QObject *watched) const;
    void syncCutFreq(int cut);
    void syncCutType(int cut);
    void syncBand(int band);

    // Band operations: show one value and send the band.
    void sendBandGain(int band, bool toChart);
    void sendBandFreq(int band, int hz, bool toChart);
    void sendBandQ(int band, float q, bool toChart);
    void setBandGainWidgets(int band, float db);
    void setBandFreqText(int band, float hz);
    void setBandQValue(int band, float q);

    bool isBand(int band) const { return band >= 0 && band < bandCount(); }
    void showCutLabel(int cut, int hz);
    void showGraphCutType(int cut, int type);
    void showBand(int band, const EqWords &w);
    void styleShape(int which, int shape);

    Chartview *m_chart;
    EqControls m_controls;
    WordSource m_words;
    Sender m_send;
    bool m_inFront = false;
    QToolButton *m_eqSwitch = nullptr;
    EqShapeButtons m_shape[2]; // 0 band 1, 1 band 4; absent on the output pages
};
