/*
 * Runs the shared strip-page checks on the stereo page and adds what differs there: the hidden 48V
 * button, the second channel and the texts in two languages. The overrides hand the base class
 * extra rows and checks, while the private slots are tests of their own. These put values into the
 * input records or act on a widget, then compare the page's texts and sheets, the model and the
 * frames recorded in m_spy. The page, m_ch and m_spy are inherited.
 */
#include "pages/shared/PageStyles.h"
#include "pages/input/stereo/StereoView.h"
#include "share/MixerModel.h"
#include "support/LanguageScope.h"
#include "support/PageEvents.h"
#include "support/SentFrames.h"
#include "support/StripPageTest.h"
#include "support/TestMain.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace MixerModel;

// The stereo input page; the checks it shares with the mono input page are
// in StripPageTest.
class TestStereoView : public StripPageTestOf<StereoView>
{
    Q_OBJECT
public:
    // The title belongs to channel 24; the page's other channel, 25, reads 立体声通道2.
    TestStereoView() : StripPageTestOf({24, 5, 25, QStringLiteral("立体声通道1"), QString()}) {}

private slots:
    void englishTexts();
    void chineseTexts();
    void phantomButtonHiddenAndSilent();
    void secondStereoChannel();
    void sendSliderWheelAndDoubleClick();

private:
    void checkLoadedPageParts() override;
    void checkFreshPage(QWidget *fresh) override;
    QList<int> plantOtherChannels() override;
    void addPageStripSliderRows() override;
    void addPageEchoRows() override {}
    void addPageOtherChannelEchoRows() override;
};

void TestStereoView::checkLoadedPageParts()
{
    QVERIFY(!w<QToolButton>("toolButton_48V")->isVisible());
}

void TestStereoView::checkFreshPage(QWidget *fresh)
{
    // This is the form's own text, which carries no channel number.
    QCOMPARE(fresh->findChild<QLabel *>("label_title")->text(), QStringLiteral("立体声"));
}

// Only 24 and 25 are this page's channels.
QList<int> TestStereoView::plantOtherChannels()
{
    // 5 and 26 receive a value that would show if the page read a record other than its own. The
    // returned list holds the direct neighbours 23 and 26 as well as -1 and 1000, far outside the
    // page's pair.
    word(5, 3) = 63;
    word(26, 3) = 63;
    return {-1, 5, 23, 26, 42, 1000};
}

void TestStereoView::addPageStripSliderRows()
{
    const int end = Qt::Key_End, right = Qt::Key_Right;
    // End takes the slider from 40 to its maximum 63, so the frame ends in 3F. In the next row one
    // key press makes 11 out of 10, sent as 0B.
    QTest::newRow("gain top") << "horizontalSlider_Gain" << 3 << 40 << end << 63 << "label_Gain" << "3.3dB" << b("19 %1 3F");
    QTest::newRow("gain at 11") << "horizontalSlider_Gain" << 3 << 10 << right << 11 << "label_Gain" << "-31.4dB" << b("19 %1 0B");
}

// The stereo page's groups and pan follow its own record whatever channel an echo names.
void TestStereoView::addPageOtherChannelEchoRows()
{
    QTest::newRow("19 group shows own") << 19 << 53 << 127 << "toolButton_to_SUB1" << QByteArray("styleSheet") << QVariant(pagestyle::routeOn);
    QTest::newRow("16 pan shows own") << 16 << 42 << 0 << "label_PAN" << QByteArray("text") << QVariant("L 100%");
}

void TestStereoView::englishTexts()
{
    // With compOn at 127 the compressor button must read ON, while the gate button, whose record
    // is left alone here, reads OFF.
    input[m_ch].compOn = 127;
    reload();
    LanguageScope english("en");
    QVERIFY(english.isLoaded());

    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("ST1"));
    QCOMPARE(w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("LimitLevel："));
    QCOMPARE(w<QLabel>("label_T_LIMIT_2")->text(), QStringLiteral("LimitLevel："));
    QCOMPARE(w<QLabel>("label_T_RATIO")->text(), QStringLiteral("LimitRatio："));
    QCOMPARE(w<QLabel>("label_T_AUX1")->text(), QStringLiteral("AUX1："));
    QCOMPARE(w<QLabel>("label_T_GAIN")->text(), QStringLiteral("Gain(dB)："));
    QCOMPARE(w<QLabel>("label_T_GAIN_2")->text(), QStringLiteral("Gain："));
    QCOMPARE(w<QLabel>("label_T_HOLD")->text(), QStringLiteral("HoldTime："));
    QCOMPARE(w<QLabel>("label_T_Q")->text(), QStringLiteral("Q："));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("ON"));
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("ON"));
    QCOMPARE(w<QToolButton>("toolButton_gate_sw")->text(), QStringLiteral("OFF"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QStringLiteral("Pre"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QStringLiteral("Post"));
    // Texts the page never sets again keep the form's.
    QCOMPARE(w<QToolButton>("toolButton_ls5")->text(), QStringLiteral("HS"));
    // A channel change while English is loaded must build the new title in English too.
    page()->setChannel(25);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("ST2"));

    // Ending the scope must retranslate the open page. The title comes back for channel 25, chosen
    // in the meantime, not for 24.
    english.end();
    QCOMPARE(w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("立体声通道2"));
    // Neither the language changes nor the channel change may send a frame.
    QCOMPARE(m_spy->count(), 0);
}

void TestStereoView::chineseTexts()
{
    LanguageScope chinese("ch");
    QVERIFY(chinese.isLoaded());
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("立体声通道1"));
    // The page replaces the form's text here: the form itself says 阀值： for this label.
    QCOMPARE(w<QLabel>("label_T_LIMIT_2")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(w<QLabel>("label_T_GAIN")->text(), QStringLiteral("增益(dB)："));
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("关"));
    chinese.end();
}

// The phantom-power button is hidden on the stereo inputs; a click that
// reaches it anyway stores and sends nothing, while its look follows the model.
void TestStereoView::phantomButtonHiddenAndSilent()
{
    auto *button = w<QToolButton>("toolButton_48V");
    QVERIFY(button->isHidden());
    button->click();
    QCOMPARE(input[m_ch].phantom48v, 0);
    QCOMPARE(m_spy->count(), 0);
    input[m_ch].phantom48v = 127;
    reload();
    QCOMPARE(button->styleSheet(), pagestyle::switchOn);
    QVERIFY(button->isHidden());
}

void TestStereoView::secondStereoChannel()
{
    // Both values are stored before the switch, so setChannel has to fetch them from record 25:
    // gain 58 shows as 0.0dB and eqGain 200 as 8.0.
    input[25].gain = 58;
    input[25].eqGain[0] = 200;
    page()->setChannel(25);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("立体声通道2"));
    QCOMPARE(w<QLabel>("label_Gain")->text(), QStringLiteral("0.0dB"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("8.0"));
    QCOMPARE(m_spy->count(), 0);
    auto *slider = w<MSlider>("horizontalSlider_Gain");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(input[25].gain, 57);
    // The second 19 is channel 25 in hex, and 39 is the new gain 57.
    QCOMPARE(sentFrames(*m_spy), framesFor({"19 19 39"}, FirstSeq));
}

void TestStereoView::sendSliderWheelAndDoubleClick()
{
    auto *slider = w<MSlider>("horizontalSlider_DB1");
    const QPoint centre = slider->rect().center();
    pageevents::wheel(slider, 1);
    QCOMPARE(input[m_ch].eqGain[0], 121);
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(input[m_ch].eqGain[0], 120);
    // 79 is the 121 left by the wheel, 78 the 120 restored by the double click. Two frames in
    // total means that the presses within the double click send nothing of their own.
    QCOMPARE(sentFrames(*m_spy), framesFor({b("09 %1 00 06 79 00 3C"), b("09 %1 00 06 78 00 3C")}, FirstSeq));
}

K47M_TEST_MAIN(TestStereoView)
#include "tst_stereoview.moc"
