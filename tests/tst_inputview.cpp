/*
 * Tests the mono input page against the mixer model, the widgets and the frames it sends. The base
 * class drives the shared checks and calls the overrides here for page-specific rows and values,
 * while the private slots are tests of their own. Most tests follow one path: change a model
 * record or operate a widget, then compare the record, the widget's text or style sheet, and the
 * frames gathered by the spy. Writing a record directly does not refresh the page, so a test that
 * needs the new value on screen reloads or sets the channel again.
 */
#include "pages/input/mono/InputView.h"
#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "support/LanguageScope.h"
#include "support/MessageBoxWatcher.h"
#include "support/SentFrames.h"
#include "support/StripPageTest.h"
#include "support/StyleChanges.h"
#include "support/TestMain.h"
#include "widgets/MSlider.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace MixerModel;

// The mono input page; the checks it shares with the stereo page are in
// StripPageTest.
class TestInputView : public StripPageTestOf<InputView>
{
    Q_OBJECT
public:
    // Channel indexes count from 0 while titles count from 1, so index 5 out of 24 is the page
    // titled 通道6.
    TestInputView() : StripPageTestOf({5, 24, 9, QStringLiteral("通道6"), QStringLiteral("_Comp")}) {}

private slots:
    void reloadKeepsUnchangedSheets();
    void chartDragShowsDraggedHz();
    void phantomPowerAsksFirst_data();
    void phantomPowerAsksFirst();

    void copyToAnotherChannel();
    void copyActionFollowsChannel();

    void englishTexts();

private:
    // Hooks for the shared checks in the base class. They are kept out of the slots section
    // because Qt Test runs each private slot as a test.
    void checkLoadedPageParts() override;
    void checkFreshPage(QWidget *fresh) override;
    QList<int> plantOtherChannels() override;
    void addPageStripSliderRows() override;
    void addPageEchoRows() override;
    void addPageOtherChannelEchoRows() override;
};

void TestInputView::checkLoadedPageParts()
{
    // The delay label shows 0.3 ms per step, so 3.0ms stands for a stored value of 10.
    QCOMPARE(w<QLabel>("label_Delay")->text(), QStringLiteral("3.0ms"));
}

void TestInputView::checkFreshPage(QWidget *fresh)
{
    // A page that has not been given a channel has no source to exclude, so all 24 copy targets
    // stay enabled. Once a channel is set, its own entry is disabled.
    const QList<QAction *> actions = fresh->findChild<QToolButton *>("toolButton_Copy")->menu()->actions();
    QCOMPARE(actions.size(), 24);
    for (QAction *a : actions)
        QVERIFY(a->isEnabled());
}

// Only 0-23 are this page's channels.
QList<int> TestInputView::plantOtherChannels()
{
    // Index 24 is the first one past this page's range. It gets a value of its own, and the
    // returned list adds a negative index and two larger ones.
    word(24, 3) = 73;
    return {-1, 24, 42, 1000};
}

void TestInputView::addPageStripSliderRows()
{
    // Each row gives the slider, the model word behind it, the start value, the key pressed, the
    // value expected afterwards, the label with its text, and the frame body. The body carries the
    // new value in hex: End takes the gain from 40 to 73, which is sent as 49.
    const int end = Qt::Key_End, home = Qt::Key_Home, right = Qt::Key_Right;
    QTest::newRow("gain top") << "horizontalSlider_Gain" << 3 << 40 << end << 73 << "label_Gain" << "10.0dB" << b("19 %1 49");
    QTest::newRow("delay step") << "horizontalSlider_Delay" << 40 << 0 << right << 1 << "label_Delay" << "0.3ms" << b("0E %1 00 01");
    QTest::newRow("delay top") << "horizontalSlider_Delay" << 40 << 10 << end << 100 << "label_Delay" << "30.0ms" << b("0E %1 00 64");
    // The four sends use words 43 to 46, and their body holds a send index from 0 before the
    // value: fx3 is 02, then FA for 250. On this scale 190 reads 0dB, 191 reads +0.2 dB, 250 reads
    // +10.0dB and 0 reads as minus infinity.
    QTest::newRow("fx1 send") << "horizontalSlider_EFF1_VOL_SEND" << 43 << 0 << end << 250 << "label_EFF_VOL_SEND" << "+10.0dB" << b("11 %1 00 FA");
    QTest::newRow("fx2 send off") << "horizontalSlider_EFF2_VOL_SEND" << 44 << 50 << home << 0 << "label_EFF2_VOL_SEND" << "- ∞" << b("11 %1 01 00");
    QTest::newRow("fx3 send") << "horizontalSlider_EFF3_VOL_SEND" << 45 << 100 << end << 250 << "label_EFF3_VOL_SEND" << "+10.0dB" << b("11 %1 02 FA");
    QTest::newRow("fx4 send") << "horizontalSlider_EFF4_VOL_SEND" << 46 << 190 << right << 191 << "label_EFF4_VOL_SEND" << "+0.2 dB" << b("11 %1 03 BF");
}

void TestInputView::addPageEchoRows()
{
    // Here values arrive from outside and the page has to follow. A row names the word and value,
    // then the widget, the property to read and what it must hold; delay value 1 at word 40 must
    // read 0.3ms.
    QTest::newRow("14 delay top") << 14 << 0 << 40 << 100 << "label_Delay" << QByteArray("text") << QVariant("30.0ms") << -1;
    QTest::newRow("14 delay step") << 14 << 0 << 40 << 1 << "label_Delay" << QByteArray("text") << QVariant("0.3ms") << -1;
    // The second number picks the send, counted from 0, so 2 goes with word 45 and the label of
    // EFF3.
    QTest::newRow("17 fx send") << 17 << 2 << 45 << 190 << "label_EFF3_VOL_SEND" << QByteArray("text") << QVariant("0dB") << -1;
    QTest::newRow("17 fx send slider") << 17 << 0 << 43 << 60 << "horizontalSlider_EFF1_VOL_SEND" << QByteArray("value") << QVariant(60) << -1;
}

void TestInputView::addPageOtherChannelEchoRows()
{
    // The value 127 is meant for another channel, so this page's route button must keep its off
    // style.
    QTest::newRow("19 group, not ours") << 19 << 53 << 127 << "toolButton_to_SUB1" << QByteArray("styleSheet") << QVariant(pagestyle::routeOff);
}

void TestInputView::reloadKeepsUnchangedSheets()
{
    // The watcher must exist before the reload so that it sees every style sheet change on these
    // eight buttons. Neither setting the same channel again nor a language change may restyle any
    // of them.
    StyleChanges changes({w<QToolButton>("toolButton_48V"), w<QToolButton>("toolButton_to_L"),
                          w<QToolButton>("toolButton_to_SUB3"), w<QToolButton>("toolButton_comp_sw"),
                          w<QToolButton>("toolButton_gate_sw"), w<QToolButton>("toolButton_auxiliary_Fader1"),
                          w<QToolButton>("toolButton_auxiliary_Fader2"), w<QToolButton>("toolButton_eq_sw")});
    page()->setChannel(m_ch);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_view, &change);
    QCOMPARE(changes.count(), 0);
    // A change of the model restyles its button once.
    input[m_ch].phantom48v = input[m_ch].phantom48v ? 0 : 127;
    page()->setChannel(m_ch);
    QCOMPARE(changes.count(), 1);
}

void TestInputView::chartDragShowsDraggedHz()
{
    // 393 Hz lies between two steps: the edit shows what the graph shows,
    // the stored step only from the next load on.
    page()->chartValueChanged(GEQ_Param{0.0f, 1.0f, 393, 2});
    // The model holds a step index, not a frequency, so the dragged 393 comes back as 392 through
    // freqIndexToHz. Band index 2 belongs to the edit numbered 3.
    const int step = input[m_ch].eqFreq[2];
    QCOMPARE(QString::number(freqIndexToHz(step)), QStringLiteral("392"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("393"));
    page()->setChannel(m_ch);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("392"));
}

void TestInputView::phantomPowerAsksFirst_data()
{
    // Qt Test runs the test once per row. Yes stores 127 and sends one frame ending in 7F, which
    // is 127; No leaves the value at 0, keeps the off style and sends nothing.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("bodies");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 127 << QString::fromLatin1(OnButtonStyle)
                         << QStringList{b("16 %1 7F")};
    QTest::newRow("no") << int(QMessageBox::No) << 0 << QString::fromLatin1(OffButtonStyle)
                        << QStringList{};
}

void TestInputView::phantomPowerAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, value);
    QFETCH(QString, sheet);
    QFETCH(QStringList, bodies);
    MessageBoxWatcher box;
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is still being handled.
    box.setAnswer(QMessageBox::StandardButton(answer));
    auto *button = w<QToolButton>("toolButton_48V");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(box.texts(), QStringList{QStringLiteral("正在操作48V？")});
    QCOMPARE(box.boxes().at(0).title, QString());
    QCOMPARE(input[m_ch].phantom48v, value);
    QCOMPARE(button->styleSheet(), sheet);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
}

void TestInputView::copyToAnotherChannel()
{
    // Source and target differ in mute, pfl and fader, so the checks below can tell whether the
    // target kept its own values. The meter and gain values show that other words are overwritten.
    InputChannelRecord &src = input[m_ch];
    src.phantom48v = 127;
    src.meterL = 99;
    src.mute = 0;
    src.pfl = 0;
    src.fader = 190;
    InputChannelRecord &dst = input[10];
    dst.mute = 127;
    dst.pfl = 127;
    dst.fader = 33;
    dst.gain = 7;

    MessageBoxWatcher box;
    auto *button = w<QToolButton>("toolButton_Copy");
    // The click opens the menu and does not return until it closes, so the choice is queued first.
    // The timer then fires inside the menu's own event loop, where the menu is the active popup,
    // and picks entry 10.
    QTimer::singleShot(50, this, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 24);
        menu->setActiveAction(menu->actions().at(10));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The message may come up only after the click has returned, so the check keeps polling. The
    // trailing spaces are part of the expected text.
    QTRY_COMPARE(box.texts(), QStringList{QStringLiteral("复制完成!    ")});
    QCOMPARE(box.boxes().at(0).title, QStringLiteral("K47M-Mixer"));

    // The whole copy goes out as one frame naming source and target, with 0A for index 10, and not
    // as a frame per parameter.
    QCOMPARE(sentFrames(*m_spy), framesFor({b("F6 %1 0A")}, FirstSeq));
    QCOMPARE(dst.mute, 127);
    QCOMPARE(dst.pfl, 127);
    QCOMPARE(dst.fader, 33);
    // Words 0, 1 and 4 are the mute, pfl and fader that the target keeps; every other word must
    // equal the source.
    for (int i = 0; i < recordWordCount<InputChannelRecord>(); ++i) {
        if (i == 0 || i == 1 || i == 4)
            continue;
        QCOMPARE(word(10, i), word(m_ch, i));
    }
    // The page still shows the source channel.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("通道6"));
}

void TestInputView::copyActionFollowsChannel()
{
    // The same action pointers are used again after the channel changes, so the page has to update
    // its actions in place and not rebuild the menu.
    const QList<QAction *> actions = w<QToolButton>("toolButton_Copy")->menu()->actions();
    QCOMPARE(actions.size(), 24);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("复制到通道1"));
    QCOMPARE(actions.at(23)->text(), QStringLiteral("复制到通道24"));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(actions.at(i)->isEnabled(), i != m_ch);
    page()->setChannel(7);
    QVERIFY(actions.at(m_ch)->isEnabled());
    QVERIFY(!actions.at(7)->isEnabled());
    // A disabled action copies nothing.
    actions.at(7)->trigger();
    QCOMPARE(m_spy->count(), 0);
}

void TestInputView::englishTexts()
{
    // The compressor is switched on so that both wordings, ON and OFF, appear among the switches;
    // the reload brings the value to the page.
    input[m_ch].compOn = 127;
    reload();
    LanguageScope english("en");
    QVERIFY(english.isLoaded());

    QCOMPARE(w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("LimitLevel："));
    QCOMPARE(w<QLabel>("label_T_RATIO")->text(), QStringLiteral("LimitRatio："));
    QCOMPARE(w<QLabel>("label_T_Fx2")->text(), QStringLiteral("Fx2："));
    QCOMPARE(w<QLabel>("label_T_GAIN")->text(), QStringLiteral("Gain(dB)："));
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("CH6"));
    QCOMPARE(w<QToolButton>("toolButton_Copy")->text(), QStringLiteral("COPY"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("ON"));
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("ON"));
    QCOMPARE(w<QToolButton>("toolButton_gate_sw")->text(), QStringLiteral("OFF"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QStringLiteral("Pre"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QStringLiteral("Post"));

    const QList<QAction *> actions = w<QToolButton>("toolButton_Copy")->menu()->actions();
    QCOMPARE(actions.size(), 24);
    // Translating the menu again must not lose its state: the entry of the page's own channel
    // stays disabled.
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(actions.at(i)->text(), QStringLiteral("CopyToCH%1").arg(i + 1));
        QCOMPARE(actions.at(i)->isEnabled(), i != m_ch);
    }

    MessageBoxWatcher box;
    // Answering No keeps the 48V question from sending a frame, which the empty spy at the end
    // relies on.
    box.setAnswer(QMessageBox::No);
    QTest::mouseClick(w<QToolButton>("toolButton_48V"), Qt::LeftButton);
    QCOMPARE(box.texts(), QStringList{QStringLiteral("You are operating 48V!")});

    // Ending the scope early lets the test see the live page return to its Chinese texts. Neither
    // language switch may send anything to the mixer.
    english.end();
    QCOMPARE(w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(m_spy->count(), 0);
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included after it.
K47M_TEST_MAIN(TestInputView)
#include "tst_inputview.moc"
