/*
 * Builds each detail page through a factory in a fresh PageHost and inspects it through Qt's
 * meta-object system. One test looks up signals and slots by signature; another fires the form
 * objects' signals and counts, through Qt's process-wide signal spy hook, how often the matching
 * page slot runs. Both take their pages from the table in addPages(). The last test uses RowPage,
 * a small page with two bound sliders, to follow a key press from widget to model field, label and
 * frame while the send gate is opened and closed.
 */
#include "pages/effects/EFF_View.h"
#include "pages/input/digital/DigitalView.h"
#include "pages/input/mono/InputView.h"
#include "pages/input/return/Return.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/output/aux/AuxOutputView.h"
#include "pages/output/group/OutputView.h"
#include "pages/output/main/MainOutputView.h"
#include "pages/shared/DetailPage.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/MSlider.h"
#include "support/PageHost.h"
#include "support/SlotSpyHook.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>


// The slots and signals every detail page offers by name, whichever class
// of its line declares them, and the form's slots connected by name.

namespace {

using PageFactory = std::function<QWidget *(Chartview *, QWidget *)>;

// The QWidget return type hides the page class, so every page fits in one test data column. The
// real class is still reached through the virtual metaObject().
template <class Page>
PageFactory factory()
{
    return [](Chartview *chart, QWidget *parent) -> QWidget * { return new Page(chart, parent); };
}

QStringList cutSlots()
{
    return {"on_comboBox_L_currentIndexChanged(int)", "on_comboBox_H_currentIndexChanged(int)",
            "on_horizontalSlider_LCut_valueChanged(int)", "on_horizontalSlider_HCut_valueChanged(int)"};
}

// The two setSynchronized overloads are separate entries, because the meta-object matches the
// whole signature and finding one says nothing about the other.
const QStringList inputSlots =
    QStringList{"allButtonSlot_SW(int)", "setSynchronized(int,int,int)", "setSynchronized(int,int)"} + cutSlots();

// Only the three-argument setSynchronized belongs here: the main output row adds the two-argument
// one itself, while the group and aux rows list it as absent.
QStringList outputBandSlots()
{
    return {"allButtonSlot_SW(int)", "all_Slider_DB_slot(int)", "all_LineEdit_DB_slot(int)",
            "all_LineEdit_Freq_slot(int)", "all_DoubleSpinBox_Q_slot(int)", "setSynchronized(int,int,int)"};
}

QStringList compressorSlots()
{
    return {"on_horizontalSlider_Start_time_valueChanged(int)", "on_horizontalSlider_release_valueChanged(int)",
            "on_horizontalSlider_Limiter_valueChanged(int)", "on_horizontalSlider_ratio_valueChanged(int)"};
}

QStringList effectSlots()
{
    QStringList names{"SaveMenu_slot(int)", "allButtonSlot_SW(int)", "allSliderSlot_Vol(int)",
                      "allSliderSlot_mode(int)", "setSynchronized(int,int,int)", "setSynchronized(int,int)",
                      "on_comboBox_UserMode_currentIndexChanged(int)",
                      "on_comboBox_effect_mode_currentIndexChanged(int)"};
    // Each band adds one slider slot and three editingFinished slots, 16 names in all. Band 3, for
    // example, gives on_horizontalSlider_DB3_valueChanged(int) and
    // on_lineEdit_EQ_Freq3_editingFinished().
    for (int b = 1; b <= 4; ++b) {
        names << QStringLiteral("on_horizontalSlider_DB%1_valueChanged(int)").arg(b);
        for (const char *family : {"lineEdit_EQ_DB", "lineEdit_EQ_Freq", "doubleSpinBox_Q"})
            names << QStringLiteral("on_%1%2_editingFinished()").arg(QLatin1String(family)).arg(b);
    }
    return names + cutSlots();
}

// These are globals because the hook is a plain function pointer and gets no context of its own.
// The test sets the receiver and method index to watch before it registers the hook.
int callsOfSlot = 0;
const QObject *countedReceiver = nullptr;
int countedIndex = -1;

// While registered, the hook hears slot calls on all objects, including those set off by the
// watched slot itself, so both receiver and index have to match.
void countSlot(QObject *receiver, int index, void **)
{
    if (receiver == countedReceiver && index == countedIndex)
        ++callsOfSlot;
}

// A form and page with a table of value rows, set up through the page base
// as the detail pages set up theirs.
struct Ui_Page
{
    MSlider *horizontalSlider_Gain;
    MSlider *horizontalSlider_EFF1;
    QLabel *label_EFF1;
};

void writeFader(QLabel *label, int value)
{
    label->setText(QString::number(value));
}

class RowPage : public DetailPage
{
public:
    // The form is allocated by its member initializer, after the DetailPage constructor and before
    // this body. The widgets are created before setUpValues() because the rows reach them through
    // the form's pointers.
    RowPage(Chartview *chart, QWidget *parent) : DetailPage(chart, parent, {MixerChannel::FirstMono, MixerChannel::LastMono})
    {
        form->horizontalSlider_Gain = new MSlider(this);
        form->horizontalSlider_EFF1 = new MSlider(this);
        form->label_EFF1 = new QLabel(this);
        form->horizontalSlider_Gain->setRange(0, 100);
        form->horizontalSlider_EFF1->setRange(0, 100);
        form->horizontalSlider_EFF1->move(0, 30);

        // The table is static, so it outlives the constructor. The gain row has neither sub-index
        // nor label; the send row writes fxSend[0], sends sub-index 0 and shows the value through
        // writeFader().
        static constexpr controlrows::Row<Ui_Page, InputChannelRecord> rows[] = {
            {&Ui_Page::horizontalSlider_Gain, controlrows::field<&InputChannelRecord::gain>(), CmdGain,
             controlrows::NoSub, controlrows::NoLabel, controlrows::NoEcho},
            {&Ui_Page::horizontalSlider_EFF1, controlrows::field<&InputChannelRecord::fxSend>(0), CmdFxSend,
             controlrows::Sub(0), &Ui_Page::label_EFF1, writeFader, controlrows::NoEcho},
        };
        // The lambda reads channel at each call and returns a reference, so a later open()
        // redirects the rows to another record without a new setup, and writes land in the model
        // itself.
        setUpValues<Ui_Page, InputChannelRecord>(
            form, rows, [this]() -> InputChannelRecord & { return MixerModel::input[channel]; });
    }
    // This frees only the struct of pointers; the widgets are children of the page and are deleted
    // by Qt.
    ~RowPage() override { delete form; }

    // Opens the gate as a first load does, or closes it as an echo guard.
    void open(int ch, bool sending)
    {
        // Both members belong to the base. Setting them directly opens the gate without a real
        // load, so no load moves the sliders.
        channel = ch;
        sendEnabled = sending;
    }
    Ui_Page *form = new Ui_Page;

private:
    void showChannel(int) override {}
    void syncEcho(const controlrows::Echo &) override {}
    void retranslate() override {}
};

} // namespace

// Needed to store a factory in a test data column and fetch it again with QFETCH.
Q_DECLARE_METATYPE(PageFactory)

class TestPageSlots : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namedMethodsResolve_data();
    void namedMethodsResolve();
    void autoConnectedSlotsConnectedOnce_data();
    void autoConnectedSlotsConnectedOnce();
    void rowsActOnlyThroughTheGate();

private:
    void addPages();
    std::unique_ptr<PageHost> m_host;
};

void TestPageSlots::init()
{
    MixerModel::clear();
    m_host = std::make_unique<PageHost>();
}

void TestPageSlots::cleanup()
{
    m_host.reset();
}

// Each row's name must be the exact class name of its page, because namedMethodsResolve() compares
// it with className(). The slot-count test uses only the make column.
void TestPageSlots::addPages()
{
    QTest::addColumn<PageFactory>("make");
    QTest::addColumn<QStringList>("signalList");
    QTest::addColumn<QStringList>("slotList");
    QTest::addColumn<QStringList>("absent");
    const QString write = "CommunicationWrite(QByteArray,QByteArray)";
    const QString enabled = "interfaceEnabled(bool)";
    const QString copy = "CopyMenu_slot(QAction*)";
    const QString twoArgEcho = "setSynchronized(int,int)";
    QTest::newRow("InputView") << factory<InputView>() << QStringList{write, enabled}
                               << QStringList{copy} + inputSlots << QStringList{};
    QTest::newRow("StereoView") << factory<StereoView>() << QStringList{write} << inputSlots << QStringList{enabled};
    QTest::newRow("DigitalView") << factory<DigitalView>() << QStringList{write} << inputSlots << QStringList{enabled};
    QTest::newRow("Return") << factory<Return>() << QStringList{write} << inputSlots << QStringList{enabled};
    QTest::newRow("EFF_View") << factory<EFF_View>() << QStringList{write} << effectSlots() << QStringList{enabled};
    QTest::newRow("MainOutputView")
        << factory<MainOutputView>() << QStringList{write}
        << cutSlots() + outputBandSlots() + compressorSlots()
               + QStringList{"on_horizontalSlider_Pan_valueChanged(int)", "on_horizontalSlider_Delay_L_valueChanged(int)",
                             "on_horizontalSlider_Delay_R_valueChanged(int)", twoArgEcho}
        << QStringList{enabled, copy};
    QTest::newRow("OutputView")
        << factory<OutputView>() << QStringList{write, enabled}
        << QStringList{copy} + cutSlots() + outputBandSlots() + compressorSlots()
               + QStringList{"on_horizontalSlider_Delay_valueChanged(int)", "on_horizontalSlider_MF_valueChanged(int)",
                             "on_horizontalSlider_Delay_R_valueChanged(int)"}
        << QStringList{twoArgEcho};
    // The aux page has no compressor, and one of the compressor slots stands for the group in the
    // absent list.
    QTest::newRow("AuxOutputView") << factory<AuxOutputView>() << QStringList{write, enabled}
                                   << QStringList{copy} + cutSlots() + outputBandSlots()
                                   << QStringList{twoArgEcho, "on_horizontalSlider_Start_time_valueChanged(int)"};
}

void TestPageSlots::namedMethodsResolve_data()
{
    addPages();
}

// Found by name with its signature, as invokeMethod finds them; the methods
// a page lacks are not found.
void TestPageSlots::namedMethodsResolve()
{
    QFETCH(PageFactory, make);
    QFETCH(QStringList, signalList);
    QFETCH(QStringList, slotList);
    QFETCH(QStringList, absent);
    QWidget *page = make(m_host->chart(), m_host->window());
    const QMetaObject *meta = page->metaObject();
    QCOMPARE(QLatin1String(meta->className()), QLatin1String(QTest::currentDataTag()));
    for (const QString &s : signalList) {
        // Lookups compare text, so the signature is first brought to Qt's normalized spelling.
        const QByteArray sig = QMetaObject::normalizedSignature(s.toLatin1().constData());
        QVERIFY2(meta->indexOfSignal(sig.constData()) >= 0, sig.constData());
    }
    for (const QString &s : slotList) {
        const QByteArray sig = QMetaObject::normalizedSignature(s.toLatin1().constData());
        const int index = meta->indexOfSlot(sig.constData());
        QVERIFY2(index >= 0, sig.constData());
        QCOMPARE(meta->method(index).methodType(), QMetaMethod::Slot);
    }
    // These names are looked up as written, so they must already be in normalized form, without a
    // space before the asterisk in QAction*. indexOfMethod() covers signals and slots alike.
    for (const QString &s : absent)
        QVERIFY2(meta->indexOfMethod(s.toLatin1().constData()) < 0, qPrintable(s));
}

void TestPageSlots::autoConnectedSlotsConnectedOnce_data()
{
    addPages();
}

// Every on_<object>_<signal> slot hears its form object's signal exactly
// once: connected by name, and by nothing else that calls it by method.
void TestPageSlots::autoConnectedSlotsConnectedOnce()
{
    QFETCH(PageFactory, make);
    QWidget *page = make(m_host->chart(), m_host->window());
    const QMetaObject *meta = page->metaObject();
    // The second entry is the callback Qt runs before a slot is called. The set is static because
    // Qt is handed its address.
    static QSignalSpyCallbackSet hooks = {nullptr, countSlot, nullptr, nullptr};
    int checked = 0;
    // Method indexes run on from base to derived class, so starting at QWidget's count skips Qt's
    // own methods but keeps those of the shared page bases.
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        const QByteArray name = slot.name();
        if (slot.methodType() != QMetaMethod::Slot || !name.startsWith("on_"))
            continue;
        // Object names contain underscores themselves, so the split is at the last one:
        // on_horizontalSlider_LCut_valueChanged gives horizontalSlider_LCut and valueChanged.
        const int split = name.lastIndexOf('_');
        const QString object = QString::fromLatin1(name.mid(3, split - 3));
        QObject *sender = page->findChild<QObject *>(object);
        QVERIFY2(sender, name.constData());
        // The signal is looked up with the slot's own parameter types, giving valueChanged(int) or
        // editingFinished().
        QByteArray signature = name.mid(split + 1) + '(' + slot.parameterTypes().join(',') + ')';
        const int signalIndex = sender->metaObject()->indexOfSignal(signature.constData());
        QVERIFY2(signalIndex >= 0, signature.constData());

        callsOfSlot = 0;
        countedReceiver = page;
        countedIndex = i;
        qt_register_signal_spy_callbacks(&hooks);
        const QMetaMethod signal = sender->metaObject()->method(signalIndex);
        // The signal is invoked directly, so it fires whatever value the widget holds, and the
        // direct connection makes the count final when invoke() returns.
        const bool emitted = slot.parameterCount() == 1
                                 ? signal.invoke(sender, Qt::DirectConnection, Q_ARG(int, 1))
                                 : signal.invoke(sender, Qt::DirectConnection);
        // The hook is removed before the checks, since a failing QVERIFY2 returns at once and
        // would leave it registered for later tests.
        qt_register_signal_spy_callbacks(nullptr);
        countedReceiver = nullptr;
        QVERIFY2(emitted, signature.constData());
        // A count of 0 means the name was never connected; 2 means the slot was connected a second
        // time.
        QVERIFY2(callsOfSlot == 1, qPrintable(QStringLiteral("%1 called %2 times")
                                                   .arg(QLatin1String(name)).arg(callsOfSlot)));
        ++checked;
    }
    // At least the four cut-filter slots every page has.
    QVERIFY(checked >= 4);
}

// A key on a bound slider writes its field and label and sends its command,
// only while the page base's gate is open.
void TestPageSlots::rowsActOnlyThroughTheGate()
{
    auto *page = m_host->add<RowPage>();
    QVERIFY(m_host->show());
    QSignalSpy spy(page, &DetailPage::CommunicationWrite);
    MSlider *send = page->form->horizontalSlider_EFF1;
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Right);
    // Before a load nothing acts.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(MixerModel::input[3].fxSend[0], 0);

    page->open(3, true);
    setFrameSequence(1);
    QTest::keyClick(send, Qt::Key_Right);
    // The value is 2, not 1: the key press before the load had already moved the slider to 1,
    // though nothing was written.
    QCOMPARE(MixerModel::input[3].fxSend[0], 2);
    QCOMPARE(page->form->label_EFF1->text(), QStringLiteral("2"));
    QCOMPARE(spy.count(), 1);
    // Set back to the number used for the sent frame, so that the expected frame can match byte
    // for byte.
    setFrameSequence(1);
    QCOMPARE(spy.at(0).at(1).toByteArray().toHex(' '), encodeCommandWithKey(CmdFxSend, 3, 0, -1).frame.toHex(' '));

    // An echo guard closes the gate: the widget moves, nothing is written or sent.
    page->open(3, false);
    QTest::keyClick(send, Qt::Key_Right);
    QCOMPARE(send->value(), 3);
    QCOMPARE(MixerModel::input[3].fxSend[0], 2);
    QCOMPARE(spy.count(), 1);

    page->open(3, true);
    MSlider *gain = page->form->horizontalSlider_Gain;
    gain->setFocus();
    setFrameSequence(1);
    QTest::keyClick(gain, Qt::Key_Right);
    // This slider had not been touched before, so its first step gives 1. The frame below is
    // encoded with sub-index -1, as its row has none.
    QCOMPARE(MixerModel::input[3].gain, 1);
    QCOMPARE(spy.count(), 2);
    setFrameSequence(1);
    QCOMPARE(spy.at(1).at(1).toByteArray().toHex(' '), encodeCommandWithKey(CmdGain, 3, -1, -1).frame.toHex(' '));
}

K47M_TEST_MAIN(TestPageSlots)
#include "tst_pageslots.moc"
