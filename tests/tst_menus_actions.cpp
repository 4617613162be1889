// What the main window's menu actions do: the language items, the device
// and foot-switch items, mix edit, and the window's meter and enable
// helpers behind them.

#include "app/Language.h"
#include "app/Settings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/graphiceq/Tone.h"
#include "share/MixerModel.h"
#include "support/MenuTest.h"
#include "support/MenuTestAccess.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using A = MenuTestAccess;

namespace {

QString storedSetting(const QString &key)
{
    // The string starts out empty, and sameLanguageChangesNothing() takes an empty result to mean
    // that no language was stored.
    QString value;
    readIniValue(QString::fromLatin1(SettingsFilePath), key, value);
    return value;
}

} // namespace

// Unlike a read-only test class, this one sets up and tears down around every test function and
// every data row, because the tests change the language, the settings and the model. The model's
// fields are static, so they do not belong to any one window.
class TestMenuActions : public MenuTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void languageSwitchPersistsAndRetranslates();
    void sameLanguageChangesNothing();
    void qtTextsFollowLanguage();

    void deviceAndFootSwitchFrames_data();
    void deviceAndFootSwitchFrames();
    void mixEditLinksOutput();
    void mixEditUnlinkKeepsRatio();
    void mixEditStateFromModel();

    void resetMetersClearsEveryMeter();
    void interfaceEnabledOnlyWhileConnected();
};

void TestMenuActions::languageSwitchPersistsAndRetranslates()
{
    switchLanguage(LanguageChinese);
    QCOMPARE(A::tone(*window)->windowTitle(), QStringLiteral("音色嵌入"));

    A::ui(*window)->action_English->trigger();
    // Language, stored setting and check marks are compared before any posted event is delivered:
    // they have to change within trigger() itself. Only the retranslated texts further down wait
    // for the events.
    QCOMPARE(A::language(*window), int(LanguageEnglish));
    QCOMPARE(storedSetting(QStringLiteral("language")), QStringLiteral("1"));
    QVERIFY(A::ui(*window)->action_English->isChecked());
    QVERIFY(!A::ui(*window)->action_Chinese->isChecked());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(A::ui(*window)->menu_device->title(), QStringLiteral("Control(&C)"));
    // The dialog hears of the change only through the window.
    QCOMPARE(A::tone(*window)->windowTitle(), QStringLiteral("EQ Insert"));
    QCOMPARE(A::playerButton(*window, 0)->toolTip(), QStringLiteral("A Song"));

    // The way back is tested too, since it starts from a loaded catalogue. English is stored as
    // "1" and Chinese as "0".
    A::ui(*window)->action_Chinese->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(storedSetting(QStringLiteral("language")), QStringLiteral("0"));
    QCOMPARE(A::ui(*window)->menu_device->title(), QStringLiteral("控制(&C)"));
    QCOMPARE(A::ui(*window)->action_C->text(), QStringLiteral("连接"));
}

void TestMenuActions::sameLanguageChangesNothing()
{
    // No catalogue installed yet: the form's own texts are on show.
    QApplication::installTranslator(translator.get());
    // The window is told that Chinese is already in force while the translator is still empty.
    // Choosing Chinese is then no change, and anything the handler did regardless would show in
    // the texts, the settings or the translator.
    window->setTranslator(translator.get(), LanguageChinese);
    QCoreApplication::sendPostedEvents();
    const QString before = A::ui(*window)->action_C->text();
    const QString titleBefore = A::ui(*window)->menu_call->title();

    A::ui(*window)->action_Chinese->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(A::ui(*window)->action_C->text(), before);
    QCOMPARE(A::ui(*window)->menu_call->title(), titleBefore);
    // This title comes from the form; the Chinese catalogue has "用户模式调用" for the same menu, as the
    // table in tst_menus.cpp shows. The difference proves that no catalogue was applied, which a
    // text that reads the same in both could not.
    QCOMPARE(A::ui(*window)->menu_call->title(), QStringLiteral("模式调用"));
    QVERIFY(storedSetting(QStringLiteral("language")).isEmpty());
    QVERIFY(translator->isEmpty());
}

// Qt's own buttons and dialogs switch with the program's catalogue.
void TestMenuActions::qtTextsFollowLanguage()
{
    switchLanguage(LanguageEnglish);
    // The box is built afresh on each call and takes its button text from the translators
    // installed at that moment. That is why this test delivers no posted events between a switch
    // and the next check.
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));

    A::ui(*window)->action_Chinese->trigger();
    QCOMPARE(cancelText(), QStringLiteral("取消"));
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    A::ui(*window)->action_English->trigger();
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

// The field column is an index into the array of model pointers in the test below, so the two must
// keep the same order. In each row the last byte of the body equals the value the model should
// hold; for the foot switches 1 and 2 pick one effect and 3 picks both.
void TestMenuActions::deviceAndFootSwitchFrames_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("field");  // 0 foot 1, 1 foot 2, 2 play, 3 record
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("Fx1") << "action_FX1" << 0 << 1 << QByteArray::fromHex("221c01");
    QTest::newRow("Fx2") << "action_FX2" << 0 << 2 << QByteArray::fromHex("221c02");
    QTest::newRow("Fx1+Fx2") << "action_FX1_FX2" << 0 << 3 << QByteArray::fromHex("221c03");
    QTest::newRow("Fx3") << "action_FX3" << 1 << 1 << QByteArray::fromHex("221e01");
    QTest::newRow("Fx4") << "action_FX4" << 1 << 2 << QByteArray::fromHex("221e02");
    QTest::newRow("Fx3+Fx4") << "action_FX3_FX4" << 1 << 3 << QByteArray::fromHex("221e03");
    QTest::newRow("play MP3") << "action_MP3_P" << 2 << 1 << QByteArray::fromHex("2601");
    QTest::newRow("play USB") << "action_USB_P" << 2 << 2 << QByteArray::fromHex("2602");
    QTest::newRow("record MP3") << "action_MP3_R" << 3 << 1 << QByteArray::fromHex("2501");
    QTest::newRow("record USB") << "action_USB_R" << 3 << 2 << QByteArray::fromHex("2502");
}

void TestMenuActions::deviceAndFootSwitchFrames()
{
    QFETCH(QString, action);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QByteArray, body);
    int *const fields[] = {&MixerModel::footSwitch1, &MixerModel::footSwitch2,
                           &MixerModel::playDevice, &MixerModel::recordDevice};
    auto *a = window->findChild<QAction *>(action);
    QVERIFY(a);
    // The spy is created after the window is set up, so that it counts nothing but what the
    // trigger sends. With the sequence set to 30, the frame is expected to carry 31.
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(30);
    // Sent without a connection: the link decides what becomes of it.
    a->trigger();
    QCOMPARE(*fields[field], value);
    QVERIFY(a->isChecked());
    verifyOneFrame(spy, 31, body);
}

void TestMenuActions::mixEditLinksOutput()
{
    // output[10] is the main output, and the ratio is the output's fader divided by the main one.
    // Output 3 stands at 0, is lifted to 1 and gets 1 / 190. In the frame, 03 is the output's
    // index and 7f the link value 127.
    MixerModel::output[10].fader = 190;
    MixerModel::output[3].fader = 0;
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(100);
    A::ui(*window)->action_MixEdit[3]->trigger();
    QCOMPARE(MixerModel::outputLinked[3], 127);
    QCOMPARE(MixerModel::output[3].fader, 1);
    QCOMPARE(MixerModel::outputLinkRatio[3], 1.0f / 190.0f);
    // Only the link goes out; the lifted fader is the model's alone.
    verifyOneFrame(spy, 101, QByteArray::fromHex("1b037f"));

    // A main fader at 0 is lifted too, so the ratio stays finite.
    MixerModel::output[10].fader = 0;
    // Here the main fader goes from 0 to 1 and the ratio becomes 50 / 1 = 50. The spy is cleared
    // first because verifyOneFrame() is about a single frame.
    MixerModel::output[9].fader = 50;
    spy.clear();
    setFrameSequence(7);
    A::ui(*window)->action_MixEdit[9]->trigger();
    QCOMPARE(MixerModel::output[10].fader, 1);
    QCOMPARE(MixerModel::outputLinkRatio[9], 50.0f);
    verifyOneFrame(spy, 8, QByteArray::fromHex("1b097f"));
}

void TestMenuActions::mixEditUnlinkKeepsRatio()
{
    MixerModel::output[10].fader = 100;
    MixerModel::output[8].fader = 50;
    QAction *aux1 = A::ui(*window)->action_MixEdit[8];
    // The first trigger links AUX1 and stores 50 / 100 = 0.5. It comes before the spy exists, so
    // its frame is not counted; the second trigger unlinks, sends a link value of 0 and leaves the
    // ratio alone.
    aux1->trigger();
    QCOMPARE(MixerModel::outputLinkRatio[8], 0.5f);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(60);
    aux1->trigger();
    QVERIFY(!aux1->isChecked());
    QCOMPARE(MixerModel::outputLinked[8], 0);
    QCOMPARE(MixerModel::outputLinkRatio[8], 0.5f);
    verifyOneFrame(spy, 61, QByteArray::fromHex("1b0800"));
}

void TestMenuActions::mixEditStateFromModel()
{
    MixerModel::output[10].fader = 0;
    MixerModel::output[2].fader = 0;
    MixerModel::output[9].fader = 80;
    // Links of 127 and 1 are both used to show that any non-zero word counts as linked. Action 5
    // is ticked below although its output is not linked, so the update has to clear marks as well
    // as set them.
    MixerModel::outputLinked[2] = 127;
    MixerModel::outputLinked[9] = 1;
    A::ui(*window)->action_MixEdit[5]->setChecked(true);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    A::applyOutputLinkMenu(*window);
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i)
        QCOMPARE(A::ui(*window)->action_MixEdit[i]->isChecked(), i == 2 || i == 9);
    // The main fader and output 2 are both lifted from 0 to 1, which gives the ratios 1 / 1 and 80
    // / 1. Output 5 is not linked, so its ratio stays 0. Reading the model into the menu must not
    // send anything back.
    QCOMPARE(MixerModel::output[10].fader, 1);
    QCOMPARE(MixerModel::output[2].fader, 1);
    QCOMPARE(MixerModel::outputLinkRatio[2], 1.0f);
    QCOMPARE(MixerModel::outputLinkRatio[9], 80.0f);
    QCOMPARE(MixerModel::outputLinkRatio[5], 0.0f);
    QCOMPARE(spy.count(), 0);
}

void TestMenuActions::resetMetersClearsEveryMeter()
{
    for (auto &r : MixerModel::input)
        r.meterL = r.meterR = 90;
    for (auto &r : MixerModel::fx)
        r.meterL = r.meterR = 91;
    for (auto &r : MixerModel::output)
        r.meterL = r.meterR = 92;
    // The three loops above filled each meter with a non-zero word. One signal is expected for the
    // whole reset, not one for each channel.
    QSignalSpy spy(window.get(), &MainWindow::vumeterChange);
    A::resetMeters(*window);
    QCOMPARE(spy.count(), 1);
    for (const auto &r : MixerModel::input)
        QCOMPARE(r.meterL + r.meterR, 0);
    for (const auto &r : MixerModel::fx)
        QCOMPARE(r.meterL + r.meterR, 0);
    for (const auto &r : MixerModel::output)
        QCOMPARE(r.meterL + r.meterR, 0);
}

void TestMenuActions::interfaceEnabledOnlyWhileConnected()
{
    // Without a connection, a request to disable the window is ignored. The same call has to take
    // effect once the connection flag is set.
    window->interfaceEnabled(false);
    QVERIFY(window->isEnabled());
    A::setConnected(*window, 1);
    window->interfaceEnabled(false);
    QVERIFY(!window->isEnabled());
    window->interfaceEnabled(true);
    QVERIFY(window->isEnabled());
}

K47M_TEST_MAIN(TestMenuActions)
#include "tst_menus_actions.moc"
