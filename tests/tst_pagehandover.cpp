// A band edit left unfinished on one detail page when another page comes to
// the front, inside the whole main window: the page being left sends the
// edit for its own channel while it still owns the shared graph, and the
// graph then shows and sends only the next channel's bands.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/MenuTestAccess.h"
#include "support/MixerSession.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/NewVumeter1.h"
#include "widgets/NewVumeter2.h"
#include "widgets/TitelAllLevel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
// Screen band 3 of every page: graph band and command sub-index 2.
constexpr int Band = 2;
constexpr int FlatGain = 120;
constexpr int StartQ = 10;

// How the next page is brought to the front; none of them takes the focus.
// Window: the main window opens it, as for the overview's enter buttons.
enum class Trigger { Meter, InputEnter, OutputEnter, Window };

// The band words of any channel's record.
struct BandWords {
    int *gain;
    int *q;
    int *freq;
};

BandWords bandOf(int channel)
{
    using namespace MixerModel;
    if (MixerChannel::isFx(channel)) {
        FxChannelRecord &r = fx[channel - MixerChannel::FirstFx];
        return {&r.eqGain[Band], &r.eqQ[Band], &r.eqFreq[Band]};
    }
    if (MixerChannel::isOutput(channel)) {
        OutputChannelRecord &r = output[channel - MixerChannel::FirstSub];
        return {&r.eqGain[Band], &r.eqQ[Band], &r.eqFreq[Band]};
    }
    InputChannelRecord &r = input[channel];
    return {&r.eqGain[Band], &r.eqQ[Band], &r.eqFreq[Band]};
}

// The band command of channel as its record holds the band now.
QString bandBody(int channel)
{
    const BandWords w = bandOf(channel);
    return hexBytes({PidEqBand, channel, Band, *w.q, *w.gain, *w.freq >> 8, *w.freq & 0xff});
}
}

Q_DECLARE_METATYPE(Trigger)

class TestPageHandover : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unfinishedEditStaysWithItsChannel_data();
    void unfinishedEditStaysWithItsChannel();
    void leftEditSendsOneFrame_data() { unfinishedEditStaysWithItsChannel_data(); }
    void leftEditSendsOneFrame();
    void pageBehindLeavesTheGraphAlone_data();
    void pageBehindLeavesTheGraphAlone();

private:
    void bringToFront(Trigger trigger, int channel);

    std::unique_ptr<MixerSession> session;
    std::unique_ptr<MainWindow> window;
};

void TestPageHandover::init()
{
    // Only ever the fake mixer on the loopback address.
    session = std::make_unique<MixerSession>();
    QVERIFY(session->start());
    window = std::make_unique<MainWindow>();
    for (int channel = 0; channel <= MixerChannel::Main; ++channel) {
        const BandWords w = bandOf(channel);
        *w.gain = FlatGain;
        *w.q = StartQ;
        *w.freq = hzToFreqIndex(1000 + 10 * channel);
    }
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestPageHandover::cleanup()
{
    window.reset();
    session.reset();
}

// Brings channel's page to the front as the operator's click does, but
// without the focus move of a real press (the main window takes the focus
// on a click), so the edit is still open when the page changes, as it is
// when the change comes from the mixer or a button without focus.
void TestPageHandover::bringToFront(Trigger trigger, int channel)
{
    if (trigger == Trigger::Meter) {
        TitelAllLevel *strip = MenuTestAccess::ui(*window)->widget_titelLevel;
        QWidget *meter = strip->stereoMeter(channel);
        if (!meter)
            meter = strip->meter(channel);
        QVERIFY(meter);
        const QPoint centre = meter->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, meter->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        strip->eventFilter(meter, &press);
        return;
    }
    if (trigger == Trigger::Window) {
        window->enterInterface(channel);
        return;
    }
    MainView *main = MenuTestAccess::mainView(*window);
    auto *enter = main->findChild<QToolButton *>(trigger == Trigger::InputEnter ? QStringLiteral("toolButton_Input_enter")
                                                                               : QStringLiteral("toolButton_Output_enter"));
    QVERIFY(enter);
    enter->click();
}

void TestPageHandover::unfinishedEditStaysWithItsChannel_data()
{
    QTest::addColumn<QList<int>>("opened"); // the last one is the page edited
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<int>("next");

    QTest::newRow("mono to main output, output enter") << QList<int>{3} << Trigger::OutputEnter << 42;
    QTest::newRow("mono to group, output enter") << QList<int>{34, 5} << Trigger::OutputEnter << 34;
    QTest::newRow("mono to stereo, meter") << QList<int>{7} << Trigger::Meter << 24;
    QTest::newRow("stereo to effects, meter") << QList<int>{25} << Trigger::Meter << 29;
    QTest::newRow("effects to mono, meter") << QList<int>{30} << Trigger::Meter << 0;
    QTest::newRow("group to main output, meter") << QList<int>{33} << Trigger::Meter << 42;
    QTest::newRow("aux to effects, input enter") << QList<int>{29, 40} << Trigger::InputEnter << 29;
    QTest::newRow("return to digital, meter") << QList<int>{27} << Trigger::Meter << 26;
    QTest::newRow("digital to aux, window") << QList<int>{26} << Trigger::Window << 41;
}

void TestPageHandover::unfinishedEditStaysWithItsChannel()
{
    QFETCH(QList<int>, opened);
    QFETCH(Trigger, trigger);
    QFETCH(int, next);
    const int edited = opened.last();

    for (int channel : opened)
        window->enterInterface(channel);
    MainView *main = MenuTestAccess::mainView(*window);
    auto *stack = main->findChild<QStackedLayout *>();
    auto *graph = main->findChild<Chartview *>(QStringLiteral("widget_EQ_View"));
    QVERIFY(stack && graph);
    auto *edit = stack->currentWidget()->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB3"));
    QVERIFY(edit);

    // -6 dB typed into band 3, and neither Return nor Tab.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("-6"));
    setFrameSequence(19);
    QSignalSpy frames(main, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    bringToFront(trigger, next);
    QCOMPARE(MixerModel::selectedChannel, next);
    QCoreApplication::processEvents();

    // The edited channel got its edit, once, the next one kept its band,
    // and the graph shows the next one's band.
    QCOMPARE(*bandOf(edited).gain, dbToGainCode(-6));
    QCOMPARE(*bandOf(next).gain, FlatGain);
    QCOMPARE(graph->eqData().gain[Band], 0.0f);
    QCOMPARE(graph->eqData().q[Band], StartQ / 10.0f);
    QCOMPARE(sentFrames(frames), framesFor({bandBody(edited)}, 20));

    // Widening the band's Q on the graph, as a drag reports it, sends the
    // next channel's own gain.
    frames.clear();
    const GEQ_Data shown = graph->eqData();
    const GEQ_Param widened{shown.gain[Band], 2.5f, qint16(shown.freq[Band]), qint16(Band)};
    QVERIFY(QMetaObject::invokeMethod(graph, "valueChange", Qt::DirectConnection, Q_ARG(GEQ_Param, widened)));
    QCOMPARE(*bandOf(next).gain, FlatGain);
    QCOMPARE(*bandOf(next).q, 25);
    QCOMPARE(*bandOf(edited).gain, dbToGainCode(-6));
    QCOMPARE(sentFrames(frames), framesFor({bandBody(next), bandBody(next), bandBody(next)}, 21));
}

// Each field of band 3 typed into and left open: the hand-over finishes the
// edit with one frame, not one from the field and another from the slider
// it moves.
void TestPageHandover::leftEditSendsOneFrame()
{
    QFETCH(QList<int>, opened);
    QFETCH(Trigger, trigger);
    QFETCH(int, next);
    const int edited = opened.last();
    MainView *main = MenuTestAccess::mainView(*window);
    auto *stack = main->findChild<QStackedLayout *>();
    QVERIFY(stack);

    const QList<QPair<QString, QString>> typed{{QStringLiteral("lineEdit_EQ_DB3"), QStringLiteral("-9")},
                                               {QStringLiteral("lineEdit_EQ_Freq3"), QStringLiteral("2000")},
                                               {QStringLiteral("doubleSpinBox_Q3"), QStringLiteral("3.5")}};
    for (const auto &[name, text] : typed) {
        for (int channel : opened)
            window->enterInterface(channel);
        auto *field = stack->currentWidget()->findChild<QWidget *>(name);
        QVERIFY(field);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        setFrameSequence(40);
        QSignalSpy frames(main, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        bringToFront(trigger, next);
        QCoreApplication::processEvents();
        QVERIFY2(!field->hasFocus(), qPrintable(name));
        QCOMPARE(sentFrames(frames), framesFor({bandBody(edited)}, 41));
    }
    QCOMPARE(*bandOf(edited).gain, dbToGainCode(-9));
    QCOMPARE(*bandOf(edited).freq, hzToFreqIndex(2000));
    QCOMPARE(*bandOf(edited).q, 35);
    QCOMPARE(*bandOf(next).gain, FlatGain);
}

void TestPageHandover::pageBehindLeavesTheGraphAlone_data()
{
    QTest::addColumn<int>("behind");
    QTest::addColumn<int>("front");

    QTest::newRow("mono behind main output") << 3 << 42;
    QTest::newRow("main output behind effects") << 42 << 29;
    QTest::newRow("group behind return") << 36 << 27;
}

// A control of a page that was left still edits its own channel, but the
// graph keeps showing the page in front.
void TestPageHandover::pageBehindLeavesTheGraphAlone()
{
    QFETCH(int, behind);
    QFETCH(int, front);
    MainView *main = MenuTestAccess::mainView(*window);
    window->enterInterface(behind);
    auto *stack = main->findChild<QStackedLayout *>();
    QWidget *left = stack->currentWidget();
    window->enterInterface(front);
    QVERIFY(stack->currentWidget() != left);
    auto *graph = main->findChild<Chartview *>(QStringLiteral("widget_EQ_View"));
    const int selected = graph->selectedPoint();

    auto *slider = left->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB3"));
    QVERIFY(slider);
    slider->setValue(60);
    QCOMPARE(*bandOf(behind).gain, 60);
    QCOMPARE(*bandOf(front).gain, FlatGain);
    QCOMPARE(graph->eqData().gain[Band], 0.0f);
    QCOMPARE(graph->selectedPoint(), selected);
}

K47M_TEST_MAIN(TestPageHandover)
#include "tst_pagehandover.moc"
