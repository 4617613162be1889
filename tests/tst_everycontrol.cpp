#include "pages/effects/EFF_View.h"
#include "pages/input/digital/DigitalView.h"
#include "pages/input/mono/InputView.h"
#include "pages/input/return/Return.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/output/aux/AuxOutputView.h"
#include "pages/output/group/OutputView.h"
#include "pages/output/main/MainOutputView.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FormTree.h"
#include "support/MessageBoxWatcher.h"
#include "support/PageHost.h"
#include "support/TestMain.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace MixerModel;

// Every button and slider of each detail page's form, moved as an operator
// moves it after a load (a button clicked twice, a slider stepped and back):
// it sends the frame its row below names, for the channel shown, or it is
// named as silent with its reason. A control that the page wires to nothing
// or to another command fails here, and so does a control of the form that
// the table here does not name.

namespace {

// What a frame says about the control that sent it, beside its channel
// byte: the parameter, and the sub-index: the band, bus, send or side for
// the parameters that carry one, the device slot of an effect parameter,
// and for the compressor's and gate's values the place of the value the
// control moved (found by comparing the frames of one move and its way
// back); -1 for the others.
struct Key {
    int param = -1;
    int sub = -1;
    bool operator==(const Key &o) const { return param == o.param && sub == o.sub; }
};

QString describe(const Key &k)
{
    return k.sub < 0 ? QStringLiteral("(%1)").arg(k.param) : QStringLiteral("(%1, %2)").arg(k.param).arg(k.sub);
}

bool carriesSub(int param)
{
    switch (param) {
    case PidEqBand:
    case PidDelay:
    case PidShelf:
    case PidFxSend:
    case PidRouteMain:
    case PidRouteSub:
    case PidAuxSend:
    case PidAuxPrePost:
        return true;
    default:
        return false;
    }
}

bool carriesValues(int param)
{
    return param == PidCompValues || param == PidGateValues;
}

// The body of a frame as CommunicationWrite carries it.
QByteArray bodyOf(const QByteArray &sent)
{
    if (sent.size() < frame::Overhead)
        return QByteArray();
    const int length = (quint8(sent.at(7)) << 8) | quint8(sent.at(8));
    return sent.mid(frame::HeaderSize, length - 1);
}

// A control that sends: its object name and the frame it sends. Two
// controls of a page send the same frame only where one names the other as
// its partner (the two shape buttons of one band choose one word).
struct Sends {
    const char *control;
    int param;
    int sub;
    const char *partner = nullptr;
};

// A control that sends nothing, and why.
enum class Silence {
    Hidden,   // not shown on this page: an operator cannot reach it
    Disabled, // greyed out in this state of the page
    Menu,     // opens a menu; only a chosen entry sends
};
struct Silent {
    const char *control;
    Silence why;
    const char *reason;
};

struct PageCase {
    const char *name;
    int channel;
    std::function<QWidget *(PageHost &)> make;
    std::function<void(QWidget *, int)> setChannel;
    std::function<void()> fill; // the model the page loads
    QVector<Sends> sends;
    QVector<Silent> silent;
};

template <class Page>
PageCase pageCase(const char *name, int channel, std::function<void()> fill, QVector<Sends> sends,
                  QVector<Silent> silent)
{
    return {name,
            channel,
            [](PageHost &host) -> QWidget * { return host.add<Page>(); },
            [](QWidget *page, int ch) { static_cast<Page *>(page)->setChannel(ch); },
            std::move(fill),
            std::move(sends),
            std::move(silent)};
}

// ---- the model the pages load: values a move can change both ways, and
// distinct in the compressor and gate, so that the moved value shows ----

void fillInput(int ch)
{
    InputChannelRecord &r = input[ch];
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 110 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 300 + 400 * b;
    }
    r.gain = 40;
    r.hpfFreq = 100;
    r.lpfFreq = 2000;
    r.hpfType = 1;
    r.lpfType = 2;
    r.gateThreshold = 10;
    r.gateAttack = 40;
    r.gateHold = 30;
    r.gateRelease = 15;
    r.compThreshold = 40;
    r.compRatio = 30;
    r.compAttack = 10;
    r.compRelease = 50;
    r.delay = 10;
    r.pan = 100;
    for (int s = 0; s < 4; ++s)
        r.fxSend[s] = 100 + s;
    r.auxSend[0] = 190;
    r.auxSend[1] = 120;
}

void fillFx(int ch, int effectType)
{
    FxChannelRecord &r = fx[ch - MixerChannel::FirstFx];
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 110 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 300 + 400 * b;
    }
    r.hpfFreq = 100;
    r.lpfFreq = 2000;
    r.hpfType = 1;
    r.lpfType = 2;
    r.mainSend = 150;
    for (int s = 0; s < 8; ++s)
        r.subSend[s] = 100 + s;
    for (int n = 0; n < 8; ++n)
        r.fxParam[n] = 20 + n;
    r.effectType = effectType;
    r.userProgram = 18;
}

void fillOutput(int ch)
{
    OutputChannelRecord &r = output[ch - MixerChannel::FirstSub];
    for (int b = 0; b < 15; ++b) {
        r.eqGain[b] = 100 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 200 + 100 * b;
    }
    r.hpfFreq = 100;
    r.lpfFreq = 2000;
    r.hpfType = 1;
    r.lpfType = 2;
    r.balance = 100;
    r.delayL = 10;
    r.delayR = 30;
    r.compThreshold = 40;
    r.compRatio = 20;
    r.compAttack = 10;
    r.compRelease = 50;
    r.freqShift = 2;
}

// ---- moving a control --------------------------------------------------------------------

// A click on the slider's handle, which gives it the focus and leaves its
// value, then one step by key: up, or down at the top; then, if back, the
// step back. A slider whose single step is 0 steps by page.
void moveSlider(QAbstractSlider *slider, bool back)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Vertical);
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    const bool byPage = slider->singleStep() == 0;
    const bool atTop = slider->value() == slider->maximum();
    const Qt::Key up = byPage ? Qt::Key_PageUp : Qt::Key_Up;
    const Qt::Key down = byPage ? Qt::Key_PageDown : Qt::Key_Down;
    QTest::keyClick(slider, atTop ? down : up);
    if (back)
        QTest::keyClick(slider, atTop ? up : down);
}

// Clicks a button whose menu pops up; the click returns once the menu is
// closed, as Escape closes it. False when no menu opened.
bool openAndCloseMenu(QToolButton *button)
{
    bool fired = false;
    bool opened = false;
    // Dies with the function, so it never fires on a later control.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&fired, &opened] {
        fired = true;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    closer.start(50);
    QTest::mouseClick(button, Qt::LeftButton);
    return QTest::qWaitFor([&fired] { return fired; }) && opened;
}

// What the frames of one control's move say: the key they share (mixed when
// they do not), each body in hexadecimal, and the channels they name.
struct Reading {
    Key key;
    bool mixed = false;
    QStringList bodies;
    QSet<int> channels;
    QString sent() const { return bodies.isEmpty() ? QStringLiteral("nothing") : bodies.join(QLatin1String(", ")); }
};

Reading read(const QSignalSpy &spy)
{
    QList<QByteArray> bodies;
    for (const QList<QVariant> &args : spy)
        bodies << bodyOf(args.at(1).toByteArray());
    Reading reading;
    QSet<int> movedValues;
    for (int i = 0; i < bodies.size(); ++i) {
        const QByteArray &body = bodies.at(i);
        Key k;
        k.param = body.isEmpty() ? -1 : quint8(body.at(0));
        if (carriesSub(k.param) && body.size() > 2)
            k.sub = quint8(body.at(2));
        else if (k.param == PidEffectParam && body.size() > 3)
            k.sub = quint8(body.at(3));
        if (carriesValues(k.param)) {
            for (int at = 2; at < body.size() && at < bodies.first().size(); ++at) {
                if (body.at(at) != bodies.first().at(at))
                    movedValues.insert(at - 2);
            }
        }
        reading.channels.insert(body.size() > 1 ? quint8(body.at(1)) : -1);
        if (i == 0)
            reading.key = k;
        else if (k.param != reading.key.param || (!carriesValues(k.param) && k.sub != reading.key.sub))
            reading.mixed = true;
        reading.bodies << QString::fromLatin1(body.toHex(' '));
    }
    if (carriesValues(reading.key.param))
        reading.key.sub = movedValues.size() == 1 ? *movedValues.begin() : -1;
    return reading;
}

// ---- the rows the families share ----------------------------------------------------------

QVector<Sends> join(std::initializer_list<QVector<Sends>> parts)
{
    QVector<Sends> all;
    for (const QVector<Sends> &part : parts)
        all += part;
    return all;
}

// The equaliser switch, the cut sliders, the band gain sliders and, on four
// bands, the shape buttons of bands 1 and 4.
QVector<Sends> eqSection(int bands)
{
    static const char *const sliders[15] = {
        "horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3", "horizontalSlider_DB4",
        "horizontalSlider_DB5", "horizontalSlider_DB6", "horizontalSlider_DB7", "horizontalSlider_DB8",
        "horizontalSlider_DB9", "horizontalSlider_DB10", "horizontalSlider_DB11", "horizontalSlider_DB12",
        "horizontalSlider_DB13", "horizontalSlider_DB14", "horizontalSlider_DB15"};
    QVector<Sends> rows{{"toolButton_eq_sw", PidEqOn, -1},
                        {"horizontalSlider_LCut", PidHpfFreq, -1},
                        {"horizontalSlider_HCut", PidLpfFreq, -1}};
    for (int b = 0; b < bands; ++b)
        rows.append({sliders[b], PidEqBand, b});
    if (bands == 4) {
        rows.append({"toolButton_ls1", PidShelf, 0, "toolButton_pass1"});
        rows.append({"toolButton_pass1", PidShelf, 0, "toolButton_ls1"});
        rows.append({"toolButton_ls5", PidShelf, 1, "toolButton_pass5"});
        rows.append({"toolButton_pass5", PidShelf, 1, "toolButton_ls5"});
    }
    return rows;
}

// Main L and R, then SUB1-SUB8.
QVector<Sends> routes()
{
    return {{"toolButton_to_L", PidRouteMain, 0},   {"toolButton_to_R", PidRouteMain, 1},
            {"toolButton_to_SUB1", PidRouteSub, 0}, {"toolButton_to_SUB2", PidRouteSub, 1},
            {"toolButton_to_SUB3", PidRouteSub, 2}, {"toolButton_to_SUB4", PidRouteSub, 3},
            {"toolButton_to_SUB5", PidRouteSub, 4}, {"toolButton_to_SUB6", PidRouteSub, 5},
            {"toolButton_to_SUB7", PidRouteSub, 6}, {"toolButton_to_SUB8", PidRouteSub, 7}};
}

QVector<Sends> phantom()
{
    return {{"toolButton_48V", PidPhantom, -1}};
}

QVector<Sends> fxSends()
{
    return {{"horizontalSlider_EFF1_VOL_SEND", PidFxSend, 0}, {"horizontalSlider_EFF2_VOL_SEND", PidFxSend, 1},
            {"horizontalSlider_EFF3_VOL_SEND", PidFxSend, 2}, {"horizontalSlider_EFF4_VOL_SEND", PidFxSend, 3}};
}

QVector<Sends> auxSends()
{
    return {{"horizontalSlider_AUX1_VOL_SEND", PidAuxSend, 0}, {"horizontalSlider_AUX2_VOL_SEND", PidAuxSend, 1},
            {"toolButton_auxiliary_Fader1", PidAuxPrePost, 0}, {"toolButton_auxiliary_Fader2", PidAuxPrePost, 1}};
}

// The gate's frame carries threshold, attack, hold and release in this order.
QVector<Sends> gate()
{
    return {{"toolButton_gate_sw", PidGateOn, -1},
            {"horizontalSlider_Limiter_Gate", PidGateValues, 0},
            {"horizontalSlider_Start_time_Gate", PidGateValues, 1},
            {"horizontalSlider_Hold", PidGateValues, 2},
            {"horizontalSlider_release_Gate", PidGateValues, 3}};
}

// The compressor's: threshold, ratio, attack, release.
QVector<Sends> compressor()
{
    return {{"toolButton_comp_sw", PidCompOn, -1},
            {"horizontalSlider_Limiter", PidCompValues, 0},
            {"horizontalSlider_ratio", PidCompValues, 1},
            {"horizontalSlider_Start_time", PidCompValues, 2},
            {"horizontalSlider_release", PidCompValues, 3}};
}

struct ParamSlider {
    const char *slider;
    int slot;
};

// The effects page under program effectType: the live parameter sliders
// send their device slot, the others are greyed out.
PageCase effectsCase(const char *name, int channel, int effectType, QVector<ParamSlider> live)
{
    static const char *const params[8] = {
        "horizontalSlider_Rev_colour", "horizontalSlider_Rev_Decay", "horizontalSlider_Echo_Delay",
        "horizontalSlider_Echo_Repeat", "horizontalSlider_Frequence", "horizontalSlider_Depth",
        "horizontalSlider_Pre_Delay", "horizontalSlider_Damp"};
    static const char *const levels[9] = {
        "horizontalSlider_MAIN_VOL_SEND", "horizontalSlider_SUB1_VOL_SEND", "horizontalSlider_SUB2_VOL_SEND",
        "horizontalSlider_SUB3_VOL_SEND", "horizontalSlider_SUB4_VOL_SEND", "horizontalSlider_SUB5_VOL_SEND",
        "horizontalSlider_SUB6_VOL_SEND", "horizontalSlider_SUB7_VOL_SEND", "horizontalSlider_SUB8_VOL_SEND"};
    QVector<Sends> sends = eqSection(4);
    sends.append({levels[0], PidRouteMain, 0});
    for (int s = 0; s < 8; ++s)
        sends.append({levels[s + 1], PidRouteSub, s});
    QVector<Silent> silent{{"toolButton_Save", Silence::Menu, "the store menu: only a chosen memory sends"}};
    for (const char *param : params) {
        bool isLive = false;
        for (const ParamSlider &p : live) {
            if (qstrcmp(p.slider, param) == 0) {
                sends.append({p.slider, PidEffectParam, p.slot});
                isLive = true;
            }
        }
        if (!isLive)
            silent.append({param, Silence::Disabled, "not a parameter of the program"});
    }
    return pageCase<EFF_View>(name, channel, [channel, effectType] { fillFx(channel, effectType); }, sends, silent);
}

} // namespace

class TestEveryControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControl_data();
    void everyControl();

private:
    static const QVector<PageCase> &pages();
};

void TestEveryControl::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

const QVector<PageCase> &TestEveryControl::pages()
{
    static const QVector<PageCase> all = [] {
        const QVector<Sends> mono = join({phantom(), routes(), {{"horizontalSlider_Gain", PidGain, -1},
                                          {"horizontalSlider_Delay", PidDelay, 0},
                                          {"horizontalSlider_Pan", PidPan, -1}},
                                          eqSection(4), fxSends(), auxSends(), gate(), compressor()});
        const QVector<Sends> stereo = join({routes(), {{"horizontalSlider_Gain", PidGain, -1},
                                            {"horizontalSlider_Pan", PidPan, -1}},
                                            eqSection(4), auxSends(), gate(), compressor()});
        const QVector<Sends> digital = join({routes(), {{"horizontalSlider_Pan", PidPan, -1}}, eqSection(4),
                                             auxSends(), compressor()});
        const QVector<Sends> ret = join({{{"toolButton_Phase", PidPhase, -1}}, routes(), eqSection(4)});
        const QVector<Sends> mainOut = join({{{"toolButton_Phase", PidPhase, -1},
                                              {"horizontalSlider_Pan", PidPan, -1},
                                              {"horizontalSlider_Delay_L", PidDelay, 0},
                                              {"horizontalSlider_Delay_R", PidDelay, 1}},
                                             eqSection(15), compressor()});
        const QVector<Sends> group = join({{{"toolButton_Phase", PidPhase, -1},
                                            {"toolButton_to_L", PidRouteMain, 0},
                                            {"toolButton_to_R", PidRouteMain, 1},
                                            {"horizontalSlider_Delay", PidDelay, 0}},
                                           eqSection(15), compressor()});
        const QVector<Sends> aux = join({{{"toolButton_Phase", PidPhase, -1}}, eqSection(15)});
        const Silent copyMenu{"toolButton_Copy", Silence::Menu, "the copy menu: only a chosen group sends"};
        return QVector<PageCase>{
            pageCase<InputView>("mono input", 5, [] { fillInput(5); }, mono,
                                {{"toolButton_Copy", Silence::Menu, "the copy menu: only a chosen channel sends"}}),
            pageCase<StereoView>("stereo input", 25, [] { fillInput(25); }, stereo,
                                 {{"toolButton_48V", Silence::Hidden, "no phantom power on a stereo input"}}),
            pageCase<DigitalView>("digital input", 26, [] { fillInput(26); }, digital, {}),
            pageCase<Return>("return", 27, [] { fillInput(27); }, ret, {}),
            // The program decides which parameter sliders are live; the
            // four rows take each slider live once.
            effectsCase("effects reverb", 29, 1, {{"horizontalSlider_Rev_colour", 0}, {"horizontalSlider_Rev_Decay", 1}}),
            effectsCase("effects delay", 29, 10, {{"horizontalSlider_Echo_Delay", 0}, {"horizontalSlider_Echo_Repeat", 1}}),
            effectsCase("effects modulation", 29, 13, {{"horizontalSlider_Frequence", 0}, {"horizontalSlider_Depth", 1}}),
            effectsCase("effects FX4 hall", 31, 1,
                        {{"horizontalSlider_Pre_Delay", 0}, {"horizontalSlider_Rev_Decay", 1}, {"horizontalSlider_Damp", 2}}),
            pageCase<MainOutputView>("main output", 42, [] { fillOutput(42); }, mainOut, {}),
            pageCase<OutputView>("group output", 34, [] { fillOutput(34); }, group,
                                 {copyMenu,
                                  {"horizontalSlider_Delay_R", Silence::Hidden, "a group has one delay"},
                                  {"horizontalSlider_MF", Silence::Hidden, "the frequency shift stays hidden"}}),
            pageCase<AuxOutputView>("aux output", 41, [] { fillOutput(41); }, aux,
                                    {{"toolButton_Copy", Silence::Hidden, "no copy between the aux outputs"},
                                     {"toolButton_to_L", Silence::Hidden, "an aux output has no main routing"},
                                     {"toolButton_to_R", Silence::Hidden, "an aux output has no main routing"}}),
        };
    }();
    return all;
}

void TestEveryControl::everyControl_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < pages().size(); ++i)
        QTest::newRow(pages().at(i).name) << i;
}

void TestEveryControl::everyControl()
{
    QFETCH(int, index);
    const PageCase &page = pages().at(index);
    clear();
    modelTitle = QStringLiteral("K47M-Mixer");
    page.fill();

    // The table itself: one row a control, and a shared frame only between partners.
    QHash<QString, const Sends *> sends;
    QHash<QString, const Silent *> silent;
    for (const Sends &s : page.sends) {
        QVERIFY2(!sends.contains(s.control), s.control);
        sends.insert(QString::fromLatin1(s.control), &s);
    }
    for (const Silent &s : page.silent) {
        QVERIFY2(!sends.contains(s.control) && !silent.contains(s.control), s.control);
        silent.insert(QString::fromLatin1(s.control), &s);
    }
    for (const Sends &a : page.sends) {
        for (const Sends &b : page.sends) {
            if (&a == &b || !(Key{a.param, a.sub} == Key{b.param, b.sub}))
                continue;
            const bool partners = (a.partner && qstrcmp(a.partner, b.control) == 0)
                || (b.partner && qstrcmp(b.partner, a.control) == 0);
            QVERIFY2(partners, qPrintable(QStringLiteral("%1 and %2 send one frame").arg(a.control, b.control)));
        }
    }

    PageHost host;
    QWidget *view = page.make(host);
    QVERIFY(host.show());
    auto spy = frameSpy(view);
    selectedChannel = page.channel;
    page.setChannel(view, page.channel);
    QCOMPARE(spy->count(), 0);

    // The form's buttons and sliders, in the order of its layout.
    QSet<const void *> inForm;
    for (const formtree::Node &node : formtree::walk(view))
        inForm.insert(node.item);
    QList<QWidget *> controls;
    for (QWidget *widget : view->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QToolButton *>(widget)
            || (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget));
        if (control && inForm.contains(widget))
            controls << widget;
    }
    QVERIFY(!controls.isEmpty());

    // The phantom power asks first; the operator answers yes.
    MessageBoxWatcher boxes;
    boxes.setAnswer(QMessageBox::Yes);
    QStringList faults;
    QSet<QString> seen;
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        auto fault = [&faults, &name](const QString &what) { faults << name + QStringLiteral(": ") + what; };
        seen.insert(name);
        const Sends *row = sends.value(name);
        const Silent *quiet = silent.value(name);
        auto *button = qobject_cast<QToolButton *>(control);
        const bool menu = button && button->menu();
        if (!quiet && !control->isVisible()) {
            fault(QStringLiteral("hidden, and not named so"));
            continue;
        }
        if (quiet && quiet->why == Silence::Hidden) {
            if (control->isVisible())
                fault(QStringLiteral("shown, but named hidden"));
            continue;
        }
        if (quiet && quiet->why == Silence::Disabled && control->isEnabled())
            fault(QStringLiteral("enabled, but named disabled"));
        if (quiet && quiet->why == Silence::Menu && !menu)
            fault(QStringLiteral("has no menu, but named a menu"));

        spy->clear();
        if (menu) {
            if (!openAndCloseMenu(button))
                fault(QStringLiteral("opened no menu"));
        } else if (button) {
            QTest::mouseClick(button, Qt::LeftButton);
            if (row)
                QTest::mouseClick(button, Qt::LeftButton);
        } else {
            moveSlider(qobject_cast<QAbstractSlider *>(control), row != nullptr);
        }

        const Reading reading = read(*spy);
        for (int channel : reading.channels) {
            if (channel != page.channel)
                fault(QStringLiteral("a frame for channel %1").arg(channel));
        }
        if (quiet) {
            if (!reading.bodies.isEmpty())
                fault(QStringLiteral("named silent (%1), sent %2").arg(QLatin1String(quiet->reason), reading.sent()));
        } else if (!row) {
            fault(QStringLiteral("no row; sent %1").arg(reading.sent()));
        } else if (reading.bodies.isEmpty()) {
            fault(QStringLiteral("sent nothing, its row names %1").arg(describe({row->param, row->sub})));
        } else if (reading.mixed || !(reading.key == Key{row->param, row->sub})) {
            fault(QStringLiteral("sent %1 %2, its row names %3")
                      .arg(describe(reading.key), reading.sent(), describe({row->param, row->sub})));
        }
    }
    for (const Sends &s : page.sends) {
        if (!seen.contains(QString::fromLatin1(s.control)))
            faults << QStringLiteral("%1: a row, but no such control in the form").arg(s.control);
    }
    for (const Silent &s : page.silent) {
        if (!seen.contains(QString::fromLatin1(s.control)))
            faults << QStringLiteral("%1: a row, but no such control in the form").arg(s.control);
    }
    // One line a fault: a failure message would be cut short.
    for (const QString &f : qAsConst(faults))
        qWarning("%s", qPrintable(f));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

K47M_TEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
