/*
 * Checks the mixer's shared helpers against worked values: frequency and gain codes, display
 * texts, button looks, linked faders, equaliser defaults, record copies, file opening and window
 * raising. Many checks come in pairs, where a slot ending in _data fills a table and the slot of
 * the same name then runs once per row, fetching the columns by name. The helpers in the unnamed
 * namespace let a table row pick a label setter by number or a record type by flag. The link test
 * works on the mixer model's global arrays, so it relies on the reset done in init before each
 * row.
 */
#include "share/Codecs.h"
#include "share/FileAccess.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/WindowRaise.h"
#include "support/TestMain.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <limits>

using namespace MixerModel;

namespace {
// The style sheets as the forms expect them, written out independently.
const QString OnStyle = QStringLiteral(
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
// The style constants are compared as whole strings, so spacing counts as well: the "on" sheet has
// "color:rgb" without a blank, while this one has "color: rgb" with one.
const QString OffStyle = QStringLiteral(
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
const QString PostStyle = QStringLiteral(
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
const QString PreStyle = QStringLiteral(
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgb(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");

using TextFn = QString (*)(int);
using LabelFn = std::function<void(QLabel *, int)>;

// Numbers the label setters so that a table row can carry one as an int. The null-widget test
// loops from RevColour to PreDelay, so the values must stay contiguous and those two must remain
// the first and last entries.
enum Setter {
    RevColour, RevDecay, EchoDelay, EchoRepeat, Frequence, Depth, Damp,
    Fx4RevDecay, Fx4EchoDelay, Fx4Frequence, PreDelay
};

// Copies a record whose words are numbered 1000+w onto one numbered 2000+w
// (or onto itself) and returns the target's words and the source's.
template <typename Record>
QPair<QList<int>, QList<int>> copiedWords(bool ontoItself)
{
    // Both records get distinct word values, so each word of the result tells which side it came
    // from: 1007 is word 7 of the source, 2007 is word 7 of the target.
    Record source{}, target{};
    int *s = recordWords(source);
    int *t = recordWords(target);
    const int n = recordWordCount<Record>();
    for (int w = 0; w < n; ++w) {
        s[w] = 1000 + w;
        t[w] = 2000 + w;
    }
    // With ontoItself both arguments of the copy are the same object, which exercises the aliased
    // case. The separate target is then filled but takes no part.
    Record &into = ontoItself ? source : target;
    ::copyChannelSettings(source, into);
    // Both lists are read after the copy, so the second one also reveals whether the copy altered
    // its source.
    QList<int> intoWords, sourceWords;
    for (int w = 0; w < n; ++w) {
        intoWords << recordWords(into)[w];
        sourceWords << s[w];
    }
    return {intoWords, sourceWords};
}

// Gives the setters one common signature. The first seven ignore programIndex; the Fx4 ones and
// the pre-delay choose their scale by it. A number outside the enum does nothing.
void callSetter(int setter, int programIndex, QLabel *label, int v)
{
    switch (setter) {
    case RevColour: setRevColourText(label, v); break;
    case RevDecay: setRevDecayText(label, v); break;
    case EchoDelay: setEchoDelayText(label, v); break;
    case EchoRepeat: setEchoRepeatText(label, v); break;
    case Frequence: setFrequenceText(label, v); break;
    case Depth: setDepthText(label, v); break;
    case Damp: setDampText(label, v); break;
    case Fx4RevDecay: setFx4RevDecayText(programIndex, label, v); break;
    case Fx4EchoDelay: setFx4EchoDelayText(programIndex, label, v); break;
    case Fx4Frequence: setFx4FrequenceText(programIndex, label, v); break;
    case PreDelay: setPreDelayText(programIndex, label, v); break;
    }
}
}

// Several slots share the name of the function they test. Inside the class the bare name would
// find the slot, so the calls to the tested functions need their leading "::".
class TestCodecs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each table row, not just once per slot. applyOutputLinks counts on
    // it: its rows write to the global output arrays and expect output 4 to start unlinked.
    void init() { clear(); }

    void freqIndexToHz_data();
    void freqIndexToHz();
    void hzToFreqIndex_data();
    void hzToFreqIndex();
    void everyIndexSurvivesTheRoundTrip();
    void dbToGainCode_data();
    void dbToGainCode();
    void gainCodeToDb_data();
    void gainCodeToDb();

    void texts_data();
    void texts();
    void faderTextHasNoJumpAt160();

    void faderLabel_data();
    void faderLabel();
    void effectLabels_data();
    void effectLabels();
    void settersIgnoreNullWidgets();

    void onOffButton_data();
    void onOffButton();
    void prePostButton_data();
    void prePostButton();
    void buttonTextsFollowTheCatalogue();

    void applyOutputLinks_data();
    void applyOutputLinks();
    void resetEqBands_data();
    void resetEqBands();
    void copyChannelSettings_data();
    void copyChannelSettings();

    void openFileReadWriteKeepsContents();
    void openFileReadWriteCreatesMissingFile();
    void bringWindowToFrontRestoresMinimised();
};

// The rows sit on both sides of each change of step width. The step is 1 Hz up to index 130, then
// 2 Hz up to 305, 3 Hz up to 605, 4 Hz up to 1255 and 10 Hz up to 2855. For example, index 305 is
// 150 + 175 * 2 = 500 Hz, and 306 is 503 Hz.
void TestCodecs::freqIndexToHz_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("hz");
    const int rows[][2] = {{0, 20},     {130, 150},   {131, 152},   {305, 500},  {306, 503},
                           {605, 1400}, {606, 1404},  {1255, 4000}, {1256, 4010}, {2855, 20000}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void TestCodecs::freqIndexToHz()
{
    QFETCH(int, index);
    QFETCH(int, hz);
    QCOMPARE(::freqIndexToHz(index), hz);
}

// A frequency between two steps goes down to the lower index: 151 Hz gives 130, the same as 150
// Hz. In the 3 Hz range 999 Hz gives 305 + 499 / 3 = 471, with the remainder dropped.
void TestCodecs::hzToFreqIndex_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("index");
    const int rows[][2] = {{20, 0},      {150, 130},   {151, 130},   {152, 131},   {500, 305},
                           {999, 471},   {1400, 605},  {1403, 605},  {4000, 1255}, {4009, 1255},
                           {4010, 1256}, {20000, 2855}};
    for (const auto &r : rows)
        QTest::addRow("%d Hz", r[0]) << r[0] << r[1];
}

void TestCodecs::hzToFreqIndex()
{
    QFETCH(int, hz);
    QFETCH(int, index);
    QCOMPARE(::hzToFreqIndex(hz), index);
}

// Holds for index to Hz and back. The opposite direction loses detail, since 151 Hz becomes index
// 130 and returns as 150 Hz.
void TestCodecs::everyIndexSurvivesTheRoundTrip()
{
    // Plain if with QFAIL instead of a comparison, so that the failure message names the index
    // that broke.
    for (int index = 0; index <= FreqIndexMax; ++index) {
        if (::hzToFreqIndex(::freqIndexToHz(index)) != index)
            QFAIL(qPrintable(QStringLiteral("index %1 does not come back").arg(index)));
    }
}

// The code is 120 + 10 * dB with the fraction of the sum dropped towards zero. So +1.25 gives
// 132.5 and then 132, -1.25 gives 107.5 and then 107, and -13.05 gives -10.5 and then -10. Values
// outside -12 to +12 dB are not limited here, which is why negative codes appear.
void TestCodecs::dbToGainCode_data()
{
    // A streamed value must have exactly the type of its column, hence the f suffix on the numbers
    // below.
    QTest::addColumn<float>("db");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0.0f << 120;
    QTest::newRow("+12") << 12.0f << 240;
    QTest::newRow("-12") << -12.0f << 0;
    QTest::newRow("+1.25 truncates down") << 1.25f << 132;
    QTest::newRow("-1.25 truncates up") << -1.25f << 107;
    // 0.3 has no exact float form. The two 0.3 rows guard against a sum that lands just below a
    // whole number and then loses one code to truncation.
    QTest::newRow("+0.3") << 0.3f << 123;
    QTest::newRow("-0.3") << -0.3f << 117;
    QTest::newRow("-0.05") << -0.05f << 119;
    QTest::newRow("-13.05 negative code") << -13.05f << -10;
    QTest::newRow("-20 negative code") << -20.0f << -80;
}

void TestCodecs::dbToGainCode()
{
    QFETCH(float, db);
    QFETCH(int, code);
    QCOMPARE(::dbToGainCode(db), code);
}

// The inverse is (code - 120) / 10, so 107 gives -1.3 dB. Together with the truncation in
// dbToGainCode this means that -1.25 dB comes back as -1.3 dB. QCOMPARE compares doubles with a
// small tolerance, so the tenths need not match bit for bit.
void TestCodecs::gainCodeToDb_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("db");
    QTest::newRow("120") << 120 << 0.0;
    QTest::newRow("0") << 0 << -12.0;
    QTest::newRow("240") << 240 << 12.0;
    QTest::newRow("107") << 107 << -1.3;
    QTest::newRow("-10") << -10 << -13.0;
}

void TestCodecs::gainCodeToDb()
{
    QFETCH(int, code);
    QFETCH(double, db);
    QCOMPARE(::gainCodeToDb(code), db);
}

// One table serves all functions that turn an int into a text. Qt Test columns need a type known
// to the meta-type system, so the function pointer travels as a quintptr and texts() casts it
// back.
void TestCodecs::texts_data()
{
    QTest::addColumn<quintptr>("fn");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    struct Row {
        const char *name;
        TextFn fn;
        int value;
        const char *text;
    };
    // The fader scale changes slope at 35, 135, 160, 190 and 215. For example, 34 is -120 + 34 * 2
    // = -52 dB, 100 is -50 + 65 * 0.4 = -24 dB, and 170 is -5 + 10 * 5 / 30, shown as -3.3. The
    // blank before "dB" between 135 and 214, absent at 190, is part of the expected text. Likewise
    // a ratio out of range reads "0 %" with a blank, unlike the real "0%". Minutes are not folded
    // into hours: 6001 seconds is 100:01.
    const Row rows[] = {
        {"fader 0", faderLevelText, 0, "-120.0dB"},
        {"fader 34", faderLevelText, 34, "-52.0dB"},
        {"fader 35", faderLevelText, 35, "-50.0dB"},
        {"fader 100", faderLevelText, 100, "-24.0dB"},
        {"fader 134", faderLevelText, 134, "-10.4dB"},
        {"fader 135 blank", faderLevelText, 135, "-10.0 dB"},
        {"fader 159 blank", faderLevelText, 159, "-5.2 dB"},
        {"fader 160 blank", faderLevelText, 160, "-5.0 dB"},
        {"fader 170 blank", faderLevelText, 170, "-3.3 dB"},
        {"fader 189 blank", faderLevelText, 189, "-0.2 dB"},
        {"fader 190", faderLevelText, 190, "0dB"},
        {"fader 191 blank", faderLevelText, 191, "+0.2 dB"},
        {"fader 214 blank", faderLevelText, 214, "+4.8 dB"},
        {"fader 215", faderLevelText, 215, "+5.0dB"},
        {"fader 250", faderLevelText, 250, "+10.0dB"},
        {"gain 0", inputGainText, 0, "-42.0dB"},
        {"gain 10", inputGainText, 10, "-32.0dB"},
        {"gain 11", inputGainText, 11, "-31.4dB"},
        {"gain 57", inputGainText, 57, "-0.7dB"},
        {"gain 58", inputGainText, 58, "0.0dB"},
        {"gain 59 no sign", inputGainText, 59, "0.6dB"},
        {"gain 73", inputGainText, 73, "10.0dB"},
        {"gain 74 empty", inputGainText, 74, ""},
        {"gain 255 empty", inputGainText, 255, ""},
        {"ratio 0", ratioText, 0, "0%"},
        {"ratio 100", ratioText, 100, "100%"},
        {"ratio 101", ratioText, 101, "0 %"},
        {"ratio -1", ratioText, -1, "0 %"},
        {"threshold 0", thresholdText, 0, "-50.0dB"},
        {"threshold 30", thresholdText, 30, "-20.0dB"},
        {"threshold 49", thresholdText, 49, "-1.0dB"},
        {"threshold 50", thresholdText, 50, "0dB"},
        {"threshold 51", thresholdText, 51, "+1.0dB"},
        {"pan 0", panText, 0, "L 100%"},
        {"pan 80", panText, 80, "L 20%"},
        {"pan 99", panText, 99, "L 1%"},
        {"pan 100", panText, 100, "L = R "},
        {"pan 101", panText, 101, "R 1%"},
        {"pan 200", panText, 200, "R 100%"},
        {"shift 1", freqShiftText, 1, "FB1"},
        {"shift 12", freqShiftText, 12, "FB12"},
        {"shift 0", freqShiftText, 0, "OFF"},
        {"shift -1", freqShiftText, -1, ""},
        {"time 0", secondsToTimeText, 0, "00:00"},
        {"time 9", secondsToTimeText, 9, "00:09"},
        {"time 125", secondsToTimeText, 125, "02:05"},
        {"time 599", secondsToTimeText, 599, "09:59"},
        {"time 600", secondsToTimeText, 600, "10:00"},
        {"time 605", secondsToTimeText, 605, "10:05"},
        {"time 3600", secondsToTimeText, 3600, "60:00"},
        {"time 6001", secondsToTimeText, 6001, "100:01"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << quintptr(r.fn) << r.value << QString::fromUtf8(r.text);
}

void TestCodecs::texts()
{
    QFETCH(quintptr, fn);
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(reinterpret_cast<TextFn>(fn)(value), text);
}

// mid(1) drops the sign and section() keeps what stands before the blank, so "-5.2 dB" becomes
// 5.2. The limit of 0.25 is just above the step of 0.2 dB expected here.
void TestCodecs::faderTextHasNoJumpAt160()
{
    // Both sides of the seam read about -5 dB; a wrong divisor would jump.
    const double at159 = faderLevelText(159).mid(1).section(QLatin1Char(' '), 0, 0).toDouble();
    const double at160 = faderLevelText(160).mid(1).section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(qAbs(at159 - at160) < 0.25, qPrintable(QStringLiteral("%1 vs %2").arg(at159).arg(at160)));
}

// The infinity sign is shown in a larger font, 12 points instead of 9, so each row checks the size
// along with the text.
void TestCodecs::faderLabel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("0 is minus infinity") << 0 << QStringLiteral("- ∞") << 12;
    QTest::newRow("1") << 1 << QStringLiteral("-118.0dB") << 9;
    QTest::newRow("190") << 190 << QStringLiteral("0dB") << 9;
    QTest::newRow("214") << 214 << QStringLiteral("+4.8 dB") << 9;
}

void TestCodecs::faderLabel()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QLabel label;
    // Setting 0 first leaves the label with the large font. A row such as 190 then proves that the
    // setter also brings the size back to 9, rather than inheriting a suitable default.
    setFaderLevelText(&label, 0);
    setFaderLevelText(&label, value);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.font().pointSize(), pointSize);
}

// The first group has fixed scales: decay is value / 10 seconds, so 25 reads 2.5s, and echo delay
// is value * 5 ms, so 10 reads 50.00ms.
void TestCodecs::effectLabels_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<int>("programIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Same text the label is created with in effectLabels(). Rows expecting it assert that the
    // setter leaves the label alone for that program.
    const QString unchanged = QStringLiteral("unchanged");
    QTest::newRow("colour") << int(RevColour) << 0 << 50 << QStringLiteral("50%");
    QTest::newRow("decay 25") << int(RevDecay) << 0 << 25 << QStringLiteral("2.5s");
    QTest::newRow("echo delay 10") << int(EchoDelay) << 0 << 10 << QStringLiteral("50.00ms");
    QTest::newRow("echo repeat") << int(EchoRepeat) << 0 << 7 << QStringLiteral("7%");
    QTest::newRow("frequence") << int(Frequence) << 0 << 12 << QStringLiteral("12Hz");
    QTest::newRow("depth") << int(Depth) << 0 << 9 << QStringLiteral("9");
    QTest::newRow("damp") << int(Damp) << 0 << 30 << QStringLiteral("30%");

    // The decay range depends on the program: 127 reads 3.2s for program 1 but 10.0s for program
    // 4, and 0 reads 0.3s for program 0 but 0.1s for program 9. Even -1 yields a text, whereas 5
    // and 10 leave the label as it was.
    QTest::newRow("fx4 decay p1 max") << int(Fx4RevDecay) << 1 << 127 << QStringLiteral("3.2s");
    QTest::newRow("fx4 decay p0 min") << int(Fx4RevDecay) << 0 << 0 << QStringLiteral("0.3s");
    QTest::newRow("fx4 decay p4 max") << int(Fx4RevDecay) << 4 << 127 << QStringLiteral("10.0s");
    QTest::newRow("fx4 decay p-1") << int(Fx4RevDecay) << -1 << 127 << QStringLiteral("10.0s");
    QTest::newRow("fx4 decay p9 min") << int(Fx4RevDecay) << 9 << 0 << QStringLiteral("0.1s");
    QTest::newRow("fx4 decay p9 max") << int(Fx4RevDecay) << 9 << 127 << QStringLiteral("10.0s");
    QTest::newRow("fx4 decay p5 unchanged") << int(Fx4RevDecay) << 5 << 10 << unchanged;
    QTest::newRow("fx4 decay p10 unchanged") << int(Fx4RevDecay) << 10 << 10 << unchanged;

    // Programs 8 and 15 use 5 ms per step, so 143 * 5 = 715 ms. Their neighbours 9 and 14 pin the
    // edges where the setter must keep its hands off.
    QTest::newRow("fx4 echo p8") << int(Fx4EchoDelay) << 8 << 10 << QStringLiteral("50ms");
    QTest::newRow("fx4 echo p15") << int(Fx4EchoDelay) << 15 << 143 << QStringLiteral("715ms");
    QTest::newRow("fx4 echo p9 unchanged") << int(Fx4EchoDelay) << 9 << 10 << unchanged;
    QTest::newRow("fx4 echo p14 unchanged") << int(Fx4EchoDelay) << 14 << 10 << unchanged;

    // The factor changes with the program: 0.4 Hz per step for 10, 0.08 for 11 and 12, and 0.33
    // for 13 and 14. So 100 reads 40.00Hz on program 10 but 33.00Hz on 13.
    QTest::newRow("fx4 freq p10") << int(Fx4Frequence) << 10 << 100 << QStringLiteral("40.00Hz");
    QTest::newRow("fx4 freq p11") << int(Fx4Frequence) << 11 << 50 << QStringLiteral("4.00Hz");
    QTest::newRow("fx4 freq p12") << int(Fx4Frequence) << 12 << 1 << QStringLiteral("0.08Hz");
    QTest::newRow("fx4 freq p13") << int(Fx4Frequence) << 13 << 100 << QStringLiteral("33.00Hz");
    QTest::newRow("fx4 freq p14") << int(Fx4Frequence) << 14 << 3 << QStringLiteral("0.99Hz");
    QTest::newRow("fx4 freq p9 unchanged") << int(Fx4Frequence) << 9 << 10 << unchanged;
    QTest::newRow("fx4 freq p15 unchanged") << int(Fx4Frequence) << 15 << 10 << unchanged;

    // Programs 4 and 9 count 3.4 ms per step, programs 5 and 15 count 1.98 ms, so the same value
    // 100 reads 340.00ms or 198.00ms.
    QTest::newRow("pre-delay p4") << int(PreDelay) << 4 << 100 << QStringLiteral("340.00ms");
    QTest::newRow("pre-delay p9") << int(PreDelay) << 9 << 1 << QStringLiteral("3.40ms");
    QTest::newRow("pre-delay p5") << int(PreDelay) << 5 << 100 << QStringLiteral("198.00ms");
    QTest::newRow("pre-delay p15") << int(PreDelay) << 15 << 1 << QStringLiteral("1.98ms");
}

void TestCodecs::effectLabels()
{
    QFETCH(int, setter);
    QFETCH(int, programIndex);
    QFETCH(int, value);
    QFETCH(QString, text);
    QLabel label(QStringLiteral("unchanged"));
    callSetter(setter, programIndex, &label, value);
    QCOMPARE(label.text(), text);
}

// The label setters return nothing, so for them getting through the calls without a crash is the
// whole check.
void TestCodecs::settersIgnoreNullWidgets()
{
    setFaderLevelText(nullptr, 0);
    for (int setter = RevColour; setter <= PreDelay; ++setter)
        callSetter(setter, 1, nullptr, 10);
    // The return value follows from the state alone and must be right even without a button to
    // paint.
    QCOMPARE(setOnOffButton(127, nullptr), 0);
    QCOMPARE(setOnOffButton(0, nullptr), 1);
    setPrePostButton(127, nullptr);
    QCOMPARE(bringWindowToFront(nullptr), 0);
}

// The result is inverted with respect to the input: on returns 0 and off returns 1. Any non-zero
// value counts as on, not just 127. The texts are the ones shown while no translator is installed.
void TestCodecs::onOffButton_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("127") << 127 << 0 << OnStyle << QStringLiteral("开");
    QTest::newRow("1 shows on") << 1 << 0 << OnStyle << QStringLiteral("开");
    QTest::newRow("255 shows on") << 255 << 0 << OnStyle << QStringLiteral("开");
    QTest::newRow("0") << 0 << 1 << OffStyle << QStringLiteral("关");
}

void TestCodecs::onOffButton()
{
    QFETCH(int, on);
    QFETCH(int, result);
    QFETCH(QString, style);
    QFETCH(QString, text);
    QToolButton plain;
    // A second, separate button, so that the output variant is seen to set style and text by
    // itself and match the plain one.
    QToolButton output;
    QCOMPARE(setOnOffButton(on, &plain), result);
    QCOMPARE(setOutputOnOffButton(on, &output), result);
    QCOMPARE(plain.styleSheet(), style);
    QCOMPARE(plain.text(), text);
    QCOMPARE(output.styleSheet(), plain.styleSheet());
    QCOMPARE(output.text(), plain.text());
}

// As with the on/off button, any non-zero value selects the first state, here post-fader.
void TestCodecs::prePostButton_data()
{
    QTest::addColumn<int>("post");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("127 post") << 127 << PostStyle << QStringLiteral("推子后");
    QTest::newRow("1 post") << 1 << PostStyle << QStringLiteral("推子后");
    QTest::newRow("0 pre") << 0 << PreStyle << QStringLiteral("推子前");
}

void TestCodecs::prePostButton()
{
    QFETCH(int, post);
    QFETCH(QString, style);
    QFETCH(QString, text);
    QToolButton button;
    setPrePostButton(post, &button);
    QCOMPARE(button.styleSheet(), style);
    QCOMPARE(button.text(), text);
}

// The texts must be looked up at each setter call, not cached from an earlier one: the same button
// is set again under each catalogue.
void TestCodecs::buttonTextsFollowTheCatalogue()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    // Has to come before the setter calls, since the text is fetched while the setter runs.
    QCoreApplication::installTranslator(&english);
    QToolButton button;
    setOnOffButton(127, &button);
    QCOMPARE(button.text(), QStringLiteral("ON"));
    setOnOffButton(0, &button);
    QCOMPARE(button.text(), QStringLiteral("OFF"));
    setPrePostButton(127, &button);
    QCOMPARE(button.text(), QStringLiteral("Post"));
    setPrePostButton(0, &button);
    QCOMPARE(button.text(), QStringLiteral("Pre"));
    // Puts the texts back for the tests that expect the untranslated ones. If a comparison above
    // fails, the slot returns before this line, and the destructor of the translator then removes
    // it.
    QCoreApplication::removeTranslator(&english);

    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/translations/ch.qm")));
    QCoreApplication::installTranslator(&chinese);
    setOnOffButton(127, &button);
    QCOMPARE(button.text(), QStringLiteral("开"));
    QCoreApplication::removeTranslator(&chinese);
}

// A linked fader becomes ratio * main fader, with the fraction dropped and the result held to 250.
// So 1.5 * 190 = 285 ends at 250, and 0.333 * 100 = 33.3 ends at 33.
void TestCodecs::applyOutputLinks_data()
{
    QTest::addColumn<int>("linked");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("mainFader");
    QTest::addColumn<int>("fader");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("1.5 x 190 limited") << 127 << 1.5f << 190 << 250;
    QTest::newRow("0.5 x 190") << 127 << 0.5f << 190 << 95;
    QTest::newRow("truncates") << 127 << 0.333f << 100 << 33;
    QTest::newRow("1.0 x 250") << 127 << 1.0f << 250 << 250;
    QTest::newRow("main at 0") << 127 << 0.8f << 0 << 0;
    QTest::newRow("any non-zero link") << 1 << 0.5f << 100 << 50;
    QTest::newRow("free output untouched") << 0 << 0.5f << 190 << 77;
    // Ratios that are not finite must still give a usable fader position: infinity goes to the
    // upper limit and NaN to 0, rather than reaching an undefined float-to-int conversion.
    QTest::newRow("infinite ratio") << 127 << inf << 190 << 250;
    QTest::newRow("NaN ratio") << 127 << nan << 190 << 0;
}

void TestCodecs::applyOutputLinks()
{
    QFETCH(int, linked);
    QFETCH(float, ratio);
    QFETCH(int, mainFader);
    QFETCH(int, fader);
    // 77 is a marker that no linked row produces, so a fader still holding it was not written.
    for (int i = 0; i < LinkableOutputs; ++i)
        output[i].fader = 77;
    // Output 10 is the main fader that the links follow. It is set after the loop so that the
    // marker cannot overwrite it, and it must come out unchanged.
    output[10].fader = mainFader;
    outputLinked[3] = linked;
    outputLinkRatio[3] = ratio;
    outputLinkRatio[4] = 2.0f; // not linked: must stay
    ::applyOutputLinks();
    QCOMPARE(output[3].fader, fader);
    QCOMPARE(output[4].fader, 77);
    QCOMPARE(output[10].fader, mainFader);
}

// The freqs column holds frequency indices and hz the frequencies they stand for. Index 755, for
// instance, is 1400 + 150 * 4 = 2000 Hz.
void TestCodecs::resetEqBands_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("q");
    QTest::addColumn<QList<int>>("freqs");
    QTest::addColumn<QList<int>>("hz");
    QTest::newRow("4 bands") << 4 << 6 << QList<int>{60, 180, 755, 2055} << QList<int>{80, 250, 2000, 12000};
    // Some bands miss the round frequency because the index moves in 3 Hz steps there: 348 gives
    // 500 + 43 * 3 = 629 Hz and 472 gives 500 + 167 * 3 = 1001 Hz.
    QTest::newRow("15 bands") << 15 << 10
                              << QList<int>{20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455}
                              << QList<int>{40, 63, 100, 160, 250, 400, 629, 1001, 1600, 2500, 4000, 6300, 10000, 14000, 16000};
    // With a count that has no preset the arrays stay as they are. The q of -1 is a filler that is
    // not compared, since the list of expected bands is empty.
    QTest::newRow("3 bands: nothing") << 3 << -1 << QList<int>{} << QList<int>{};
    QTest::newRow("0 bands: nothing") << 0 << -1 << QList<int>{} << QList<int>{};
}

void TestCodecs::resetEqBands()
{
    QFETCH(int, count);
    QFETCH(int, q);
    QFETCH(QList<int>, freqs);
    QFETCH(QList<int>, hz);
    // Sixteen entries, one more than the largest preset writes, so that a write past band 15 shows
    // up in an entry that should still hold -7.
    int gains[16], fr[16], qs[16];
    for (int i = 0; i < 16; ++i)
        gains[i] = fr[i] = qs[i] = -7;
    ::resetEqBands(gains, fr, qs, count);
    // Runs over the expected bands, not over count. Where the lists are empty it is skipped, and
    // the loop below then checks all 16 entries.
    for (int i = 0; i < freqs.size(); ++i) {
        // 120 is the gain code for 0 dB, so a reset band is flat.
        QCOMPARE(gains[i], 120);
        QCOMPARE(qs[i], q);
        QCOMPARE(fr[i], freqs[i]);
        QCOMPARE(::freqIndexToHz(fr[i]), hz[i]);
    }
    // Nothing beyond the bands of the count is touched.
    for (int i = freqs.size(); i < 16; ++i) {
        QCOMPARE(gains[i], -7);
        QCOMPARE(fr[i], -7);
        QCOMPARE(qs[i], -7);
    }
}

void TestCodecs::copyChannelSettings_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("ontoItself");
    QTest::addColumn<int>("words");
    QTest::addColumn<QList<int>>("kept");
    // Mute, PFL and fader stay on the target: words 0, 1, 4 of an input
    // record, 0, 1, 5 of an output record.
    QTest::newRow("input") << false << false << 64 << QList<int>{0, 1, 4};
    QTest::newRow("output") << true << false << 69 << QList<int>{0, 1, 5};
    // Nothing is listed as kept here: source and target are one record, so mute, PFL and fader
    // also hold their 1000+w values.
    QTest::newRow("input onto itself") << false << true << 64 << QList<int>{};
    QTest::newRow("output onto itself") << true << true << 69 << QList<int>{};
}

void TestCodecs::copyChannelSettings()
{
    // This local flag hides the model's global array of the same name within the slot.
    QFETCH(bool, output);
    QFETCH(bool, ontoItself);
    QFETCH(int, words);
    QFETCH(QList<int>, kept);
    // The record type is a template argument, so the run-time flag has to choose between two
    // instantiations.
    const auto result = output ? copiedWords<OutputChannelRecord>(ontoItself)
                               : copiedWords<InputChannelRecord>(ontoItself);
    QList<int> expected, source;
    // Builds the expected record from the table's own word count. As the lists are compared whole,
    // a record that gained or lost a word fails too, and the positions in kept then need another
    // look. Word 4 of an input record, for example, must read 2004 while word 3 reads 1003.
    for (int w = 0; w < words; ++w) {
        expected << (kept.contains(w) ? 2000 + w : 1000 + w);
        source << 1000 + w;
    }
    QCOMPARE(result.first, expected);
    QCOMPARE(result.second, source);
}

void TestCodecs::openFileReadWriteKeepsContents()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.mz"));
    const QByteArray contents(2740, 'x');
    {
        // The inner block closes this file, and so flushes it to disk, before the same path is
        // opened again below.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    // The function hands over a QFile that the caller has to delete. Being declared after dir, it
    // is destroyed and closed first, before the temporary directory is removed.
    QScopedPointer<QFile> file(openFileReadWrite(path));
    QVERIFY(file->isOpen());
    QVERIFY(file->isWritable());
    // Reading everything without a seek proves two things: opening did not truncate the file, and
    // the position is at the start.
    QCOMPARE(file->readAll(), contents);
}

void TestCodecs::openFileReadWriteCreatesMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("new.mz"));
    QScopedPointer<QFile> file(openFileReadWrite(path));
    QVERIFY(file->isOpen());
    QVERIFY(QFile::exists(path));
    QCOMPARE(file->pos(), qint64(0));
    QCOMPARE(file->size(), qint64(0));

    // Missing directories are not created. Failure is reported by a QFile that is not open, not by
    // a null pointer, so callers have to test isOpen().
    QScopedPointer<QFile> missingDir(openFileReadWrite(dir.filePath(QStringLiteral("no/such/dir.mz"))));
    QVERIFY(!missingDir->isOpen());
}

void TestCodecs::bringWindowToFrontRestoresMinimised()
{
    QWidget window;
    window.showMinimized();
    QVERIFY(window.isMinimized());
    // The result is 1 when there was a widget to raise; the null case in settersIgnoreNullWidgets
    // gives 0.
    QCOMPARE(bringWindowToFront(&window), 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());

    // A child stands for its top-level window.
    QLabel child(&window);
    // The child is minimised through its parent and raised through itself. It is declared after
    // the window and so destroyed first, which keeps the parent from deleting an object on the
    // stack.
    window.showMinimized();
    QCOMPARE(bringWindowToFront(&child), 1);
    QVERIFY(!window.isMinimized());

    // The main window runs maximised: it must come back maximised.
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    // Raising must clear the minimised flag alone. Resetting the whole state, as showNormal()
    // does, would lose the maximised flag set above.
    QCOMPARE(bringWindowToFront(&window), 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());
}

// The Q_OBJECT class is defined in this source file, so its moc code has to be included here as
// well, after the class definition it refers to.
K47M_TEST_MAIN(TestCodecs)
#include "tst_codecs.moc"
