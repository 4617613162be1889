/*
 * Keeps three things in step for one page's equaliser: the words in the model, the page's widgets
 * and the shared graph. Handlers turn a widget's reading into the stored code, write it, update
 * graph and widgets, and call the sender with a command and at most a band index, so the word must
 * be stored first. Loaders and echoes go the other way, from the words to graph and widgets.
 * m_inFront, set by loadChannel and cleared by leaveGraph, holds back changes to the graph while
 * another page has it. The section has no echo guard of its own: whoever calls a loader or an echo
 * must hold one, or the widgets' signals come back as edits.
 */
#include "pages/shared/EqFilterSection.h"

#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/helpers/StyleSheetSetter.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QtMath>

#include <utility>

namespace {
using eqgraph::CutFreqCommand;
using eqgraph::CutPoint;
using eqgraph::MaxFreqHz;
using eqgraph::MinFreqHz;
using eqgraph::ShapeBand;
using eqgraph::cutFreqWord;
using eqgraph::shapeWord;

constexpr float MaxGainDb = 12.0f;
// Stored for a shelf, with 0 for a peak; the displays treat any nonzero word as a shelf.
constexpr int ShelfOn = 127;
constexpr int ShapeCommand[2] = {CmdLowShelf, CmdHighShelf};
constexpr int CutTypeCommand[2] = {CmdHpfType, CmdLpfType};

// Cut filters and shape switches come in pairs: index 0 or 1.
bool isPairIndex(int i) { return i == 0 || i == 1; }
// Anything but 0 yields the low-pass word, so callers check isPairIndex first.
int *cutTypeWord(const EqWords &w, int cut) { return cut == 0 ? w.hpfType : w.lpfType; }

// Gives up the focus without the second editingFinished that Qt 5 sends
// when a finished edit loses its focus.
void dropFocus(QWidget *w)
{
    const QSignalBlocker blocker(w);
    w->clearFocus();
}
}

EqFilterSection::EqFilterSection(Chartview *chart, const EqControls &controls, WordSource words,
                                 Sender send)
    : m_chart(chart), m_controls(controls), m_words(std::move(words)), m_send(std::move(send))
{
}

// The validators are children of owner because setValidator does not take ownership, and one of
// each kind serves all the bands.
void EqFilterSection::setUpControls(QObject *owner, QObject *focusFilter)
{
    for (const EqBandControls &b : qAsConst(m_controls.bands))
        b.gainSlider->installEventFilter(focusFilter);
    for (const EqCutControls &c : m_controls.cut)
        c.slider->installEventFilter(focusFilter);

    // The slots read the text with toFloat, so the validators accept only
    // what the C locale reads, whatever the system's decimal separator.
    auto *gainValidator = new QDoubleValidator(-99999, 99999, 1, owner);
    // The default notation would also accept an exponent such as 1e3. The range is far wider than
    // the gain limit on purpose of the handler: a typed 50 is accepted here and clamped to 12 in
    // gainEditFinished.
    gainValidator->setNotation(QDoubleValidator::StandardNotation);
    gainValidator->setLocale(QLocale::c());
    auto *freqValidator = new QIntValidator(0, 99999, owner);
    freqValidator->setLocale(QLocale::c());
    for (const EqBandControls &b : qAsConst(m_controls.bands)) {
        b.gainEdit->setValidator(gainValidator);
        b.freqEdit->setValidator(freqValidator);
    }
    for (const EqCutControls &c : m_controls.cut)
        MComboBox::installDropDownView(c.type);
}

// Skipping a point that is already selected ends the circle in which a press on the graph focuses
// a slider and the slider's focus selects the point again.
void EqFilterSection::selectPoint(int point)
{
    if (m_inFront && m_chart->selectedPoint() != point)
        m_chart->selectPoint(point);
}

// ---- control handlers ------------------------------------------------------

void EqFilterSection::gainSliderMoved(int band, int value)
{
    if (!isBand(band))
        return;
    // m_words() returns a set of pointers into the record, so writing through the temporary
    // changes the model. The slider's position is the gain code itself and needs no conversion.
    m_words().gain[band] = value;
    sendBandGain(band, true);
}

void EqFilterSection::gainEditFinished(int band)
{
    if (!isBand(band))
        return;
    QLineEdit *edit = m_controls.bands[band].gainEdit;
    // A typed 20 becomes 12 and -30 becomes -12. The decibels are then stored as a code, and
    // sendBandGain shows what that code stands for, not the digits typed.
    const float db = qBound(-MaxGainDb, edit->text().toFloat(), MaxGainDb);
    m_words().gain[band] = dbToGainCode(db);
    sendBandGain(band, true);
    dropFocus(edit);
}

void EqFilterSection::freqEditFinished(int band)
{
    if (!isBand(band))
        return;
    QLineEdit *edit = m_controls.bands[band].freqEdit;
    // The fraction is cut off after clamping. The record keeps only a frequency index, while graph
    // and edit get these hertz; a later load takes the hertz from the index instead.
    const int hz = int(qBound(MinFreqHz, edit->text().toFloat(), MaxFreqHz));
    m_words().freq[band] = hzToFreqIndex(hz);
    sendBandFreq(band, hz, true);
    dropFocus(edit);
}

void EqFilterSection::qEditFinished(int band)
{
    if (!isBand(band))
        return;
    MDoubleSpinBox *spin = m_controls.bands[band].qSpin;
    const float q = float(spin->value());
    // Q is stored in tenths, so 1.4 becomes 14. Rounding matters because the float product can
    // fall just below the whole number.
    m_words().q[band] = qRound(q * 10.0f);
    sendBandQ(band, q, true);
    // Without Return the box keeps the focus, so the operator can go on changing it.
    if (spin->enterPressed())
        dropFocus(spin);
}

void EqFilterSection::cutTypeChosen(int cut, int type)
{
    if (!isPairIndex(cut))
        return;
    *cutTypeWord(m_words(), cut) = type;
    showGraphCutType(cut, type);
    m_send(CutTypeCommand[cut], -1);
}

void EqFilterSection::cutSliderMoved(int cut, int position)
{
    // The graph turns the position into hertz; a page behind has no say.
    if (!isPairIndex(cut) || !m_inFront)
        return;
    // Selected before the handle moves, so the graph marks the point being changed.
    selectPoint(CutPoint[cut]);
    const int hz = m_chart->setCutFromSlider(cut, position);
    showCutLabel(cut, hz);
    *cutFreqWord(m_words(), cut) = hzToFreqIndex(hz);
    m_send(CutFreqCommand[cut], -1);
}

void EqFilterSection::toggleEq()
{
    int &on = *m_words().eqOn;
    // The word works in reverse of its name: showEqSwitch takes 0 as on and bypasses the graph for
    // anything else. Any nonzero value toggles back to 0.
    on = on == 0 ? 1 : 0;
    m_send(CmdEqOn, -1);
}

// chooseShape(1, true) stores 127 and sends CmdHighShelf. A null word means this equaliser has no
// such switch, and nothing is stored or sent. The buttons are not restyled here; showSwitch does
// that.
void EqFilterSection::chooseShape(int which, bool shelf)
{
    if (!isPairIndex(which))
        return;
    int *word = shapeWord(m_words(), which);
    if (!word)
        return;
    *word = shelf ? ShelfOn : 0;
    m_send(ShapeCommand[which], -1);
}

// The equaliser switch must be filed before loadChannel runs, since showEqSwitch writes to the
// button unchecked. A shape pair is optional, but styleShape needs both of its buttons.
void EqFilterSection::fileButton(EqButton which, QToolButton *button)
{
    switch (which) {
    case EqButton::None: break;
    case EqButton::Switch: m_eqSwitch = button; break;
    case EqButton::LowShelf: m_shape[0].shelf = button; break;
    case EqButton::HighShelf: m_shape[1].shelf = button; break;
    case EqButton::LowPeak: m_shape[0].peak = button; break;
    case EqButton::HighPeak: m_shape[1].peak = button; break;
    }
}

void EqFilterSection::applySwitch(EqButton which)
{
    switch (which) {
    case EqButton::None: break;
    case EqButton::Switch: toggleEq(); break;
    case EqButton::LowShelf: chooseShape(0, true); break;
    case EqButton::LowPeak: chooseShape(0, false); break;
    case EqButton::HighShelf: chooseShape(1, true); break;
    case EqButton::HighPeak: chooseShape(1, false); break;
    }
}

// Shelf and peak of one pair share a call because a click on either restyles both.
void EqFilterSection::showSwitch(EqButton which)
{
    switch (which) {
    case EqButton::None: break;
    case EqButton::Switch: showEqSwitch(); break;
    case EqButton::LowShelf:
    case EqButton::LowPeak: showShape(0, true); break;
    case EqButton::HighShelf:
    case EqButton::HighPeak: showShape(1, true); break;
    }
}

// ---- displays ----------------------------------------------------------------

void EqFilterSection::showEqSwitch(bool withGraph)
{
    const bool on = *m_words().eqOn == 0;
    QToolButton *button = m_eqSwitch;
    setStyleSheetIfChanged(button, on ? pagestyle::switchOn : pagestyle::switchOff);
    button->setText(on ? QLabel::tr("开") : QLabel::tr("关"));
    // With withGraph false only the button changes and the graph's bypass stays as it is.
    if (withGraph && m_inFront)
        m_chart->setBypass(!on);
}

void EqFilterSection::styleShape(int which, int shape)
{
    const EqShapeButtons &b = m_shape[which];
    if (!b.shelf || !b.peak)
        return;
    setStyleSheetIfChanged(b.shelf, shape != 0 ? pagestyle::shapeSelected : pagestyle::shapeUnselected);
    setStyleSheetIfChanged(b.peak, shape != 0 ? pagestyle::shapeUnselected : pagestyle::shapeSelected);
}

// The buttons follow the word even while the page is behind; the graph's point and band type
// change only in front.
void EqFilterSection::showShape(int which, bool selectItsPoint)
{
    if (!isPairIndex(which))
        return;
    const int *word = shapeWord(m_words(), which);
    if (!word)
        return;
    styleShape(which, *word);
    if (selectItsPoint)
        selectPoint(ShapeBand[which]);
    if (m_inFront)
        m_chart->setBandType(ShapeBand[which], *word);
}

void EqFilterSection::showCutLabel(int cut, int hz)
{
    m_controls.cut[cut].label->setText(QString::number(hz) + QLatin1String("Hz"));
}

// ---- loaders -----------------------------------------------------------------

void EqFilterSection::showBand(int band, const EqWords &w)
{
    // The codes are turned back into units: a Q word of 14 shows as 1.4.
    setBandGainWidgets(band, float(gainCodeToDb(w.gain[band])));
    setBandFreqText(band, float(freqIndexToHz(w.freq[band])));
    setBandQValue(band, w.q[band] / 10.0f);
}

void EqFilterSection::loadChannel()
{
    m_inFront = true;
    const EqWords w = m_words();
    // The graph gets its values before the widgets because showCutFrequencies reads the cut
    // sliders' positions back from it.
    eqgraph::push(m_chart, w, bandCount());

    showEqSwitch(false);
    for (int b = 0; b < bandCount(); ++b)
        showBand(b, w);
    for (int which = 0; which < 2; ++which) {
        // Styles the buttons without showShape, which would also select the shape's point.
        if (const int *shape = shapeWord(w, which))
            styleShape(which, *shape);
    }
    showCutFrequencies();
    // A changed index makes the box emit, so without the caller's guard a load would be taken for
    // a choice of filter type.
    m_controls.cut[0].type->setCurrentIndex(*w.hpfType);
    m_controls.cut[1].type->setCurrentIndex(*w.lpfType);
}

// The widgets are refreshed even when the page is behind. The cut filters' labels, sliders and
// types are left alone.
void EqFilterSection::reloadBands()
{
    const EqWords w = m_words();
    if (m_inFront)
        eqgraph::reloadBands(m_chart, w, bandCount());
    for (int b = 0; b < bandCount(); ++b)
        showBand(b, w);
}

void EqFilterSection::showCutFrequencies()
{
    const EqWords w = m_words();
    showCutLabel(0, freqIndexToHz(*w.hpfFreq));
    showCutLabel(1, freqIndexToHz(*w.lpfFreq));
    // The position comes from the graph's handle, not from the hertz, which is why this has to run
    // again after the graph is resized.
    for (int cut = 0; cut < 2; ++cut)
        m_controls.cut[cut].slider->setValue(m_chart->cutSliderValue(cut));
}

void EqFilterSection::focusBand(int point)
{
    // A point that is not a band leaves the focus where it is.
    if (isBand(point))
        m_controls.bands[point].gainSlider->setFocus();
}

void EqFilterSection::leaveGraph(QWidget *page)
{
    // Losing the focus finishes an edit as Return does, or drops one that
    // its validator does not accept yet.
    QWidget *focused = QApplication::focusWidget();
    if (focused && page->isAncestorOf(focused)) {
        // A gain edit sends its band and moves its slider, whose own send
        // would be a second frame for the one edit.
        QSlider *moved = nullptr;
        for (const EqBandControls &b : qAsConst(m_controls.bands)) {
            if (b.gainEdit == focused)
                moved = b.gainSlider;
        }
        // A null slider blocks nothing, which covers every focused widget other than a gain edit.
        // The slider still moves while blocked; only its signal is held back.
        const QSignalBlocker quiet(moved);
        focused->clearFocus();
    }
    // Cleared last, so the edit finished just above still reaches the graph while it shows this
    // page.
    m_inFront = false;
}

void EqFilterSection::applyChartValue(const GEQ_Param &value)
{
    // The graph's edits belong to the page in front.
    if (!m_inFront)
        return;
    const EqWords w = m_words();
    // store writes the dragged values through the pointers in w, so the gain read from w below is
    // already the new one.
    const eqgraph::StoredPoint stored = eqgraph::store(w, bandCount(), value);
    const int point = stored.point;
    if (isBand(point)) {
        selectPoint(point);
        setBandGainWidgets(point, float(gainCodeToDb(w.gain[point])));
        setBandFreqText(point, float(stored.hz));
        setBandQValue(point, value.q);
    }
    for (int cut = 0; cut < 2; ++cut) {
        if (point != CutPoint[cut])
            continue;
        m_controls.cut[cut].slider->setValue(m_chart->cutSliderValue(cut));
        showCutLabel(cut, stored.hz);
    }
    // Sent last, straight through the sender, so the command goes out although the caller's guard
    // keeps the widgets silent.
    eqgraph::sendStored(point, bandCount(), m_send);
}

int EqFilterSection::focusPoint(const QObject *watched) const
{
    for (int b = 0; b < bandCount(); ++b) {
        if (watched == m_controls.bands[b].gainSlider)
            return b;
    }
    for (int cut = 0; cut < 2; ++cut) {
        // A page can opt the high cut out: with highCutFocusSelects false its slider gives -1, and
        // focusing it selects nothing.
        if (watched == m_controls.cut[cut].slider)
            return cut == 1 && !m_controls.highCutFocusSelects ? -1 : CutPoint[cut];
    }
    return -1;
}

void EqFilterSection::watchFocus(const QObject *watched, const QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return;
    const int point = focusPoint(watched);
    if (point >= 0)
        selectPoint(point);
}

// ---- echoes --------------------------------------------------------------------

bool EqFilterSection::applyEcho(const controlrows::Echo &echo)
{
    const bool own = echo.own;
    const int sub = echo.sub;
    switch (echo.param) {
    case PidHpfFreq:
    case PidLpfFreq:
        if (own)
            syncCutFreq(echo.param == PidHpfFreq ? 0 : 1);
        return true;
    case PidHpfType:
    case PidLpfType:
        syncCutType(echo.param == PidHpfType ? 0 : 1);
        return true;
    case PidEqOn:
        showEqSwitch();
        return true;
    case PidEqBand:
        // Bands past the section's (the record's fifth) are not shown.
        if (own)
            syncBand(sub);
        return true;
    case PidShelf:
        showShape(sub, true);
        return true;
    default:
        return false;
    }
}

void EqFilterSection::syncCutFreq(int cut)
{
    if (!isPairIndex(cut))
        return;
    selectPoint(CutPoint[cut]);
    const int hz = freqIndexToHz(*cutFreqWord(m_words(), cut));
    showCutLabel(cut, hz);
    if (m_inFront) {
        // Acts on the graph's selected point, hence the selectPoint above.
        m_chart->setSelectedCutFreq(cut, hz);
        // Puts the handle through the slider's own position, so it lands where a slider move would
        // have put it. The returned hertz are ignored and the label keeps those from the record.
        if (cut == 1 && m_controls.highCutEchoFollowsSlider)
            m_chart->setCutFromSlider(cut, m_chart->cutSliderValue(cut));
    }
    // The slider takes the position of the handle as it now stands.
    m_controls.cut[cut].slider->setValue(m_chart->cutSliderValue(cut));
}

void EqFilterSection::syncCutType(int cut)
{
    if (!isPairIndex(cut))
        return;
    const int type = *cutTypeWord(m_words(), cut);
    m_controls.cut[cut].type->setCurrentIndex(type);
    // The graph is set directly because the box's slot is stopped by the guard during an echo.
    showGraphCutType(cut, type);
}

void EqFilterSection::showGraphCutType(int cut, int type)
{
    if (!m_inFront)
        return;
    if (cut == 0)
        m_chart->setLowCutType(type);
    else
        m_chart->setHighCutType(type);
}

void EqFilterSection::syncBand(int band)
{
    if (!isBand(band))
        return;
    const EqWords w = m_words();
    // The point takes all three values before the graph draws it once.
    const Chartview::RedrawBatch batch(m_chart);
    // The setters below name no band; they change whichever point is selected, so this must come
    // first.
    selectPoint(band);
    const float db = float(gainCodeToDb(w.gain[band]));
    setBandGainWidgets(band, db);
    const float hz = float(freqIndexToHz(w.freq[band]));
    setBandFreqText(band, hz);
    const float q = w.q[band] / 10.0f;
    setBandQValue(band, q);
    if (m_inFront) {
        m_chart->setSelectedGain(db);
        m_chart->setSelectedFreq(hz);
        m_chart->setSelectedQ(q);
    }
}

// ---- band operations -------------------------------------------------------------

void EqFilterSection::sendBandGain(int band, bool toChart)
{
    if (!isBand(band))
        return;
    // Selection comes before setSelectedGain, which takes no band number. The two functions below
    // keep the same order for frequency and Q.
    selectPoint(band);
    // Read back from the stored code, so graph and edit show the value the record can actually
    // hold.
    const float db = float(gainCodeToDb(m_words().gain[band]));
    if (toChart && m_inFront)
        m_chart->setSelectedGain(db);
    setBandGainWidgets(band, db);
    m_send(CmdEqBand, band);
}

void EqFilterSection::sendBandFreq(int band, int hz, bool toChart)
{
    if (!isBand(band))
        return;
    selectPoint(band);
    if (toChart && m_inFront)
        m_chart->setSelectedFreq(hz);
    setBandFreqText(band, hz);
    m_send(CmdEqBand, band);
}

void EqFilterSection::sendBandQ(int band, float q, bool toChart)
{
    if (!isBand(band))
        return;
    selectPoint(band);
    if (toChart && m_inFront)
        m_chart->setSelectedQ(q);
    setBandQValue(band, q);
    m_send(CmdEqBand, band);
}

void EqFilterSection::setBandGainWidgets(int band, float db)
{
    if (!isBand(band))
        return;
    const EqBandControls &c = m_controls.bands[band];
    c.gainEdit->setText(QString::number(db, 'f', 1));
    // Set from the stored code and not from db: after the slider's own move this is the value it
    // already has, so it emits nothing and the handler is not entered again.
    c.gainSlider->setValue(m_words().gain[band]);
}

void EqFilterSection::setBandFreqText(int band, float hz)
{
    // Six significant digits write every frequency the edit accepts without an exponent or
    // trailing zeros: 20000 stays 20000.
    if (isBand(band))
        m_controls.bands[band].freqEdit->setText(QString::number(hz, 'g', 6));
}

void EqFilterSection::setBandQValue(int band, float q)
{
    if (isBand(band))
        m_controls.bands[band].qSpin->setValue(q);
}
