/*
 * Drives the Tone dialog with key, mouse and echo events and compares the frames it emits, the
 * states it shows and the values it leaves in the global model. A test usually writes geqGain and
 * geqInsert, shows the dialog so that it loads them, acts, and then reads a spy on
 * CommunicationWrite. The order matters: before its first showing the dialog sends nothing and
 * keeps the form's own values. Button states are reduced to short strings by stateOf() and
 * compared with code lists that expectedStates() expands. The last four tests use a whole main
 * window, built by WindowFixture, in place of the bare dialog.
 */
#include "app/Language.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/graphiceq/Tone.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/StateDump.h"
#include "support/FakeMixer.h"
#include "support/MenuTestAccess.h"
#include "support/MetaMethods.h"
#include "support/PageEvents.h"
#include "support/ModalDialog.h"
#include "support/SentFrames.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "widgets/ItemDelegate.h"
#include "widgets/MListView.h"
#include "widgets/MSlider.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

using MixerModel::geqGain;
using MixerModel::geqInsert;

// The graphic-equaliser dialog: band and insert frames from real events, the
// channel buttons' states, the echoes, values outside their ranges, and the
// dialog as the main window opens it.

namespace {

// stateOf() compares this sheet and the next with the button's own, character for character. A
// change of even one space in the dialog's sheet turns "free" or "ins" into "form" and has to be
// repeated here.
const QString freeStyle = QStringLiteral(
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgb(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}QToolButton:!enabled{    background-color: rgb(222, 222,222);    color: rgb(153,153,153);}");
const QString insertedStyle = QStringLiteral(
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}QToolButton:!enabled{    background-color: rgb(246, 246,250);    color: rgb(153,153,153);}");

using Inserts = QVector<int>;

// Buttons are numbered from 1 to 12 whichever group of channels they stand for at the moment.
QToolButton *button(QWidget *dialog, int n)
{
    return dialog->findChild<QToolButton *>(QStringLiteral("toolButton_Ch%1").arg(n));
}

// Bands count from 0 here and in the model, but from 1 in the form's object names: band 0 is
// horizontalSlider_EQ1.
MSlider *slider(QWidget *dialog, int band)
{
    return dialog->findChild<MSlider *>(QStringLiteral("horizontalSlider_EQ%1").arg(band + 1));
}

QLabel *valueLabel(QWidget *dialog, int band)
{
    return dialog->findChild<QLabel *>(QStringLiteral("label_EQ%1").arg(band + 1));
}

QComboBox *selector(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("comboBox_insert_Eq"));
}

QLabel *caption(QWidget *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("label_insert"));
}

// Plays back a change the way the mixer reports it. Param 35 is a gain, with the band in sub;
// param 36 is an insert, with the output channel in sub. The channel is 43 plus the equaliser's
// index, so 47 means EQ5. A failed check returns from this helper while the calling test goes on.
void echo(Tone *dialog, int param, int channel, int sub)
{
    QVERIFY(pageevents::echo(dialog, param, channel, sub));
}

// Position e holds the output channel of EQ e+1, and 0 means not inserted. {4, 3} puts EQ1 on CH4
// and EQ2 on CH3. Equalisers beyond the end of the list are set to 0, so no earlier insert
// remains.
void setInserts(const Inserts &inserts)
{
    for (int e = 0; e < MixerModel::GeqCount; ++e)
        geqInsert[e] = e < inserts.size() ? inserts.at(e) : 0;
}

// "+free 通道3": enabled or not, sheet, text.
QString stateOf(QWidget *dialog, int n)
{
    // "-ins EQ2->CH3", for example, is a disabled button in the inserted style. "form" stands for
    // a sheet that is neither of the two.
    QToolButton *b = button(dialog, n);
    const QString sheet = b->styleSheet() == freeStyle ? QStringLiteral("free")
        : b->styleSheet() == insertedStyle             ? QStringLiteral("ins")
                                                       : QStringLiteral("form");
    return (b->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + sheet
        + QLatin1Char(' ') + b->text();
}

// Position 0 of the list is button 1.
QStringList statesOf(QWidget *dialog)
{
    QStringList out;
    for (int n = 1; n <= 12; ++n)
        out << stateOf(dialog, n);
    return out;
}

// The first six equalisers offer CH1 to CH12, the last six CH13 to CH24. Button 5 therefore reads
// 5 for EQ1 and 17 for EQ8.
QString freeText(int n, int eq)
{
    return QStringLiteral("通道%1").arg(eq < 6 ? n : n + 12);
}

// Codes per button: F free, O own insert, T<k> taken by EQk, L locked.
QStringList expectedStates(const QString &codes, int eq, const Inserts &inserts)
{
    const QStringList list = codes.split(QLatin1Char(' '));
    QStringList out;
    for (int i = 0; i < list.size(); ++i) {
        const int n = i + 1;
        const QString &code = list.at(i);
        if (code == QLatin1String("F"))
            out << QStringLiteral("+free ") + freeText(n, eq);
        else if (code == QLatin1String("L"))
            out << QStringLiteral("-free ") + freeText(n, eq);
        else if (code == QLatin1String("O"))
            out << QStringLiteral("+ins EQ%1->CH%2").arg(eq + 1).arg(inserts.value(eq));
        else if (code.startsWith(QLatin1Char('T'))) {
            // The number after T counts from 1, as in the button text, while the list counts from
            // 0.
            const int k = code.mid(1).toInt();
            out << QStringLiteral("-ins EQ%1->CH%2").arg(k).arg(inserts.value(k - 1));
        } else {
            // No result of stateOf() starts with "?", so a mistyped code in a data row fails the
            // comparison instead of passing unnoticed.
            out << QStringLiteral("? ") + code;
        }
    }
    return out;
}

// Uses show() and not exec(), so control returns to the test while the dialog is open. Waiting for
// activation gives keyboard focus a window to work in; false means it did not become active in
// time.
bool openDialog(QDialog *dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    return QTest::qWaitForWindowActive(dialog);
}

// Sends the double-click event alone, without the press and release of a real one, so a value that
// changes afterwards comes from the double-click handling.
void sendDoubleClick(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}


} // namespace

// Most state is in two places: the members below, renewed around each test function or data row,
// and the global model, cleared in init().
class TestTone : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void metaMethodsInOrder();
    void nothingSentBeforeFirstShowing();
    void bandMoveSends_data();
    void bandMoveSends();
    void bandDoubleClickSends120();
    void keyboardSelectsEqualiser();
    void insertClicks_data();
    void insertClicks();
    void buttonStates_data();
    void buttonStates();
    void echoesRefresh_data();
    void echoesRefresh();
    void bandEchoReloadsEditedEqualiser();
    void insertEchoKeepsOthersWhileInserted();
    void lowChannelsIgnored_data();
    void lowChannelsIgnored();
    void outOfRangeEchoes_data();
    void outOfRangeEchoes();
    void bogusInsertEchoLeavesButtonsUsable_data();
    void bogusInsertEchoLeavesButtonsUsable();
    void outOfRangeDumpValues();
    void editedEqualiserPersists();

    void menuOpensModalDialogOnLastEqualiser();
    void titleAndCaptionInBothLanguages();
    void languageChangeRetextsButtons();
    void windowEchoesReachDialog();

private:
    // The spy watches the dialog, so the dialog is made first and released last.
    std::unique_ptr<Tone> dialog;
    std::unique_ptr<QSignalSpy> spy;
};

void TestTone::init()
{
    // The model is cleared before the dialog is built, so nothing from an earlier row can reach
    // it. The spy connects after the constructor has run and counts what is emitted from then on.
    MixerModel::clear();
    dialog = std::make_unique<Tone>();
    spy = std::make_unique<QSignalSpy>(dialog.get(), &Tone::CommunicationWrite);
}

void TestTone::cleanup()
{
    spy.reset();
    dialog.reset();
}

void TestTone::construction()
{
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->objectName(), QStringLiteral("Tone"));
    // Buttons and sliders are wired to the dialog directly, with no mapper between.
    QCOMPARE(dialog->findChildren<QSignalMapper *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    // dynamic_cast tells the class by C++ type information, so it works whether or not the class
    // has Q_OBJECT.
    auto *view = dynamic_cast<MListView *>(selector(dialog.get())->view());
    QVERIFY(view);
    QVERIFY(dynamic_cast<ItemDelegate *>(view->itemDelegate()));
    QCOMPARE(view->styleSheet(),
             QStringLiteral("QListView{border:1px solid rgb(0, 160, 230); background-color: "
                            "rgba(0, 160, 230,230);color:rgb(255,255,255)}"));
    // The parent of the view is the popup container that QComboBox creates. It needs the
    // translucent background and the frameless flag itself; setting them on the view would not do.
    QVERIFY(view->parentWidget()->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(view->parentWidget()->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint),
             Qt::WindowFlags(Qt::Popup | Qt::FramelessWindowHint));
    // Free style over the form's texts until the first showing.
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(stateOf(dialog.get(), n), QStringLiteral("+free 通道%1").arg(n));
    QCOMPARE(selector(dialog.get())->currentIndex(), 0);
    // 50 comes from the form, not from the model, which holds 0 here. lowChannelsIgnored() relies
    // on it as the sign that nothing has been loaded yet.
    QCOMPARE(slider(dialog.get(), 0)->value(), 50);
}

// Fixes the list and the order of the dialog's own signals and slots. A slot that is added,
// renamed or moved has to be changed here as well.
void TestTone::metaMethodsInOrder()
{
    const QMetaObject *meta = dialog->metaObject();
    const QStringList methods = metamethods::signatures(meta);
    QCOMPARE(methods, QStringList({"CommunicationWrite(QByteArray,QByteArray)",
                                   "ToolButton_Insert(int)", "AllSlider_Slot(int)",
                                   "on_comboBox_insert_Eq_currentIndexChanged(int)",
                                   "setSynchronized(int,int,int)", "setSynchronized(int,int)"}));
    // methodOffset() is the index of the first method that is not inherited. moc lists signals
    // before slots, so the first entry is the signal and the next one the first private slot.
    QCOMPARE(meta->method(meta->methodOffset()).methodType(), QMetaMethod::Signal);
    QCOMPARE(meta->method(meta->methodOffset() + 1).access(), QMetaMethod::Private);
}

// Changes made before the first showing must neither send, nor reach the model, nor survive. The
// slider left at 99 is back at 0 after showing because the dialog loads it from the model.
void TestTone::nothingSentBeforeFirstShowing()
{
    button(dialog.get(), 3)->click();
    slider(dialog.get(), 2)->setValue(99);
    selector(dialog.get())->setCurrentIndex(5);
    QCOMPARE(spy->count(), 0);
    QCOMPARE(geqInsert[0], 0);
    QCOMPARE(geqGain[0][2], 0);
    // The selection made while silent is not the edited one.
    QVERIFY(openDialog(dialog.get()));
    QCOMPARE(selector(dialog.get())->currentIndex(), 0);
    QCOMPARE(slider(dialog.get(), 2)->value(), 0);
}

// A gain frame has four bytes: 0x23, 43 plus the equaliser index, the band and the code. "EQ8 band
// 2 up to 0.5" gives 23 32 02 7d, since 43 + 7 is 0x32 and 125 is 0x7d. The label shows (code -
// 120) / 10, so 125 reads 0.5 and 0 reads -12.
void TestTone::bandMoveSends_data()
{
    QTest::addColumn<int>("eq");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("EQ1 band 0 down to -12") << 0 << 0 << 1 << int(Qt::Key_Down) << 0
                                            << "-12" << QByteArray::fromHex("232b0000");
    QTest::newRow("EQ1 band 4 up to 0 dB") << 0 << 4 << 119 << int(Qt::Key_Up) << 120 << "0"
                                           << QByteArray::fromHex("232b0478");
    QTest::newRow("EQ12 band 8 end to +12") << 11 << 8 << 200 << int(Qt::Key_End) << 240 << "12"
                                            << QByteArray::fromHex("233608f0");
    QTest::newRow("EQ8 band 2 up to 0.5") << 7 << 2 << 124 << int(Qt::Key_Up) << 125 << "0.5"
                                          << QByteArray::fromHex("2332027d");
    QTest::newRow("EQ6 band 1 down to -0.1") << 5 << 1 << 120 << int(Qt::Key_Down) << 119 << "-0.1"
                                             << QByteArray::fromHex("23300177");
    QTest::newRow("EQ7 band 7 home to -12") << 6 << 7 << 20 << int(Qt::Key_Home) << 0 << "-12"
                                            << QByteArray::fromHex("23310700");
}

void TestTone::bandMoveSends()
{
    QFETCH(int, eq);
    QFETCH(int, band);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    // Put into the model before the dialog opens, so that selecting the equaliser loads it. Each
    // start differs from the expected code, because a key that leaves the value unchanged would
    // send nothing.
    geqGain[eq][band] = start;
    QVERIFY(openDialog(dialog.get()));
    selector(dialog.get())->setCurrentIndex(eq);
    QCOMPARE(slider(dialog.get(), band)->value(), start);
    // Opening and selecting move sliders too, but send nothing. Checking here ensures that the
    // frame counted below comes from the key.
    QCOMPARE(spy->count(), 0);

    QTest::keyClick(slider(dialog.get(), band), Qt::Key(key));
    verifyOneFrame(*spy, frameSequence(), body);
    QCOMPARE(geqGain[eq][band], code);
    QCOMPARE(valueLabel(dialog.get(), band)->text(), text);
}

// A double click sets the band to 120, which is 0 dB. The start of 30 reads -9, as (30 - 120) /
// 10. In the frame, 0x2e is 43 + 3 for EQ4 and 0x78 is 120.
void TestTone::bandDoubleClickSends120()
{
    geqGain[3][3] = 30;
    QVERIFY(openDialog(dialog.get()));
    selector(dialog.get())->setCurrentIndex(3);
    QCOMPARE(valueLabel(dialog.get(), 3)->text(), QStringLiteral("-9"));
    sendDoubleClick(slider(dialog.get(), 3));
    verifyOneFrame(*spy, frameSequence(), QByteArray::fromHex("232e0378"));
    QCOMPARE(geqGain[3][3], 120);
    QCOMPARE(valueLabel(dialog.get(), 3)->text(), QStringLiteral("0"));
    // Already at 120: no change, no frame.
    spy->clear();
    sendDoubleClick(slider(dialog.get(), 3));
    QCOMPARE(spy->count(), 0);
}

// The box is operated by key, so the selection comes from the user's path and not from
// setCurrentIndex(). It must reload sliders, labels and buttons together: 140 reads 2, and with
// EQ2 selected button 3 is shown as taken by EQ1.
void TestTone::keyboardSelectsEqualiser()
{
    geqGain[1][0] = 140;
    geqInsert[0] = 3;
    QVERIFY(openDialog(dialog.get()));
    QComboBox *box = selector(dialog.get());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(slider(dialog.get(), 0)->value(), 140);
    QCOMPARE(valueLabel(dialog.get(), 0)->text(), QStringLiteral("2"));
    QCOMPARE(stateOf(dialog.get(), 3), QStringLiteral("-ins EQ1->CH3"));
    // Selecting sends nothing.
    QCOMPARE(spy->count(), 0);
}

// An insert frame has three bytes: 0x24, 43 plus the equaliser index, and the output channel, 0
// when taken out. "EQ8 on button 5" gives 24 32 11, because button 5 of the second group is CH17,
// or 0x11. The codes describe the buttons after the click.
void TestTone::insertClicks_data()
{
    QTest::addColumn<int>("eq");
    QTest::addColumn<Inserts>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("codes");
    QTest::newRow("EQ3 on button 5") << 2 << Inserts{} << 5 << 5 << QByteArray::fromHex("242d05")
                                     << "L L L L O L L L L L L L";
    QTest::newRow("EQ3 taken out, EQ1 stays")
        << 2 << Inserts{2, 0, 5} << 5 << 0 << QByteArray::fromHex("242d00")
        << "F T1 F F F F F F F F F F";
    // EQ2's button keeps its mark while EQ1 sits on CH1.
    QTest::newRow("EQ1 on button 1") << 0 << Inserts{0, 4} << 1 << 1 << QByteArray::fromHex("242b01")
                                     << "O L L T2 L L L L L L L L";
    QTest::newRow("EQ6 on button 12") << 5 << Inserts{} << 12 << 12 << QByteArray::fromHex("24300c")
                                      << "L L L L L L L L L L L O";
    QTest::newRow("EQ7 on button 1") << 6 << Inserts{} << 1 << 13 << QByteArray::fromHex("24310d")
                                     << "O L L L L L L L L L L L";
    QTest::newRow("EQ8 on button 5") << 7 << Inserts{} << 5 << 17 << QByteArray::fromHex("243211")
                                     << "L L L L O L L L L L L L";
    // EQ12 sits on CH22, which is button 10 of the second group (22 - 12), hence T12 in the tenth
    // place.
    QTest::newRow("EQ8 taken out, EQ12 stays")
        << 7 << Inserts{0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 22} << 5 << 0
        << QByteArray::fromHex("243200") << "F F F F F F F F F T12 F F";
    QTest::newRow("EQ12 on button 12") << 11 << Inserts{} << 12 << 24 << QByteArray::fromHex("243618")
                                       << "L L L L L L L L L L L O";
    // A value with no button: every button free, any one takes it out.
    QTest::newRow("EQ1 at 200 taken out by button 7")
        << 0 << Inserts{200} << 7 << 0 << QByteArray::fromHex("242b00") << "F F F F F F F F F F F F";
    // EQ9 offers CH13 to CH24, so its value of 4 matches none of its buttons although CH4 exists.
    QTest::newRow("EQ9 at 4 taken out by button 2")
        << 8 << Inserts{0, 0, 0, 0, 0, 0, 0, 0, 4} << 2 << 0 << QByteArray::fromHex("243300")
        << "F F F F F F F F F F F F";
}

void TestTone::insertClicks()
{
    QFETCH(int, eq);
    QFETCH(Inserts, before);
    QFETCH(int, clicked);
    QFETCH(int, value);
    QFETCH(QByteArray, body);
    QFETCH(QString, codes);
    setInserts(before);
    QVERIFY(openDialog(dialog.get()));
    selector(dialog.get())->setCurrentIndex(eq);
    // A disabled button ignores the click, and the missing frame would then be harder to explain
    // than a failure here.
    QVERIFY(button(dialog.get(), clicked)->isEnabled());
    QCOMPARE(spy->count(), 0);

    QTest::mouseClick(button(dialog.get(), clicked), Qt::LeftButton);
    verifyOneFrame(*spy, frameSequence(), body);
    QCOMPARE(geqInsert[eq], value);
    Inserts after = before;
    // Several rows list fewer than twelve inserts. Growing the list fills it with zeros, so that
    // writing at eq stays within bounds.
    after.resize(12);
    after[eq] = value;
    QCOMPARE(statesOf(dialog.get()), expectedStates(codes, eq, after));
}

// The same inserts can give different buttons depending on what drew them. With {4, 3}, selecting
// EQ1 marks button 3 as T2, while opening the dialog on EQ1 leaves it plainly locked, since EQ1
// has an insert of its own. The viaSelection column separates the two cases.
void TestTone::buttonStates_data()
{
    QTest::addColumn<int>("eq");
    QTest::addColumn<Inserts>("inserts");
    QTest::addColumn<bool>("viaSelection"); // else the dialog is opened on it
    QTest::addColumn<QString>("codes");
    QTest::newRow("nothing inserted") << 0 << Inserts{} << false << "F F F F F F F F F F F F";
    QTest::newRow("EQ2 on CH3") << 0 << Inserts{0, 3} << false << "F F T2 F F F F F F F F F";
    QTest::newRow("EQ2 and EQ6 taken") << 0 << Inserts{0, 3, 0, 0, 0, 12} << true
                                       << "F F T2 F F F F F F F F T6";
    QTest::newRow("own on CH4, first showing") << 0 << Inserts{4, 3} << false
                                               << "L L L O L L L L L L L L";
    QTest::newRow("own on CH4, selected") << 0 << Inserts{4, 3} << true << "L L T2 O L L L L L L L L";
    QTest::newRow("second group free texts") << 7 << Inserts{0, 0, 0, 0, 0, 0, 13, 0, 20} << true
                                             << "T7 F F F F F F T9 F F F F";
    QTest::newRow("second group on show") << 7 << Inserts{0, 0, 0, 0, 0, 0, 13, 0, 20} << false
                                          << "T7 F F F F F F T9 F F F F";
    // Values of the second group lie 12 above the button numbers: EQ7 on CH13 marks button 1, and
    // EQ11's own CH18 is button 6.
    QTest::newRow("own in second group") << 10 << Inserts{0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 18} << true
                                         << "T7 L L L L O L L L L L L";
    // The other group's inserts have no button here.
    QTest::newRow("first group ignores CH13-24") << 1 << Inserts{15, 0, 0, 0, 0, 0, 2} << true
                                                 << "F F F F F F F F F F F F";
    QTest::newRow("values above 24 mark nothing") << 0 << Inserts{0, 25, 255} << false
                                                  << "F F F F F F F F F F F F";
    QTest::newRow("own value above 24") << 0 << Inserts{99, 5} << true << "F F F F T2 F F F F F F F";
    QTest::newRow("own value above 24 on show") << 0 << Inserts{99, 5} << false
                                                << "F F F F F F F F F F F F";
}

void TestTone::buttonStates()
{
    QFETCH(int, eq);
    QFETCH(Inserts, inserts);
    QFETCH(bool, viaSelection);
    QFETCH(QString, codes);
    if (viaSelection) {
        setInserts(inserts);
        QVERIFY(openDialog(dialog.get()));
        // Away and back, so the selection draws the buttons.
        selector(dialog.get())->setCurrentIndex(eq == 0 ? 1 : 0);
        selector(dialog.get())->setCurrentIndex(eq);
    } else {
        // A new dialog starts on EQ1. For another equaliser it is opened, switched and hidden
        // first. The inserts change while it is hidden, so the second showing draws them and not
        // the selection.
        if (eq != 0) {
            QVERIFY(openDialog(dialog.get()));
            selector(dialog.get())->setCurrentIndex(eq);
            dialog->hide();
        }
        setInserts(inserts);
        QVERIFY(openDialog(dialog.get()));
    }
    QCOMPARE(statesOf(dialog.get()), expectedStates(codes, eq, inserts));
    QCOMPARE(spy->count(), 0);
}

void TestTone::echoesRefresh_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

// The hidden row covers a dialog that was shown once and then closed: echoes must still update it,
// so that it is current when it opens again.
void TestTone::echoesRefresh()
{
    QFETCH(bool, shown);
    QVERIFY(openDialog(dialog.get()));
    if (!shown)
        dialog->hide();
    // The model is written first, because the echo tells which value changed and the dialog reads
    // the value itself from the model. 200 reads 8, as (200 - 120) / 10.
    geqGain[0][2] = 200;
    echo(dialog.get(), 35, 43, 2);
    QCOMPARE(slider(dialog.get(), 2)->value(), 200);
    QCOMPARE(valueLabel(dialog.get(), 2)->text(), QStringLiteral("8"));
    geqInsert[1] = 3;
    echo(dialog.get(), 36, 44, 3);
    QCOMPARE(stateOf(dialog.get(), 3), QStringLiteral("-ins EQ2->CH3"));
    QCOMPARE(stateOf(dialog.get(), 4), QStringLiteral("+free 通道4"));
    QCOMPARE(spy->count(), 0);
    // The guard is set again: the next user move sends.
    if (!shown)
        QVERIFY(openDialog(dialog.get()));
    // One step up from 200 is 201, the 0xc9 at the end of the expected frame.
    QTest::keyClick(slider(dialog.get(), 2), Qt::Key_Up);
    verifyOneFrame(*spy, frameSequence(), QByteArray::fromHex("232b02c9"));
}

void TestTone::bandEchoReloadsEditedEqualiser()
{
    geqGain[0][2] = 100;
    QVERIFY(openDialog(dialog.get()));
    // With its signals blocked the slider moves to 7 without the dialog noticing, so nothing is
    // sent and the model keeps 100. The return to 100 then proves that the echo reloaded the band.
    slider(dialog.get(), 2)->blockSignals(true);
    slider(dialog.get(), 2)->setValue(7);
    slider(dialog.get(), 2)->blockSignals(false);
    // EQ5 band 2 changed; EQ1 is shown, so its own value comes back.
    geqGain[4][2] = 230;
    // Channel 47 is 43 + 4, so the echo concerns EQ5 while EQ1 is on show. Neither 230 nor 7 may
    // remain on the slider.
    echo(dialog.get(), 35, 47, 2);
    QCOMPARE(slider(dialog.get(), 2)->value(), 100);
    QCOMPARE(valueLabel(dialog.get(), 2)->text(), QStringLiteral("-2"));
    QCOMPARE(spy->count(), 0);
}

void TestTone::insertEchoKeepsOthersWhileInserted()
{
    setInserts({4, 3});
    QVERIFY(openDialog(dialog.get()));
    // On first showing, EQ1's own insert keeps EQ2's mark from being drawn. Selecting away and
    // back draws it, which gives the echo below a mark to preserve.
    selector(dialog.get())->setCurrentIndex(1);
    selector(dialog.get())->setCurrentIndex(0);
    QCOMPARE(stateOf(dialog.get(), 3), QStringLiteral("-ins EQ2->CH3"));
    // EQ2 taken out and EQ3 put on CH6 meanwhile: the others keep what they showed.
    setInserts({4, 0, 6});
    echo(dialog.get(), 36, 44, 0);
    // Compared with the old inserts on purpose: the model already says {4, 0, 6}, but button 3
    // still shows EQ2 and button 6 shows no mark for EQ3.
    QCOMPARE(statesOf(dialog.get()), expectedStates("L L T2 O L L L L L L L L", 0, {4, 3}));
    // A selection redraws them all.
    selector(dialog.get())->setCurrentIndex(1);
    selector(dialog.get())->setCurrentIndex(0);
    QCOMPARE(statesOf(dialog.get()), expectedStates("L L L O L T3 L L L L L L", 0, {4, 0, 6}));
    QCOMPARE(spy->count(), 0);
}

// Equaliser channels begin at 43, so 42 is the nearest number that must be ignored.
void TestTone::lowChannelsIgnored_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("main output") << 42;
    QTest::newRow("first input") << 0;
    QTest::newRow("negative") << -1;
}

void TestTone::lowChannelsIgnored()
{
    QFETCH(int, channel);
    // Never shown: the guard must stay cleared.
    geqGain[0][0] = 77;
    geqInsert[0] = 2;
    // The model holds 77 and CH2, so an echo that was not ignored would move the slider off the
    // form's 50 or mark button 2. The click that follows checks that the dialog is still silent.
    echo(dialog.get(), 35, channel, 0);
    echo(dialog.get(), 36, channel, 2);
    QCOMPARE(slider(dialog.get(), 0)->value(), 50);
    QCOMPARE(stateOf(dialog.get(), 2), QStringLiteral("+free 通道2"));
    button(dialog.get(), 5)->click();
    QCOMPARE(spy->count(), 0);

    // Shown: the echo changes nothing and the guard stays set.
    QVERIFY(openDialog(dialog.get()));
    // The slider loaded 77 on showing. If the echo were acted on it would jump to 90; as it stays,
    // the next key step sends 78, the 0x4e in the frame.
    geqGain[0][0] = 90;
    echo(dialog.get(), 35, channel, 0);
    QCOMPARE(slider(dialog.get(), 0)->value(), 77);
    QTest::keyClick(slider(dialog.get(), 0), Qt::Key_Up);
    verifyOneFrame(*spy, frameSequence(), QByteArray::fromHex("232b004e"));
}

// Bands run from 0 to 8, so 9 is the first without a slider. Param 34 lies next to the two that
// the dialog handles.
void TestTone::outOfRangeEchoes_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("sub");
    QTest::newRow("band 9") << 35 << 9;
    QTest::newRow("band 255") << 35 << 255;
    QTest::newRow("band -1") << 35 << -1;
    QTest::newRow("other param") << 34 << 0;
}

void TestTone::outOfRangeEchoes()
{
    QFETCH(int, param);
    QFETCH(int, sub);
    QVERIFY(openDialog(dialog.get()));
    QVector<int> before;
    for (int band = 0; band < 9; ++band)
        before << slider(dialog.get(), band)->value();
    // A changed value waits in the model for EQ1's first band, so an echo that wrongly reloaded
    // that band would show up as a difference between the two snapshots.
    geqGain[0][0] = 33;
    echo(dialog.get(), param, 43, sub);
    echo(dialog.get(), param, 255, sub);
    QVector<int> after;
    for (int band = 0; band < 9; ++band)
        after << slider(dialog.get(), band)->value();
    QCOMPARE(after, before);
    QCOMPARE(spy->count(), 0);
}

// Values with no button for the equaliser shown: 255 and 25 exceed the 24 channels, 13 belongs to
// the second group while EQ1 is in the first, and 12 the reverse for EQ7.
void TestTone::bogusInsertEchoLeavesButtonsUsable_data()
{
    QTest::addColumn<int>("eq");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("takeOut");
    QTest::newRow("EQ1 at 255") << 0 << 255 << QByteArray::fromHex("242b00");
    QTest::newRow("EQ1 at 13") << 0 << 13 << QByteArray::fromHex("242b00");
    QTest::newRow("EQ7 at 12") << 6 << 12 << QByteArray::fromHex("243100");
    QTest::newRow("EQ12 at 25") << 11 << 25 << QByteArray::fromHex("243600");
}

void TestTone::bogusInsertEchoLeavesButtonsUsable()
{
    QFETCH(int, eq);
    QFETCH(int, value);
    QFETCH(QByteArray, takeOut);
    QVERIFY(openDialog(dialog.get()));
    selector(dialog.get())->setCurrentIndex(eq);
    geqInsert[eq] = value;
    echo(dialog.get(), 36, 43 + eq, value);
    // An empty list of inserts is enough here, because the code F is expanded without reading
    // them.
    QCOMPARE(statesOf(dialog.get()), expectedStates("F F F F F F F F F F F F", eq, {}));
    // The model keeps the value as read.
    QCOMPARE(geqInsert[eq], value);
    QCOMPARE(spy->count(), 0);
    // The first click takes the insert out instead of placing it on the clicked button, so the
    // frame ends in 00 and not in a channel number.
    QTest::mouseClick(button(dialog.get(), 12), Qt::LeftButton);
    verifyOneFrame(*spy, frameSequence(), takeOut);
    QCOMPARE(geqInsert[eq], 0);
}

void TestTone::outOfRangeDumpValues()
{
    // A dump of 0xFF bytes: gains of 255 and inserts of 255 everywhere.
    QVERIFY(parseStateDump(QByteArray(StateDumpSize, char(0xFF))));
    QCOMPARE(geqGain[0][0], 255);
    QCOMPARE(geqInsert[0], 255);
    // A byte of the dump cannot give a negative gain, so the value below the range is set by hand.
    geqGain[0][1] = -5;
    QVERIFY(openDialog(dialog.get()));
    // Clamped on the slider, with the code's own text.
    QCOMPARE(slider(dialog.get(), 0)->value(), 240);
    QCOMPARE(valueLabel(dialog.get(), 0)->text(), QStringLiteral("13.5"));
    QCOMPARE(slider(dialog.get(), 1)->value(), 0);
    QCOMPARE(valueLabel(dialog.get(), 1)->text(), QStringLiteral("-12.5"));
    QCOMPARE(statesOf(dialog.get()), expectedStates("F F F F F F F F F F F F", 0, {}));
    QCOMPARE(spy->count(), 0);
    // Selecting another one marks nothing either.
    selector(dialog.get())->setCurrentIndex(9);
    QCOMPARE(statesOf(dialog.get()), expectedStates("F F F F F F F F F F F F", 9, {}));
    QTest::mouseClick(button(dialog.get(), 4), Qt::LeftButton);
    // 0x34 is 43 + 9, for EQ10. The value of 255 left by the dump has no button, so the click
    // takes it out.
    verifyOneFrame(*spy, frameSequence(), QByteArray::fromHex("243400"));
}

// Closing keeps the selected equaliser, and reopening reloads its bands. The slider is moved to 1
// with signals blocked while the dialog is hidden, so the 180 seen afterwards must come from the
// model.
void TestTone::editedEqualiserPersists()
{
    geqGain[4][6] = 180;
    QVERIFY(openDialog(dialog.get()));
    selector(dialog.get())->setCurrentIndex(4);
    dialog->hide();
    slider(dialog.get(), 6)->blockSignals(true);
    slider(dialog.get(), 6)->setValue(1);
    slider(dialog.get(), 6)->blockSignals(false);
    QVERIFY(openDialog(dialog.get()));
    QCOMPARE(selector(dialog.get())->currentIndex(), 4);
    QCOMPARE(slider(dialog.get(), 6)->value(), 180);
    QCOMPARE(valueLabel(dialog.get(), 6)->text(), QStringLiteral("6"));
    QCOMPARE(spy->count(), 0);
}

namespace {
// A main window that cannot reach any address but its fake mixer's.
struct WindowFixture
{
    // Declared first and therefore destroyed last, so the fake mixer is still there while the
    // window and the sandbox go away.
    FakeMixer mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> window;

    // The order matters: the mixer listens before its port is read, and the sandbox exists before
    // the window is built. On false there is no window, so callers stop there.
    bool start()
    {
        if (!mixer.listenTcp())
            return false;
        sandbox = std::make_unique<SettingsSandbox>(mixer.tcpPort());
        if (!sandbox->isValid())
            return false;
        MixerModel::clear();
        window = std::make_unique<MainWindow>();
        translator = std::make_unique<QTranslator>();
        return true;
    }
    // Needs a successful start(), which creates the translator and the window. Application and
    // window are given the same translator object.
    bool switchLanguage(int language)
    {
        if (!loadLanguageCatalogue(*translator, language))
            return false;
        QApplication::installTranslator(translator.get());
        window->setTranslator(translator.get(), language);
        // Language changes reach the widgets as posted events. Without delivering them here, the
        // caller would still read the old texts.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        return true;
    }
    // The translator is taken out of the application and the window destroyed explicitly, both
    // while the translator object, the sandbox and the mixer still exist.
    ~WindowFixture()
    {
        QApplication::removeTranslator(translator.get());
        window.reset();
    }
};
} // namespace

void TestTone::menuOpensModalDialogOnLastEqualiser()
{
    WindowFixture f;
    QVERIFY(f.start());
    Tone *tone = MenuTestAccess::tone(*f.window);
    // Watches the dialog that belongs to the main window. The spy made in init() is attached to a
    // different Tone.
    QSignalSpy sent(tone, &Tone::CommunicationWrite);
    geqGain[4][0] = 160;
    QAction *action = MenuTestAccess::ui(*f.window)->action_Insert_Tone;
    // Checks on the open dialog go in the second callable, which receives it while the first is
    // still inside trigger(). Selecting EQ5 here is what the second opening must find again.
    whileModalOpen([&] { action->trigger(); }, [&](QDialog *open) {
        QCOMPARE(open, static_cast<QDialog *>(tone));
        QVERIFY(open->isModal());
        QCOMPARE(selector(open)->currentIndex(), 0);
        selector(open)->setCurrentIndex(4);
    });
    QVERIFY(!tone->isVisible());
    whileModalOpen([&] { action->trigger(); }, [&](QDialog *open) {
        QCOMPARE(selector(open)->currentIndex(), 4);
        QCOMPARE(slider(open, 0)->value(), 160);
        QCOMPARE(valueLabel(open, 0)->text(), QStringLiteral("4"));
    });
    // Opening and closing send nothing.
    QCOMPARE(sent.count(), 0);
}

void TestTone::titleAndCaptionInBothLanguages()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(f.switchLanguage(LanguageChinese));
    QAction *action = MenuTestAccess::ui(*f.window)->action_Insert_Tone;
    // EQ1 is given an insert before the dialog opens, so the English check meets both kinds of
    // text: a marked button 3 and locked ones beside it.
    geqInsert[0] = 3;
    whileModalOpen([&] { action->trigger(); }, [&](QDialog *open) {
        QCOMPARE(open->windowTitle(), QStringLiteral("音色嵌入"));
        QCOMPARE(caption(open)->text(), QStringLiteral("嵌入到"));
    });

    MenuTestAccess::ui(*f.window)->action_English->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    whileModalOpen([&] { action->trigger(); }, [&](QDialog *open) {
        QCOMPARE(open->windowTitle(), QStringLiteral("EQ Insert"));
        QCOMPARE(caption(open)->text(), QStringLiteral("Insert"));
        // Own insert: the other buttons keep their numbers, in English.
        QCOMPARE(stateOf(open, 3), QStringLiteral("+ins EQ1->CH3"));
        QCOMPARE(stateOf(open, 1), QStringLiteral("-free CH1"));
        // A selection draws the free buttons in English.
        selector(open)->setCurrentIndex(6);
        QCOMPARE(stateOf(open, 1), QStringLiteral("+free CH13"));
    });

    MenuTestAccess::ui(*f.window)->action_Chinese->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // Read from the closed dialog, so the title and caption must follow the language without
    // waiting for the next opening.
    QCOMPARE(MenuTestAccess::tone(*f.window)->windowTitle(), QStringLiteral("音色嵌入"));
    QCOMPARE(caption(MenuTestAccess::tone(*f.window))->text(), QStringLiteral("嵌入到"));
}

void TestTone::languageChangeRetextsButtons()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(f.switchLanguage(LanguageChinese));
    Ui_MainWindow *menus = MenuTestAccess::ui(*f.window);
    Tone *tone = MenuTestAccess::tone(*f.window);
    // Triggers the menu action as a user would, then delivers the posted language events, so the
    // texts can be compared right after the call.
    auto switchTo = [](QAction *language) {
        language->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    };
    // EQ2 on CH5 gets no mark in this test: the dialog opens on EQ1, which has its own insert, so
    // button 5 stays a plain locked button and its text has to change with the language.
    geqInsert[0] = 3;
    geqInsert[1] = 5;
    whileModalOpen([&] { menus->action_Insert_Tone->trigger(); }, [&](QDialog *open) {
        QCOMPARE(stateOf(open, 1), QStringLiteral("-free 通道1"));
        // Open: every button at once, marked ones unchanged.
        switchTo(menus->action_English);
        QCOMPARE(stateOf(open, 1), QStringLiteral("-free CH1"));
        QCOMPARE(stateOf(open, 12), QStringLiteral("-free CH12"));
        QCOMPARE(stateOf(open, 3), QStringLiteral("+ins EQ1->CH3"));
        QCOMPARE(stateOf(open, 5), QStringLiteral("-free CH5"));
        switchTo(menus->action_Chinese);
        QCOMPARE(stateOf(open, 12), QStringLiteral("-free 通道12"));
        selector(open)->setCurrentIndex(6);
        QCOMPARE(stateOf(open, 1), QStringLiteral("+free 通道13"));
    });
    // Closed: the buttons of the second group follow as well.
    switchTo(menus->action_English);
    // The dialog was closed on EQ7, so its buttons stand for CH13 to CH24, and a language change
    // has to keep that offset.
    QCOMPARE(stateOf(tone, 1), QStringLiteral("+free CH13"));
    QCOMPARE(stateOf(tone, 12), QStringLiteral("+free CH24"));
    switchTo(menus->action_Chinese);
    QCOMPARE(stateOf(tone, 12), QStringLiteral("+free 通道24"));
}

// Emits the main window's own signal instead of calling the dialog, so the connection between the
// two is tested. Neither was shown, which means an echo fills the dialog even before its first
// opening.
void TestTone::windowEchoesReachDialog()
{
    WindowFixture f;
    QVERIFY(f.start());
    Tone *tone = MenuTestAccess::tone(*f.window);
    QSignalSpy sent(tone, &Tone::CommunicationWrite);
    geqGain[0][8] = 10;
    emit f.window->Synchronized_sign(35, 43, 8);
    QCOMPARE(slider(tone, 8)->value(), 10);
    QCOMPARE(valueLabel(tone, 8)->text(), QStringLiteral("-11"));
    geqInsert[2] = 9;
    // 45 is 43 + 2, for EQ3, and the last argument is its new output channel. The earlier gain of
    // 10 reads -11 by the same scale as in the band tests.
    emit f.window->Synchronized_sign(36, 45, 9);
    QCOMPARE(stateOf(tone, 9), QStringLiteral("-ins EQ3->CH9"));
    QCOMPARE(sent.count(), 0);
}

K47M_TEST_MAIN(TestTone)
#include "tst_tone.moc"
