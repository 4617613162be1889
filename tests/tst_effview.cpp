/*
 * Drives the effects page through its widgets and checks three results side by side: what the
 * widgets show, what the fx records hold and which frames go out. init() fills the records with a
 * known pattern and opens the page without loading a processor; open() then loads one, empties the
 * frame spy and restarts the frame numbering. From there a test moves a control, reports a drag on
 * the graph, or changes the records and calls setSynchronized as an echo would. Channels 28 to 31
 * stand for fx[0] to fx[3], and page and test work on the same records.
 */
#include "pages/effects/EFF_View.h"
#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/PageTest.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/ItemDelegate.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MListView.h"
#include "widgets/MSlider.h"

#include "app/Language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QValidator>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace MixerModel;

// The effects page on a shown, active window with the shared graph beside
// it: loading, return levels, programs and parameters, the equaliser and
// cut filters, echoes and texts.

namespace {

// Sequence number expected in the first frame after open(), which sets the counter to one less.
constexpr int FirstSeq = 20;

// Builds the expected frames for a list of bodies, numbered upwards from first. A test that clears
// the spy halfway has to allow for the numbers already used.
QStringList framesOf(const QList<QByteArray> &bodies, int first = FirstSeq)
{
    return framesOfBytes(bodies, first);
}

// Distinct values for every word the page shows, different per processor.
void fillPattern()
{
    // Tests further down rely on these exact numbers, such as gain code 120 for band 3 of FX1 or
    // main level 190, so a change here means changing them too.
    for (int f = 0; f < FxCount; ++f) {
        FxChannelRecord &r = fx[f];
        r.hpfFreq = 100 + 10 * f;   // 120 Hz ...
        r.lpfFreq = 2000 + 50 * f;
        r.hpfType = 1 + f;
        r.lpfType = 6 - f;
        // The switch is stored inverted: 0 means the equaliser is on. FX1 and FX3 therefore start
        // on, FX2 and FX4 off.
        r.eqOn = f % 2;
        // The record has five bands although the page shows four. The fifth is filled as well, so
        // that a wrong band index meets a plausible value.
        for (int b = 0; b < 5; ++b) {
            r.eqGain[b] = 100 + 10 * b + f;
            r.eqQ[b] = 7 + b + f;
            r.eqFreq[b] = 300 + 400 * b + 10 * f;
        }
        // The two shelves are set opposite to each other on every processor, so mixing up low and
        // high shows at once.
        r.lowShelf = f % 2 ? 127 : 0;
        r.highShelf = f % 2 ? 0 : 127;
        r.mainSend = 190 - f;
        // SUB1 of FX1 gets 20 * 0 + 0 = 0, which covers the level that is shown as minus infinity.
        for (int s = 0; s < 8; ++s)
            r.subSend[s] = 20 * s + f;
        for (int n = 0; n < 8; ++n)
            r.fxParam[n] = 30 + 5 * n + f;
        r.effectType = 3 + 4 * f;     // 3, 7, 11, 15
        r.userProgram = 17 + 3 * f;   // User-1, -4, -7, -10
    }
}

// Index 0 is the main level and 1 to 8 are the subgroups, so entry id belongs to subSend[id - 1].
// The labels below follow the same order.
const char *const levelSliders[9] = {
    "horizontalSlider_MAIN_VOL_SEND", "horizontalSlider_SUB1_VOL_SEND", "horizontalSlider_SUB2_VOL_SEND",
    "horizontalSlider_SUB3_VOL_SEND", "horizontalSlider_SUB4_VOL_SEND", "horizontalSlider_SUB5_VOL_SEND",
    "horizontalSlider_SUB6_VOL_SEND", "horizontalSlider_SUB7_VOL_SEND", "horizontalSlider_SUB8_VOL_SEND",
};
const char *const levelLabels[9] = {
    "label_MAIN_VOL_SEND", "label_SUB1_VOL", "label_SUB2_VOL", "label_SUB3_VOL", "label_SUB4_VOL",
    "label_SUB5_VOL", "label_SUB6_VOL", "label_SUB7_VOL", "label_SUB8_VOL",
};
// By parameter index 0-7.
const char *const paramSliders[8] = {
    "horizontalSlider_Rev_colour", "horizontalSlider_Rev_Decay", "horizontalSlider_Echo_Delay",
    "horizontalSlider_Echo_Repeat", "horizontalSlider_Frequence", "horizontalSlider_Depth",
    "horizontalSlider_Pre_Delay", "horizontalSlider_Damp",
};
// Same order as paramSliders and fxParam, so one index n picks the slider, its label and the
// record's value.
const char *const paramLabels[8] = {
    "label_Rev_Colour", "label_Rev_Decay", "label_Echo_Delay", "label_Echo_Repeat",
    "label_Frequence", "label_Depth", "label_Pre_Delay", "label_Damp",
};

// Position i holds program i + 1, since effectType counts from 1 and the combo box from 0.
const QStringList fx123Presets{"CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE",
                               "DELAY+REV", "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY",
                               "CHORUS", "PHASE", "FLANGER", "TREMOL"};
const QStringList fx4Presets{"HALL", "ROOM", "PLATE", "LATGLE STAGE", "SMALL STAGE", "VACAL ECHO",
                             "KARAOKE ECHO", "DELAY", "SINGLE DELAY", "EARLY REF", "CHORUS", "PHASER",
                             "FLANGER", "SYNPHONIC", "DOUBLER", "VOCAL ECHO2"};

// Compared with the slider's style sheet as a whole string, so even a changed space fails. The
// inactive sheet has no rule for the handle.
const QString activeSheet = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);}");
const QString inactiveSheet = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(70,70,70);border-radius:2px;margin: 0 15px;}");

// Value text of parameter n for program index p, or null for "unchanged".
QString paramText(int fxIndex, int p, int n, int v)
{
    // Here p counts from 0 like the combo box, one less than effectType, and -1 means that no
    // preset is selected.
    const bool fx4 = fxIndex == 3;
    auto f = [](double x, int d) { return QString::number(x, 'f', d); };
    switch (n) {
    case 0: return QString::number(v) + "%";
    case 1:
        if (!fx4) return f(v / 10.0, 1) + "s";
        // FX4 spreads the stored value over a decay range that depends on the program. For p = 1
        // and v = 51 this gives 51 * 2.9 / 127 + 0.3 = 1.46, shown as "1.5s".
        if (p == 1) return f(v * 2.9 / 127 + 0.3, 1) + "s";
        if (p <= 4) return f(v * 9.7 / 127 + 0.3, 1) + "s";
        if (p == 9) return f(v * 9.9 / 127 + 0.1, 1) + "s";
        // A null string means that this program leaves the label alone. It must stay null and not
        // become an empty text, because parameterLayout() asks isNull().
        return QString();
    case 2:
        if (!fx4) return f(v * 5.0, 2) + "ms";
        // 715 / 143 is 5, so both branches count 5 ms per step and differ only in format: v = 20
        // reads "100.00ms" on FX1 to FX3 and "100ms" on FX4.
        if (p <= 8 || p == 15) return QString::number(v * 715 / 143) + "ms";
        return QString();
    case 3: return QString::number(v) + "%";
    case 4:
        if (!fx4) return QString::number(v) + "Hz";
        // The product is still an integer and only the division by 100.0 makes it a fraction: v =
        // 84 gives 3360 / 100.0, shown as "33.60Hz".
        if (p == 10) return f(v * 40 / 100.0, 2) + "Hz";
        if (p == 11 || p == 12) return f(v * 8 / 100.0, 2) + "Hz";
        if (p == 13 || p == 14) return f(v * 33 / 100.0, 2) + "Hz";
        return QString();
    case 5: return QString::number(v);
    // The reverb programs take 3.4 ms per step and the others 1.98 ms, so v = 106 reads "360.40ms"
    // or "209.88ms". An unselected preset, p = -1, counts as reverb.
    case 6: return f((p < 5 || p == 9) ? v * 340 / 100.0 : v * 198 / 100.0, 2) + "ms";
    case 7: return QString::number(v) + "%";
    }
    return QString();
}

} // namespace

// The base class supplies the page m_view, the graph m_chart, the frame spy m_spy and w(), which
// finds a widget by its object name. Qt Test calls init() and cleanup() around each data row, so
// rows don't inherit each other's page.
class TestEffView : public PageTest<EFF_View>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructionFittings();

    // loading and return levels
    void loadsEachProcessor_data();
    void loadsEachProcessor();
    void loadSendsNothingAndDropsOpenEdit();
    void badModelValuesStandClamped_data();
    void badModelValuesStandClamped();
    void levelSlidersSend_data();
    void levelSlidersSend();
    void inertBeforeFirstLoad();
    void refusedChannelKeepsPage();

    // programs and parameters
    void parameterLayout_data();
    void parameterLayout();
    void rangesStayAcrossProcessors();
    void presetChoiceSends();
    void userChoiceSends();
    void parameterSlidersSend_data();
    void parameterSlidersSend();
    void saveMenuSendsMemoryNumber();

    // equaliser, cut filters and graph
    void bandControlsSend_data();
    void bandControlsSend();
    void switchesSend_data();
    void switchesSend();
    void cutControlsSend_data();
    void cutControlsSend();
    void graphDragSendsThreeFrames();
    void graphCutDrag();
    void focusRules();
    void updateChartOnlyInFront();

    // echoes and texts
    void echoesReload_data();
    void echoesReload();
    void echoesIgnored_data();
    void echoesIgnored();
    void echoWhileAnotherPageInFront();
    void echo32RefreshesTexts();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void languageChangeBeforeLoad_data();
    void languageChangeBeforeLoad();

private:
    void open(int channel);
    // Joining the frames into one text lets a single comparison check their number, order and
    // content.
    QString sentNow() const { return sentFrames(*m_spy).join('\n'); }
};

// The pattern must be in the records before the page opens. No processor is loaded here, so a test
// that doesn't call open() or setChannel() sees the form as it was designed.
void TestEffView::init()
{
    clear();
    fillPattern();
    selectedChannel = 28;
    QVERIFY(openPage());
}

void TestEffView::cleanup()
{
    closePage();
}

// selectedChannel has to name the same channel as the page, because the page ignores echoes and
// updateChart() while another channel is in front. Clearing the spy and setting the sequence come
// last, so that whatever the load does cannot shift the numbers a test expects.
void TestEffView::open(int channel)
{
    selectedChannel = channel;
    m_view->setChannel(channel);
    m_spy->clear();
    setFrameSequence(FirstSeq - 1);
}

// Checks what the constructor adds to the form, before any processor is loaded.
void TestEffView::constructionFittings()
{
    for (const char *name : {"comboBox_L", "comboBox_H", "comboBox_effect_mode", "comboBox_UserMode"}) {
        auto *box = w<MComboBox>(name);
        auto *view = qobject_cast<MListView *>(box->view());
        QVERIFY2(view, name);
        QCOMPARE(view->styleSheet(),
                 QStringLiteral("QListView{border:1px solid rgb(0, 160, 230); background-color: "
                                "rgba(0, 160, 230,230);color:rgb(255,255,255)}"));
        QVERIFY(dynamic_cast<ItemDelegate *>(view->itemDelegate()));
        // The list view sits inside the combo box's popup container, so its parent is the window
        // that must be frameless and translucent.
        QWidget *popup = view->parentWidget();
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
    for (int b = 1; b <= 4; ++b) {
        const QByteArray n = QByteArray::number(b);
        auto *gain = qobject_cast<const QDoubleValidator *>(w<QLineEdit>("lineEdit_EQ_DB" + n)->validator());
        QVERIFY(gain);
        // The limits are far wider than the slider's 0 to 240 codes. The validator restricts the
        // form of the input, such as one decimal place, and lets gains through that no slider
        // position matches.
        QCOMPARE(gain->bottom(), -99999.0);
        QCOMPARE(gain->top(), 99999.0);
        QCOMPARE(gain->decimals(), 1);
        auto *freq = qobject_cast<const QIntValidator *>(w<QLineEdit>("lineEdit_EQ_Freq" + n)->validator());
        QVERIFY(freq);
        QCOMPARE(freq->bottom(), 0);
        QCOMPARE(freq->top(), 99999);
    }
    QCOMPARE(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), pagestyle::pageScrollBar);
    // The form's state until the first load.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("效果通道"));
    QVERIFY(w<MSlider>(paramSliders[0])->isEnabled());
    QCOMPARE(m_spy->count(), 0);
}

// ---- loading -----------------------------------------------------------------------

void TestEffView::loadsEachProcessor_data()
{
    QTest::addColumn<int>("channel");
    for (int ch = 28; ch <= 31; ++ch)
        QTest::newRow(qPrintable(QString::number(ch))) << ch;
}

// Calls setChannel() directly instead of open(), since open() would empty the spy and hide frames
// sent by the load itself. selectedChannel is still 28 from init(), so the load has to follow the
// argument.
void TestEffView::loadsEachProcessor()
{
    QFETCH(int, channel);
    const int f = channel - 28;
    // Another processor first, so that nothing stays from the form.
    m_view->setChannel(f == 3 ? 29 : 31);
    // The step between FX4 and another processor forces the page to exchange the preset names too,
    // because the two lists differ.
    m_view->setChannel(channel);
    QCOMPARE(m_spy->count(), 0);
    const FxChannelRecord &r = fx[f];

    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("效果通道%1").arg(f + 1));
    auto *presets = w<MComboBox>("comboBox_effect_mode");
    QStringList items;
    for (int i = 0; i < presets->count(); ++i)
        items << presets->itemText(i);
    QCOMPARE(items, f == 3 ? fx4Presets : fx123Presets);
    // Both numbers are turned into list positions: on FX1 program 3 selects entry 2, ROOM, and
    // user program 17 selects entry 0, User-1.
    QCOMPARE(presets->currentIndex(), r.effectType - 1);
    QCOMPARE(w<MComboBox>("comboBox_UserMode")->currentIndex(), r.userProgram - 17);

    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("%1Hz").arg(freqIndexToHz(r.hpfFreq)));
    QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("%1Hz").arg(freqIndexToHz(r.lpfFreq)));
    // The expected position is asked from the graph, which does the conversion from frequency to
    // slider travel, so slider and curve cannot drift apart.
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1));
    QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), r.hpfType);
    QCOMPARE(w<MComboBox>("comboBox_H")->currentIndex(), r.lpfType);

    for (int b = 0; b < 4; ++b) {
        const QByteArray n = QByteArray::number(b + 1);
        QCOMPARE(w<MSlider>("horizontalSlider_DB" + n)->value(), r.eqGain[b]);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB" + n)->text(), QString::number(gainCodeToDb(r.eqGain[b]), 'f', 1));
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq" + n)->text(), QString::number(freqIndexToHz(r.eqFreq[b])));
        QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q" + n)->value(), r.eqQ[b] / 10.0);
    }
    for (int id = 0; id < 9; ++id) {
        const int level = id == 0 ? r.mainSend : r.subSend[id - 1];
        QCOMPARE(w<MSlider>(levelSliders[id])->value(), level);
        // Level 0 has a text of its own and does not go through faderLevelText().
        QCOMPARE(w<QLabel>(levelLabels[id])->text(), level == 0 ? QStringLiteral("- ∞") : faderLevelText(level));
    }
    const bool on = r.eqOn == 0;
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), on ? QStringLiteral("开") : QStringLiteral("关"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), on ? pagestyle::switchOn : pagestyle::switchOff);
    // The shelf and pass buttons work as a pair: exactly one of them carries the selected style,
    // chosen by whether the shelf value is non-zero.
    QCOMPARE(w<QToolButton>("toolButton_ls1")->styleSheet(),
             r.lowShelf ? pagestyle::shapeSelected : pagestyle::shapeUnselected);
    QCOMPARE(w<QToolButton>("toolButton_pass1")->styleSheet(),
             r.lowShelf ? pagestyle::shapeUnselected : pagestyle::shapeSelected);
    QCOMPARE(w<QToolButton>("toolButton_ls5")->styleSheet(),
             r.highShelf ? pagestyle::shapeSelected : pagestyle::shapeUnselected);

    // The graph block, drawn once with no selection.
    const GEQ_Data data = m_chart->eqData();
    QCOMPARE(data.count, 4);
    for (int b = 0; b < 4; ++b) {
        QCOMPARE(data.freq[b], float(freqIndexToHz(r.eqFreq[b])));
        QCOMPARE(data.gain[b], float(gainCodeToDb(r.eqGain[b])));
        QCOMPARE(data.q[b], r.eqQ[b] / 10.0f);
    }
    QCOMPARE(data.type[0], r.lowShelf);
    // The high shelf belongs to the last band, index 3, and the low shelf to band 0.
    QCOMPARE(data.type[3], r.highShelf);
    QCOMPARE(data.cutFreq[0], float(freqIndexToHz(r.hpfFreq)));
    QCOMPARE(data.cutFreq[1], float(freqIndexToHz(r.lpfFreq)));
    QCOMPARE(data.cutType[0], r.hpfType);
    QCOMPARE(data.cutType[1], r.lpfType);
    // -1 means that no point is selected; a fresh load must not highlight one.
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(m_spy->count(), 0);
}

// An edit that is still open when a load arrives must be thrown away. If the page committed the
// typed 9 dB, the record would hold 210 and a frame would go out.
void TestEffView::loadSendsNothingAndDropsOpenEdit()
{
    open(28);
    auto *edit = w<QLineEdit>("lineEdit_EQ_DB1");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "9");
    // Changed behind the page's back, so the reload has something new to show: code 150 is (150 -
    // 120) / 10 = 3.0 dB.
    fx[0].eqGain[0] = 150;
    m_view->setChannel(28);
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(fx[0].eqGain[0], 150);
    QCOMPARE(edit->text(), QStringLiteral("3.0"));
    QVERIFY(!edit->hasFocus());
}

// effectType is valid from 1 to 16 and userProgram from 17 to 36; the rows lie just outside those
// ranges or at the ends of a byte. Levels 251 and 255 exceed the slider's maximum of 250.
void TestEffView::badModelValuesStandClamped_data()
{
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("userProgram");
    QTest::addColumn<int>("level");
    QTest::newRow("none chosen") << 0 << 0 << 0;
    QTest::newRow("past the lists") << 17 << 37 << 251;
    QTest::newRow("byte ends") << 255 << 16 << 255;
}

// Values the widgets cannot show are clamped or left unselected on screen, while the record keeps
// them as they came.
void TestEffView::badModelValuesStandClamped()
{
    QFETCH(int, effectType);
    QFETCH(int, userProgram);
    QFETCH(int, level);
    fx[1].effectType = effectType;
    fx[1].userProgram = userProgram;
    fx[1].mainSend = level;
    fx[1].subSend[7] = level;
    // The type lists end at index 6, so 7 is already too high in the row with level 0.
    fx[1].hpfType = 7 + level;
    fx[1].lpfType = -1;
    // With level 0 this is exactly the top of the gain slider, and in the other rows it lies above
    // it.
    fx[1].eqGain[0] = 240 + level;
    fx[1].eqFreq[1] = 2855 + level;
    open(29);
    QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), -1);
    QCOMPARE(w<MComboBox>("comboBox_H")->currentIndex(), -1);
    QCOMPARE(w<MSlider>("horizontalSlider_DB1")->value(), 240);
    // The text is worked out from the record's unclamped code, so it may differ from the slider,
    // which stops at 240.
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB1")->text(), QString::number(gainCodeToDb(240 + level), 'f', 1));
    QCOMPARE(fx[1].eqGain[0], 240 + level);
    QCOMPARE(w<MComboBox>("comboBox_effect_mode")->currentIndex(), -1);
    QCOMPARE(w<MComboBox>("comboBox_UserMode")->currentIndex(), -1);
    QCOMPARE(w<MSlider>(levelSliders[0])->value(), qMin(level, 250));
    QCOMPARE(w<QLabel>(levelLabels[8])->text(), level == 0 ? QStringLiteral("- ∞") : faderLevelText(level));
    // Clamping a slider can raise its change signal. These checks make sure that the clamped
    // position doesn't flow back into the record.
    QCOMPARE(fx[1].mainSend, level);
    QCOMPARE(fx[1].effectType, effectType);
    QCOMPARE(m_spy->count(), 0);
}

void TestEffView::levelSlidersSend_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("channel");
    // id % 4 spreads the nine sliders over the four processors: id 5, SUB5, is tried on channel
    // 29.
    for (int id = 0; id < 9; ++id)
        QTest::newRow(levelSliders[id]) << id << 28 + id % 4;
}

// One key step must reach the slider, the record, the label and the frame. For SUB4 on FX1 the
// level goes from 60 to 61 and the body is 0x13, 28, 3, 61.
void TestEffView::levelSlidersSend()
{
    QFETCH(int, id);
    QFETCH(int, channel);
    const int f = channel - 28;
    open(channel);
    auto *slider = w<MSlider>(levelSliders[id]);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_Right);
    const int value = before + 1;
    QCOMPARE(slider->value(), value);
    QCOMPARE(id == 0 ? fx[f].mainSend : fx[f].subSend[id - 1], value);
    QCOMPARE(w<QLabel>(levelLabels[id])->text(), faderLevelText(value));
    // The main level has a command of its own with a fixed 0 in the third byte, where the subgroup
    // command carries the index from 0 to 7.
    const QByteArray body = id == 0 ? bodyBytes({0x12, channel, 0, value}) : bodyBytes({0x13, channel, id - 1, value});
    QCOMPARE(sentNow(), framesOf({body}).join('\n'));
}

// Until a processor is loaded, nothing that reaches the page may touch the records or the graph,
// or send a frame.
void TestEffView::inertBeforeFirstLoad()
{
    // The return page is in front; the effects page was never opened.
    selectedChannel = 27;
    const FxChannelRecord before = fx[0];
    const GEQ_Data graphBefore = m_chart->eqData();
    const QString title = w<QLabel>("label_title")->text();
    // The echo numbers equal the command bytes of the frames, so 18 is 0x12 and 32 is 0x20.
    // Calling the slot by name returns false if it is missing, which the check would catch.
    for (int param : {4, 5, 6, 7, 8, 9, 15, 18, 19, 32})
        QVERIFY(QMetaObject::invokeMethod(m_view, "setSynchronized", Q_ARG(int, param), Q_ARG(int, 27), Q_ARG(int, 0)));
    GEQ_Param drag{3.0f, 2.0f, 1000, 0};
    m_view->chartValueChanged(drag);
    m_view->updateChart();
    m_view->chartSizeChanged();
    // The widgets do move here; what must stay away are their consequences, the label text, the
    // record and the frame.
    w<MSlider>(levelSliders[0])->setValue(100);
    w<MSlider>("horizontalSlider_DB1")->setValue(200);
    QTest::mouseClick(w<QToolButton>("toolButton_eq_sw"), Qt::LeftButton);
    QCOMPARE(m_spy->count(), 0);
    // Comparing the raw bytes also finds a change in a field that no widget shows.
    QCOMPARE(memcmp(&before, &fx[0], sizeof before), 0);
    const GEQ_Data graphAfter = m_chart->eqData();
    QCOMPARE(memcmp(&graphBefore, &graphAfter, sizeof graphBefore), 0);
    QCOMPARE(w<QLabel>("label_title")->text(), title);
    // The placeholder text from the form, which the page replaces at the first load.
    QCOMPARE(w<QLabel>(levelLabels[0])->text(), QStringLiteral("100Hz"));
}

// 27 and 32 are the neighbours of the valid channels 28 to 31. After a refusal the page must keep
// showing FX3 and also keep sending for it.
void TestEffView::refusedChannelKeepsPage()
{
    open(30);
    m_view->setChannel(27);
    m_view->setChannel(32);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("效果通道3"));
    auto *slider = w<MSlider>(levelSliders[3]);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyClick(slider, Qt::Key_Right);
    // The body is built after the key press, so it reads the level already stepped from 42 to 43.
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x13, 30, 2, fx[2].subSend[2]})}).join('\n'));
}

// ---- programs and parameters -------------------------------------------------------------

void TestEffView::parameterLayout_data()
{
    // Channel 29 stands for the three processors with a common program list and 31 for FX4 with
    // its own. p = -1 and p = 16 lie just outside the preset list.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("p");
    for (int ch : {29, 31}) {
        for (int p = -1; p <= 16; ++p)
            QTest::newRow(qPrintable(QStringLiteral("FX%1 p%2").arg(ch - 27).arg(p))) << ch << p;
    }
}

// Works out the expected ranges, live sliders and texts from the program number and compares all
// eight parameters with the page.
void TestEffView::parameterLayout()
{
    QFETCH(int, channel);
    QFETCH(int, p);
    const int f = channel - 28;
    const bool fx4 = f == 3;
    for (int n = 0; n < 8; ++n)
        fx[f].fxParam[n] = 40 + 11 * n; // 40 .. 117
    fx[f].effectType = p + 1;
    open(channel);
    // Only the combo box and the texts treat both ends alike as no preset. The layout still goes
    // by the stored number: p = -1 is laid out like the first program, p = 16 not at all.
    const int shown = p >= 0 && p <= 15 ? p : -1;
    QCOMPARE(w<MComboBox>("comboBox_effect_mode")->currentIndex(), shown);

    // Ranges: the form's, then those the program names (maximum set first).
    struct Range { int min, max; };
    // The first load starts from these ranges and replaces only those the program names. For FX1
    // to FX3 the named ranges equal the form's, so on a fresh page they change nothing.
    Range ranges[8] = {{0, 100}, {3, 75}, {16, 136}, {0, 100}, {1, 40}, {0, 127}, {0, 100}, {0, 100}};
    if (!fx4) {
        if (p <= 7) { ranges[0] = {0, 100}; ranges[1] = {3, 75}; }
        else if (p <= 11) { ranges[2] = {16, 136}; ranges[3] = {0, 100}; }
        else if (p <= 15) { ranges[4] = {1, 40}; ranges[5] = {0, 127}; }
    } else {
        ranges[6] = {0, 100};
        ranges[4] = {0, 100};
        if (p <= 9 || p == 15) { ranges[7] = {0, 100}; ranges[3] = {0, 100}; }
        // The echo programs each have an Echo-Delay range of their own. Programs missing from this
        // map set wide ranges for Rev-Decay, Echo-Delay and Depth instead.
        const QMap<int, Range> delays{{5, {6, 149}}, {6, {8, 53}}, {7, {4, 149}}, {8, {0, 149}}, {15, {6, 149}}};
        if (delays.contains(p)) {
            ranges[2] = delays.value(p);
        } else {
            ranges[1] = {0, 127};
            ranges[2] = {0, 127};
            ranges[5] = {0, 127};
        }
    }
    // Live sliders by program group; above 15 the form's state stays.
    QSet<int> live;
    // Stays true while the program belongs to a group. Otherwise no slider is switched on or off,
    // and all eight are expected enabled as in the form.
    bool laidOut = true;
    if (!fx4) {
        if (p <= 7) live = {0, 1};
        else if (p <= 11) live = {2, 3};
        else if (p <= 15) live = {4, 5};
        else laidOut = false;
    } else {
        if (p <= 4 || p == 9) live = {6, 7, 1};
        else if ((p >= 5 && p <= 8) || p == 15) live = {6, 2, 3};
        else if (p <= 14) live = {4, 5};
        else laidOut = false;
    }
    for (int n = 0; n < 8; ++n) {
        auto *slider = w<MSlider>(paramSliders[n]);
        QCOMPARE(slider->minimum(), ranges[n].min);
        QCOMPARE(slider->maximum(), ranges[n].max);
        const int v = fx[f].fxParam[n];
        // The slider shows the nearest value in its range: Echo-Delay 62 on FX4's p = 6, with the
        // range 8 to 53, stands at 53.
        QCOMPARE(slider->value(), qBound(ranges[n].min, v, ranges[n].max));
        if (laidOut) {
            QCOMPARE(slider->isEnabled(), live.contains(n));
            QCOMPARE(slider->styleSheet(), live.contains(n) ? activeSheet : inactiveSheet);
        } else {
            QVERIFY(slider->isEnabled());
        }
        // The text uses the record's value and not the clamped position, so the same example reads
        // 62 * 5 = "310ms" beside a slider at 53.
        const QString text = paramText(f, shown, n, v);
        // A label the program leaves alone still has the form's placeholder, because this page has
        // had no earlier load.
        QCOMPARE(w<QLabel>(paramLabels[n])->text(), text.isNull() ? QStringLiteral("100Hz") : text);
        QCOMPARE(fx[f].fxParam[n], v);
    }
    QCOMPARE(m_spy->count(), 0);
}

// Slider ranges outlive a change of processor: a program sets the ranges it names and leaves the
// rest as the previous load made them.
void TestEffView::rangesStayAcrossProcessors()
{
    fx[3].effectType = 7;   // KARAOKE ECHO: Echo-Delay 8-53
    fx[3].fxParam[2] = 140;
    open(31);
    QCOMPARE(w<MSlider>(paramSliders[2])->maximum(), 53);
    QCOMPARE(w<MSlider>(paramSliders[2])->value(), 53);
    // 140 * 715 / 143 = 700, taken from the record although the slider stops at 53.
    QCOMPARE(w<QLabel>(paramLabels[2])->text(), QStringLiteral("700ms"));
    fx[0].effectType = 1;   // CHAMBER names no Echo-Delay range
    open(28);
    QCOMPARE(w<MSlider>(paramSliders[2])->minimum(), 8);
    QCOMPARE(w<MSlider>(paramSliders[2])->maximum(), 53);
    // The leftover range does no harm to the operator's control, because CHAMBER's layout keeps
    // this slider disabled.
    QVERIFY(!w<MSlider>(paramSliders[2])->isEnabled());
    // FX4 from HALL to CHORUS: Rev-Decay goes dark and keeps its text.
    fx[3].effectType = 1;
    open(31);
    const QString decay = w<QLabel>(paramLabels[1])->text();
    auto *presets = w<MComboBox>("comboBox_effect_mode");
    presets->setFocus();
    QTRY_VERIFY(presets->hasFocus());
    // Entry 10 is program 11, for which Rev-Decay has no text, so the label has to keep what HALL
    // wrote.
    presets->setCurrentIndex(10);
    QVERIFY(!w<MSlider>(paramSliders[1])->isEnabled());
    QCOMPARE(w<QLabel>(paramLabels[1])->text(), decay);
}

void TestEffView::presetChoiceSends()
{
    // Program 12 is entry 11; one step down gives entry 12 and program 13, the first modulation
    // program. That crosses a group border, so the live sliders must change as well.
    fx[0].effectType = 12;
    open(28);
    auto *presets = w<MComboBox>("comboBox_effect_mode");
    presets->setFocus();
    QTRY_VERIFY(presets->hasFocus());
    QTest::keyClick(presets, Qt::Key_Down); // CHORUS
    QCOMPARE(fx[0].effectType, 13);
    // Choosing a preset leaves the stored user memory as it was, and userChoiceSends() checks the
    // reverse.
    QCOMPARE(fx[0].userProgram, 17);
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x1F, 28, 13})}).join('\n'));
    QVERIFY(w<MSlider>(paramSliders[4])->isEnabled());
    QVERIFY(!w<MSlider>(paramSliders[2])->isEnabled());
}

void TestEffView::userChoiceSends()
{
    fx[2].userProgram = 20; // User-4
    open(30);
    auto *users = w<MComboBox>("comboBox_UserMode");
    users->setFocus();
    QTRY_VERIFY(users->hasFocus());
    QTest::keyClick(users, Qt::Key_Down); // User-5
    QCOMPARE(fx[2].userProgram, 21);
    QCOMPARE(fx[2].effectType, 11);
    // Presets and user memories share one command and one number range, 1 to 16 and 17 to 36.
    // User-5 therefore goes out as 21.
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x1F, 30, 21})}).join('\n'));
    // The memory already shown: no change, nothing sent.
    m_spy->clear();
    // Entry 4 is current already, and a combo box does not signal a change when the same index is
    // set again.
    users->setCurrentIndex(4);
    QCOMPARE(m_spy->count(), 0);
}

void TestEffView::parameterSlidersSend_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("effectType");
    QTest::addColumn<int>("n");
    // The slot is written out here instead of being asked from sendSlot(). Echo-Delay shows why it
    // depends on the processor: slot 0 on FX2 but slot 1 on FX4.
    QTest::addColumn<int>("slot");
    QTest::newRow("FX2 WARM DELAY Echo-Delay") << 29 << 10 << 2 << 0;
    QTest::newRow("FX2 WARM DELAY Echo-Repeat") << 29 << 10 << 3 << 1;
    QTest::newRow("FX1 CHAMBER Rev-Colour") << 28 << 1 << 0 << 0;
    QTest::newRow("FX3 CHAMBER Rev-Decay") << 30 << 1 << 1 << 1;
    QTest::newRow("FX1 CHORUS Frequence") << 28 << 13 << 4 << 0;
    QTest::newRow("FX1 CHORUS Depth") << 28 << 13 << 5 << 1;
    QTest::newRow("FX4 KARAOKE Echo-Delay") << 31 << 7 << 2 << 1;
    QTest::newRow("FX4 KARAOKE Echo-Repeat") << 31 << 7 << 3 << 2;
    QTest::newRow("FX4 HALL Pre-Delay") << 31 << 1 << 6 << 0;
    QTest::newRow("FX4 HALL Damp") << 31 << 1 << 7 << 2;
    QTest::newRow("FX4 HALL Rev-Decay") << 31 << 1 << 1 << 1;
    QTest::newRow("FX4 CHORUS Frequence") << 31 << 11 << 4 << 0;
}

void TestEffView::parameterSlidersSend()
{
    QFETCH(int, channel);
    QFETCH(int, effectType);
    QFETCH(int, n);
    QFETCH(int, slot);
    const int f = channel - 28;
    fx[f].effectType = effectType;
    // 20 lies inside the range of every row with room above it, so the page step upwards is a real
    // change and the load doesn't clamp.
    fx[f].fxParam[n] = 20;
    open(channel);
    auto *slider = w<MSlider>(paramSliders[n]);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    // Page keys step every parameter slider, Rev-Colour (single step 0) too.
    QTest::keyClick(slider, Qt::Key_PageUp);
    // Read back from the slider, so the test doesn't depend on how large the page step is.
    const int value = slider->value();
    QVERIFY(value > 20);
    QCOMPARE(fx[f].fxParam[n], value);
    QCOMPARE(w<QLabel>(paramLabels[n])->text(), paramText(f, effectType - 1, n, value));
    // The frame names the slot and not the parameter index; the receiver needs the current program
    // to know which parameter is meant.
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x20, channel, 0, slot, value})}).join('\n'));
}

void TestEffView::saveMenuSendsMemoryNumber()
{
    fx[2].userProgram = 20;
    open(30);
    auto *save = w<QToolButton>("toolButton_Save");
    QCOMPARE(save->popupMode(), QToolButton::InstantPopup);
    QStringList entries;
    // The timer has to be started before the click, because the click opens the menu and does not
    // return until it closes. The shot then runs inside the menu's own event loop.
    QTimer::singleShot(100, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            entries << a->text();
        // Entry 4 is User-5. Return triggers the active entry and closes the menu, which lets the
        // click below return.
        menu->setActiveAction(menu->actions().at(4));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_COMPARE(m_spy->count(), 1);
    QStringList users;
    for (int i = 1; i <= 20; ++i)
        users << QStringLiteral("User-%1").arg(i);
    QCOMPARE(entries, users);
    // Saving counts the memories from 1, so User-5 is 5 here, although the program command sends
    // the same memory as 21.
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x21, 30, 5})}).join('\n'));
    // Saving into a memory doesn't select it: record and combo box stay on User-4.
    QCOMPARE(fx[2].userProgram, 20);
    QCOMPARE(w<MComboBox>("comboBox_UserMode")->currentIndex(), 3);
    // Without a connection no notice claims a save.
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
}

// ---- equaliser and cut filters ------------------------------------------------------------

namespace {
// Body of a band frame, read from the record at the moment of the call, so it must be built after
// the control was moved. The frequency index is split into high and low byte: 472 becomes 1 and
// 216.
QByteArray bandBody(int channel, int b)
{
    const FxChannelRecord &r = fx[channel - 28];
    return bodyBytes({0x09, channel, b, r.eqQ[b], r.eqGain[b], r.eqFreq[b] >> 8, r.eqFreq[b] & 0xFF});
}
}

void TestEffView::bandControlsSend_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("band");
    // The first and last band on the first and last processor, through each of the four controls
    // that can change a band.
    for (int ch : {28, 31}) {
        for (const char *c : {"slider", "gain", "freq", "q"}) {
            for (int b : {0, 3})
                QTest::newRow(qPrintable(QStringLiteral("FX%1 %2 %3").arg(ch - 27).arg(c).arg(b + 1)))
                    << ch << QString::fromLatin1(c) << b;
        }
    }
}

// Whichever control is used, the record, the other widgets of the band, the graph's selection and
// the frames must agree afterwards.
void TestEffView::bandControlsSend()
{
    QFETCH(int, channel);
    QFETCH(QString, control);
    QFETCH(int, band);
    const int f = channel - 28;
    open(channel);
    const QByteArray n = QByteArray::number(band + 1);
    QList<QByteArray> expected;
    if (control == "slider") {
        auto *slider = w<MSlider>("horizontalSlider_DB" + n);
        slider->setFocus();
        QTRY_VERIFY(slider->hasFocus());
        const int before = fx[f].eqGain[band];
        // On FX1 band 1 the code goes from 100 to 101, which the edit shows as (101 - 120) / 10 =
        // -1.9.
        QTest::keyClick(slider, Qt::Key_Up);
        QCOMPARE(fx[f].eqGain[band], before + 1);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB" + n)->text(), QString::number(gainCodeToDb(before + 1), 'f', 1));
        expected << bandBody(channel, band);
    } else if (control == "gain") {
        auto *edit = w<QLineEdit>("lineEdit_EQ_DB" + n);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, "-3.5");
        QTest::keyClick(edit, Qt::Key_Return);
        // Typed decibels become a code in tenths around 120: -3.5 gives 120 - 35 = 85.
        QCOMPARE(fx[f].eqGain[band], 85);
        QCOMPARE(edit->text(), QStringLiteral("-3.5"));
        QCOMPARE(w<MSlider>("horizontalSlider_DB" + n)->value(), 85);
        // Return commits the edit and gives up the focus, so the next key press doesn't land in
        // the field.
        QVERIFY(!edit->hasFocus());
        // The slider's own slot sends first, then the edit.
        expected << bandBody(channel, band) << bandBody(channel, band);
    } else if (control == "freq") {
        auto *edit = w<QLineEdit>("lineEdit_EQ_Freq" + n);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, "1003");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(fx[f].eqFreq[band], 472);
        QCOMPARE(edit->text(), QStringLiteral("1003"));
        QVERIFY(!edit->hasFocus());
        expected << bandBody(channel, band);
    } else {
        auto *q = w<MDoubleSpinBox>("doubleSpinBox_Q" + n);
        q->setFocus();
        QTRY_VERIFY(q->hasFocus());
        q->selectAll();
        QTest::keyClicks(q, "1.3");
        QTest::keyClick(q, Qt::Key_Return);
        // Q is stored in tenths, so 1.3 becomes 13.
        QCOMPARE(fx[f].eqQ[band], 13);
        QVERIFY(!q->hasFocus());
        expected << bandBody(channel, band);
    }
    // Working on a band also selects its point on the graph, even if no point was selected after
    // the load.
    QCOMPARE(m_chart->selectedPoint(), band);
    QCOMPARE(sentNow(), framesOf(expected).join('\n'));
}

void TestEffView::switchesSend_data()
{
    // The body column holds the whole expected frame body, and switchesSend() also reads from it
    // which end and which shape was pressed.
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("selected");
    for (int ch : {28, 31}) {
        const int f = ch - 28;
        const QString fxName = QStringLiteral("FX%1 ").arg(f + 1);
        // eqOn is 0 on FX1 and 1 on FX4.
        QTest::newRow(qPrintable(fxName + "EQ")) << ch << "toolButton_eq_sw" << bodyBytes({0x08, ch, f == 0 ? 1 : 0}) << -1;
        // A shape button sends even if its shape is already set: FX4 starts with the low shelf at
        // 127, and LS still has to send 127.
        QTest::newRow(qPrintable(fxName + "LS")) << ch << "toolButton_ls1" << bodyBytes({0x0F, ch, 0, 127}) << 0;
        QTest::newRow(qPrintable(fxName + "P1")) << ch << "toolButton_pass1" << bodyBytes({0x0F, ch, 0, 0}) << 0;
        // The third byte picks the end, 0 for low and 1 for high, and the high end selects point
        // 3.
        QTest::newRow(qPrintable(fxName + "HS")) << ch << "toolButton_ls5" << bodyBytes({0x0F, ch, 1, 127}) << 3;
        QTest::newRow(qPrintable(fxName + "P4")) << ch << "toolButton_pass5" << bodyBytes({0x0F, ch, 1, 0}) << 3;
    }
}

void TestEffView::switchesSend()
{
    QFETCH(int, channel);
    QFETCH(QString, button);
    QFETCH(QByteArray, body);
    QFETCH(int, selected);
    open(channel);
    // A point is selected beforehand to tell the buttons apart: the shape buttons must move the
    // selection, the equaliser switch must leave it at 1.
    m_chart->selectPoint(1);
    auto *b = m_view->findChild<QToolButton *>(button);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(sentNow(), framesOf({body}).join('\n'));
    const FxChannelRecord &r = fx[channel - 28];
    if (button == "toolButton_eq_sw") {
        QCOMPARE(b->text(), r.eqOn == 0 ? QStringLiteral("开") : QStringLiteral("关"));
        QCOMPARE(b->styleSheet(), r.eqOn == 0 ? pagestyle::switchOn : pagestyle::switchOff);
        QCOMPARE(m_chart->selectedPoint(), 1);
        return;
    }
    // Byte 3 of the body is the shape, where any non-zero value means shelf, and byte 2 is the
    // end.
    const bool shelf = body.at(3) != 0;
    QCOMPARE(b->styleSheet(), pagestyle::shapeSelected);
    const bool low = body.at(2) == 0;
    QCOMPARE(low ? r.lowShelf : r.highShelf, shelf ? 127 : 0);
    QCOMPARE(m_chart->eqData().type[low ? 0 : 3], shelf ? 127 : 0);
    QCOMPARE(m_chart->selectedPoint(), selected);
}

void TestEffView::cutControlsSend_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("control");
    for (int ch : {28, 31})
        for (const char *c : {"comboBox_L", "comboBox_H", "horizontalSlider_LCut", "horizontalSlider_HCut"})
            QTest::newRow(qPrintable(QStringLiteral("FX%1 %2").arg(ch - 27).arg(c))) << ch << QString::fromLatin1(c);
}

void TestEffView::cutControlsSend()
{
    QFETCH(int, channel);
    QFETCH(QString, control);
    const int f = channel - 28;
    open(channel);
    auto *widget = m_view->findChild<QWidget *>(control);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    const FxChannelRecord &r = fx[f];
    if (control.startsWith("comboBox")) {
        const bool low = control == "comboBox_L";
        const int before = low ? r.hpfType : r.lpfType;
        // FX1's high-cut type is 6, the last entry, where Down would do nothing, so the step goes
        // upwards in the list instead.
        QTest::keyClick(widget, before < 6 ? Qt::Key_Down : Qt::Key_Up);
        const int type = low ? r.hpfType : r.lpfType;
        QCOMPARE(qAbs(type - before), 1);
        QCOMPARE(m_chart->eqData().cutType[low ? 0 : 1], type);
        QCOMPARE(sentNow(), framesOf({bodyBytes({low ? 0x06 : 0x07, channel, type})}).join('\n'));
        return;
    }
    const bool low = control.endsWith("LCut");
    auto *slider = qobject_cast<MSlider *>(widget);
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_PageUp);
    QVERIFY(slider->value() > before);
    // The cut filters are points 100 and 200 on the graph, apart from the band points 0 to 3.
    QCOMPARE(m_chart->selectedPoint(), low ? 100 : 200);
    // The slider itself has no frequency scale here. The graph turns its position into hertz, and
    // the label and the record have to follow that number.
    const int hz = int(m_chart->eqData().cutFreq[low ? 0 : 1]);
    QCOMPARE(w<QLabel>(low ? "label_LCut" : "label_HCut")->text(), QStringLiteral("%1Hz").arg(hz));
    const int index = low ? r.hpfFreq : r.lpfFreq;
    QCOMPARE(index, hzToFreqIndex(hz));
    QCOMPARE(sentNow(), framesOf({bodyBytes({low ? 0x04 : 0x05, channel, index >> 8, index & 0xFF})}).join('\n'));
}

void TestEffView::graphDragSendsThreeFrames()
{
    open(31);
    // The fields are gain, Q, frequency and point. A Q of 1.29 must be rounded to 13, since
    // cutting it off would store 12.
    m_view->chartValueChanged(GEQ_Param{-4.0f, 1.29f, 1500, 1});
    QCOMPARE(fx[3].eqGain[1], 80);
    QCOMPARE(fx[3].eqQ[1], 13);
    QCOMPARE(fx[3].eqFreq[1], hzToFreqIndex(1500));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("-4.0"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QStringLiteral("1500"));
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 80);
    const QByteArray body = bandBody(31, 1);
    // The three bodies are equal, so gain, Q and frequency must all be in the record before the
    // first frame is built.
    QCOMPARE(sentNow(), framesOf({body, body, body}).join('\n'));
    // Points the page lacks send nothing.
    m_spy->clear();
    // 4 is the first band beyond the page's four, and 150 is neither a band nor one of the cut
    // points 100 and 200.
    m_view->chartValueChanged(GEQ_Param{1.0f, 1.0f, 1000, 4});
    m_view->chartValueChanged(GEQ_Param{1.0f, 1.0f, 1000, 150});
    QCOMPARE(m_spy->count(), 0);
}

void TestEffView::graphCutDrag()
{
    open(28);
    // For a cut point only the frequency counts, so one frame goes out and the zero gain and Q are
    // not used.
    m_view->chartValueChanged(GEQ_Param{0, 0, 250, 100});
    QCOMPARE(fx[0].hpfFreq, hzToFreqIndex(250));
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("250Hz"));
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    const int index = fx[0].hpfFreq;
    QCOMPARE(sentNow(), framesOf({bodyBytes({0x04, 28, index >> 8, index & 0xFF})}).join('\n'));
}

void TestEffView::focusRules()
{
    open(29);
    // Point 3 is selected first so that the move to point 1 is caused by the focus alone.
    m_chart->selectPoint(3);
    auto *gain2 = w<MSlider>("horizontalSlider_DB2");
    gain2->setFocus();
    QTRY_COMPARE(m_chart->selectedPoint(), 1);
    w<MSlider>("horizontalSlider_LCut")->setFocus();
    QTRY_COMPARE(m_chart->selectedPoint(), 100);
    auto *high = w<MSlider>("horizontalSlider_HCut");
    high->setFocus();
    QTRY_VERIFY(high->hasFocus());
    // Focus on the high-cut slider doesn't select point 200, unlike the low-cut slider, so the
    // selection is still the 100 from before.
    QCOMPARE(m_chart->selectedPoint(), 100);
    // A point pressed on the graph moves the focus to its gain slider only.
    m_view->chartBandSelected(2);
    QTRY_VERIFY(w<MSlider>("horizontalSlider_DB3")->hasFocus());
    // A cut point pressed on the graph leaves the focus where it was.
    m_view->chartBandSelected(200);
    QVERIFY(w<MSlider>("horizontalSlider_DB3")->hasFocus());
    QCOMPARE(m_spy->count(), 0);
}

void TestEffView::updateChartOnlyInFront()
{
    open(28);
    fx[0].eqGain[2] = 200;
    selectedChannel = 27;
    m_view->updateChart();
    // Still code 120 from the load, since updateChart() does nothing while another channel is in
    // front.
    QCOMPARE(w<MSlider>("horizontalSlider_DB3")->value(), 120);
    selectedChannel = 28;
    m_view->updateChart();
    QCOMPARE(w<MSlider>("horizontalSlider_DB3")->value(), 200);
    // Code 200 is (200 - 120) / 10 = 8.0 dB.
    QCOMPARE(m_chart->eqData().gain[2], 8.0f);
    QCOMPARE(m_spy->count(), 0);
}

// ---- echoes ------------------------------------------------------------------------

void TestEffView::echoesReload_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sub");
    QTest::newRow("4 low-cut frequency") << 4 << 28 << 0;
    QTest::newRow("5 high-cut frequency") << 5 << 28 << 0;
    QTest::newRow("6 low-cut type") << 6 << 28 << 0;
    // Echoes 6, 7 and 15 refresh the shown processor even if they name another effect channel,
    // while 4, 5, 9 and 18 from channel 29 are rows of echoesIgnored_data().
    QTest::newRow("6 from another channel") << 6 << 30 << 0;
    QTest::newRow("7 high-cut type") << 7 << 29 << 0;
    QTest::newRow("8 equaliser switch") << 8 << 28 << 0;
    QTest::newRow("9 band 3") << 9 << 28 << 2;
    QTest::newRow("15 low shelf") << 15 << 28 << 0;
    QTest::newRow("15 high shelf") << 15 << 31 << 1;
    QTest::newRow("18 main level") << 18 << 28 << 0;
    QTest::newRow("19 SUB8 level") << 19 << 28 << 7;
}

// Changes the whole record first and then reports one echo, so that a case can check the part it
// refreshes against values the page has not yet shown.
void TestEffView::echoesReload()
{
    QFETCH(int, param);
    QFETCH(int, channel);
    QFETCH(int, sub);
    open(28);
    // A selection other than the expected one makes it visible that the echo moves it.
    m_chart->selectPoint(1);
    FxChannelRecord &r = fx[0];
    r.hpfFreq = 500;
    r.lpfFreq = 2500;
    r.hpfType = 5;
    r.lpfType = 2;
    r.eqOn = 1;
    r.eqGain[2] = 160;
    r.eqQ[2] = 25;
    r.eqFreq[2] = 1500;
    r.lowShelf = 127;
    r.highShelf = 0;
    r.mainSend = 0;
    r.subSend[7] = 215;
    // Page and test run in the same thread, so the slot has finished when the call returns and the
    // checks need no waiting.
    QVERIFY(QMetaObject::invokeMethod(m_view, "setSynchronized", Q_ARG(int, param), Q_ARG(int, channel), Q_ARG(int, sub)));
    QCOMPARE(m_spy->count(), 0);
    switch (param) {
    case 4:
        QCOMPARE(m_chart->selectedPoint(), 100);
        QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("%1Hz").arg(freqIndexToHz(500)));
        QCOMPARE(m_chart->eqData().cutFreq[0], float(freqIndexToHz(500)));
        QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
        break;
    case 5:
        QCOMPARE(m_chart->selectedPoint(), 200);
        QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("%1Hz").arg(freqIndexToHz(2500)));
        QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1));
        break;
    case 6:
        QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), 5);
        QCOMPARE(m_chart->eqData().cutType[0], 5);
        break;
    case 7:
        QCOMPARE(w<MComboBox>("comboBox_H")->currentIndex(), 2);
        QCOMPARE(m_chart->eqData().cutType[1], 2);
        break;
    case 8:
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
        QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOff);
        break;
    case 9:
        QCOMPARE(m_chart->selectedPoint(), 2);
        // Code 160 is (160 - 120) / 10 = 4.0 dB, and the stored Q of 25 is 2.5.
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("4.0"));
        QCOMPARE(w<MSlider>("horizontalSlider_DB3")->value(), 160);
        QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString::number(freqIndexToHz(1500)));
        QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q3")->value(), 2.5);
        QCOMPARE(m_chart->eqData().gain[2], 4.0f);
        QCOMPARE(m_chart->eqData().q[2], 2.5f);
        break;
    case 15:
        if (sub == 0) {
            QCOMPARE(w<QToolButton>("toolButton_ls1")->styleSheet(), pagestyle::shapeSelected);
            QCOMPARE(w<QToolButton>("toolButton_pass1")->styleSheet(), pagestyle::shapeUnselected);
            // The graph takes the raw shelf value, 127 or 0, and not a plain yes or no.
            QCOMPARE(m_chart->eqData().type[0], 127);
            QCOMPARE(m_chart->selectedPoint(), 0);
        } else {
            QCOMPARE(w<QToolButton>("toolButton_ls5")->styleSheet(), pagestyle::shapeUnselected);
            QCOMPARE(w<QToolButton>("toolButton_pass5")->styleSheet(), pagestyle::shapeSelected);
            QCOMPARE(m_chart->eqData().type[3], 0);
            QCOMPARE(m_chart->selectedPoint(), 3);
        }
        break;
    case 18:
        // A level of 0 moves the slider to its lower end and shows the special text at the same
        // time.
        QCOMPARE(w<MSlider>(levelSliders[0])->value(), 0);
        QCOMPARE(w<QLabel>(levelLabels[0])->text(), QStringLiteral("- ∞"));
        break;
    case 19:
        QCOMPARE(w<MSlider>(levelSliders[8])->value(), 215);
        QCOMPARE(w<QLabel>(levelLabels[8])->text(), faderLevelText(215));
        QCOMPARE(w<MSlider>(levelSliders[0])->value(), 190); // other levels as loaded
        break;
    }
    // The guard is set again: the operator's next move sends.
    auto *slider = w<MSlider>(levelSliders[1]);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyClick(slider, Qt::Key_Right);
    // Exactly one frame: the echo itself sent nothing, and after it the page reacts to the
    // operator as before.
    QCOMPARE(m_spy->count(), 1);
}

void TestEffView::echoesIgnored_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sub");
    QTest::newRow("4 other channel") << 4 << 29 << 0;
    QTest::newRow("5 other channel") << 5 << 29 << 0;
    QTest::newRow("9 other channel") << 9 << 29 << 2;
    QTest::newRow("18 other channel") << 18 << 29 << 0;
    // Band 5 exists in the record but has no controls on the page, so its index 4 must be refused
    // like -1.
    QTest::newRow("9 band 5") << 9 << 28 << 4;
    QTest::newRow("9 negative band") << 9 << 28 << -1;
    // The shelf echo knows only sub 0 for low and 1 for high. The subgroup rows below lie one step
    // outside 0 to 7.
    QTest::newRow("15 sub 2") << 15 << 28 << 2;
    QTest::newRow("19 sub 8") << 19 << 28 << 8;
    QTest::newRow("19 sub -1") << 19 << 28 << -1;
    QTest::newRow("unknown id") << 44 << 28 << 0;
}

void TestEffView::echoesIgnored()
{
    QFETCH(int, param);
    QFETCH(int, channel);
    QFETCH(int, sub);
    open(28);
    m_chart->selectPoint(1);
    FxChannelRecord &r = fx[0];
    r.hpfFreq = 500;
    r.lpfFreq = 2500;
    r.eqGain[2] = 160;
    r.eqGain[4] = 10;
    r.lowShelf = 127;
    r.highShelf = 0;
    r.mainSend = 0;
    for (int s = 0; s < 8; ++s)
        r.subSend[s] = 3;
    // The widgets are read after the record changed but before the echo, so these are the old
    // values that have to survive.
    const QString lcut = w<QLabel>("label_LCut")->text();
    const QString hcut = w<QLabel>("label_HCut")->text();
    const int gain3 = w<MSlider>("horizontalSlider_DB3")->value();
    const QString pass1 = w<QToolButton>("toolButton_pass1")->styleSheet();
    QVERIFY(QMetaObject::invokeMethod(m_view, "setSynchronized", Q_ARG(int, param), Q_ARG(int, channel), Q_ARG(int, sub)));
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(m_chart->selectedPoint(), 1);
    QCOMPARE(w<QLabel>("label_LCut")->text(), lcut);
    QCOMPARE(w<QLabel>("label_HCut")->text(), hcut);
    QCOMPARE(w<MSlider>("horizontalSlider_DB3")->value(), gain3);
    QCOMPARE(w<QToolButton>("toolButton_pass1")->styleSheet(), pass1);
    QCOMPARE(w<MSlider>(levelSliders[0])->value(), 190);
    // The record now says 3 for the subgroups, so the loaded pattern 0, 20, 40 and so on proves
    // that no level was refreshed.
    for (int id = 1; id < 9; ++id)
        QCOMPARE(w<MSlider>(levelSliders[id])->value(), 20 * (id - 1));
}

void TestEffView::echoWhileAnotherPageInFront()
{
    open(29);
    // The loaded values were 1 for the switch and 2 for the type, so a refresh would show in the
    // checks below.
    fx[1].eqOn = 0;
    fx[1].hpfType = 0;
    fx[1].fxParam[2] = 99;
    selectedChannel = 27;
    const QString eqText = w<QToolButton>("toolButton_eq_sw")->text();
    for (int param : {4, 5, 6, 7, 8, 9, 15, 18, 19, 32})
        QVERIFY(QMetaObject::invokeMethod(m_view, "setSynchronized", Q_ARG(int, param), Q_ARG(int, 29), Q_ARG(int, 0)));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), eqText);
    QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), 2);
    QCOMPARE(m_spy->count(), 0);
    // The guard was never touched: the page still sends.
    selectedChannel = 29;
    auto *slider = w<MSlider>(levelSliders[2]);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(m_spy->count(), 1);
}

void TestEffView::echo32RefreshesTexts()
{
    // Program 10 is a delay on FX2, so Echo-Delay and Echo-Repeat are its live parameters.
    fx[1].effectType = 10; // WARM DELAY
    open(29);
    fx[1].fxParam[2] = 100;
    fx[1].fxParam[3] = 55;
    // Any effect channel's echo reloads the shown processor.
    QVERIFY(QMetaObject::invokeMethod(m_view, "setSynchronized", Q_ARG(int, 32), Q_ARG(int, 30), Q_ARG(int, 0)));
    // FX1 to FX3 count 5 ms per step with two decimals, so 100 reads "500.00ms".
    QCOMPARE(w<QLabel>(paramLabels[2])->text(), QStringLiteral("500.00ms"));
    QCOMPARE(w<MSlider>(paramSliders[2])->value(), 100);
    QCOMPARE(w<QLabel>(paramLabels[3])->text(), QStringLiteral("55%"));
    QCOMPARE(m_spy->count(), 0);
}

// ---- texts ---------------------------------------------------------------------------

void TestEffView::textsInBothLanguages_data()
{
    QTest::addColumn<int>("language");
    // The order of the texts must match the list of widgets in textsInBothLanguages(), as the two
    // lists are compared position by position.
    QTest::addColumn<QStringList>("texts");
    // Title, EQ switch (FX4 is off), captions, SUB1 and SUB8, MAIN.
    QTest::newRow("Chinese") << int(LanguageChinese)
        << QStringList{"效果通道4", "关", "均衡器", "音量派送", "增益(dB)：", "频率(Hz)：", "Q：", "效果保存",
                       "用户模式效果", "效果模式", "预值效果模式", "编组1：", "编组8：", "主输出：", "高通：", "低通："};
    QTest::newRow("English") << int(LanguageEnglish)
        << QStringList{"Fx4", "OFF", "EQ", "SEND", "Gain(dB)：", "Freq(Hz)：", "Q：", "FxSave",
                       "User effects", "Fx Mode", "PreSet effects", "SUB1：", "SUB8：", "MAIN：", "HPF：", "LPF："};
}

void TestEffView::textsInBothLanguages()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    // The page is loaded before the language changes, so the title and the switch must be
    // translated from the processor's state and not only from the form.
    open(31);
    QTranslator translator;
    QVERIFY(loadLanguageCatalogue(translator, language));
    QApplication::installTranslator(&translator);
    // The change reaches the windows as a posted event.
    QCoreApplication::processEvents();
    const QStringList shown{
        w<QLabel>("label_title")->text(), w<QToolButton>("toolButton_eq_sw")->text(),
        w<QLabel>("label_T_EQ")->text(), w<QLabel>("label_T_SEND")->text(), w<QLabel>("label_T_GAIN")->text(),
        w<QLabel>("label_T_FREQ")->text(), w<QLabel>("label_T_Q")->text(), w<QToolButton>("toolButton_Save")->text(),
        w<QLabel>("label_FxMode_T")->text(), w<QLabel>("label_T_SEND_2")->text(),
        w<QLabel>("label_default_mode")->text(), w<QLabel>("label_T_SUB1")->text(), w<QLabel>("label_T_SUB8")->text(),
        w<QLabel>("label_T_MAIN")->text(), w<QLabel>("label_T_HPF")->text(), w<QLabel>("label_T_LPF")->text()};
    QCOMPARE(shown, texts);
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOff);
    // The shape buttons read the same in both languages.
    QCOMPARE(w<QToolButton>("toolButton_ls1")->text(), QStringLiteral("LS"));
    QCOMPARE(w<QToolButton>("toolButton_ls5")->text(), QStringLiteral("HS"));
    QCOMPARE(w<QToolButton>("toolButton_pass1")->text(), QStringLiteral("P"));
    QCOMPARE(w<QToolButton>("toolButton_Save")->menu()->actions().at(19)->text(), QStringLiteral("User-20"));
    // A load in the installed language titles the page again.
    m_view->setChannel(28);
    QCOMPARE(w<QLabel>("label_title")->text(),
             language == LanguageEnglish ? QStringLiteral("Fx1") : QStringLiteral("效果通道1"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(),
             language == LanguageEnglish ? QStringLiteral("ON") : QStringLiteral("开"));
    // The translator is a local object, so it is removed before it goes out of scope. The posted
    // event is handled while the page still exists, and the next row starts without a translation.
    QApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(m_spy->count(), 0);
}

void TestEffView::languageChangeBeforeLoad_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("eqCaption");
    // The fx index is -1 until the first load: %1 = -1 + 1.
    QTest::newRow("Chinese") << int(LanguageChinese) << "效果通道0" << "均衡器";
    QTest::newRow("English") << int(LanguageEnglish) << "Fx0" << "EQ";
}

void TestEffView::languageChangeBeforeLoad()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, eqCaption);
    QTranslator translator;
    QVERIFY(loadLanguageCatalogue(translator, language));
    QApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    // The page has to cope with having no processor yet and still build a title.
    QCOMPARE(w<QLabel>("label_title")->text(), title);
    // The switch keeps the form's text in both rows, English included, because its text depends on
    // a loaded record. The caption beside it is translated at once.
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    QCOMPARE(w<QLabel>("label_T_EQ")->text(), eqCaption);
    QApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    // Once FX2 is loaded, a language change titles the page by its number.
    m_view->setChannel(29);
    // A second translator, since the first one may have been the Chinese catalogue.
    QTranslator english;
    QVERIFY(loadLanguageCatalogue(english, LanguageEnglish));
    QApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("Fx2"));
    QApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    // With no translator installed the page falls back to the source texts, which are Chinese.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("效果通道2"));
    QCOMPARE(m_spy->count(), 0);
}

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
K47M_TEST_MAIN(TestEffView)
#include "tst_effview.moc"
