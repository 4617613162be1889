#include "app/Language.h"
#include "app/Settings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "pages/graphiceq/Tone.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MenuTestAccess.h"
#include "support/SentFrames.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using A = MenuTestAccess;

namespace {

// What a menu lists, in order: actions by name, submenus as "menu_…".
QStringList entriesOf(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(prefix + QString::number(n));
    return out;
}

QStringList mixEditNames()
{
    return numbered(QStringLiteral("action_SUB"), 1, 8)
        << QStringLiteral("action_AUX1") << QStringLiteral("action_AUX2");
}

QString storedSetting(const QString &key)
{
    QString value;
    readIniValue(QString::fromLatin1(SettingsFilePath), key, value);
    return value;
}

QString textOf(MainWindow &w, const QString &objectName)
{
    if (auto *menu = w.findChild<QMenu *>(objectName))
        return menu->title();
    if (auto *action = w.findChild<QAction *>(objectName))
        return action->text();
    return QStringLiteral("<no such object>");
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarOrder();
    void menuEntries_data();
    void menuEntries();
    void mixEditMenuHidden();
    void checkableActions();
    void actionGroups_data();
    void actionGroups();

    void texts_data();
    void texts();
    void languageSwitchPersistsAndRetranslates();
    void sameLanguageChangesNothing();

    void pageSwitching_data();
    void pageSwitching();
    void enterInterfaceOpensChannel();

    void deviceAndFootSwitchFrames_data();
    void deviceAndFootSwitchFrames();
    void mixEditLinksOutput();
    void mixEditUnlinkKeepsRatio();
    void mixEditStateFromModel();

    void resetMetersClearsEveryMeter();
    void overlayCoversWindow();
    void interfaceEnabledOnlyWhileConnected();

private:
    void switchLanguage(int language);

    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> window;
};

void TestMenus::initTestCase()
{
    // The catalogues resolve in the QLabel context whatever class asks.
    QVERIFY(QFile::exists(QStringLiteral(":/translations/en.qm")));
}

void TestMenus::init()
{
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    MixerModel::clear();
    window = std::make_unique<MainWindow>();
    translator = std::make_unique<QTranslator>();
}

void TestMenus::cleanup()
{
    QApplication::removeTranslator(translator.get());
    window.reset();
    translator.reset();
    sandbox.reset();
    mixer.reset();
}

// As start-up does it for language 0 or 1, then lets the change arrive.
void TestMenus::switchLanguage(int language)
{
    QVERIFY(loadLanguageCatalogue(*translator, language));
    QApplication::installTranslator(translator.get());
    window->setTranslator(translator.get(), language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

void TestMenus::menuBarOrder()
{
    QStringList titles;
    for (QAction *a : A::ui(*window)->menubar->actions())
        titles.append(a->menu()->objectName());
    QCOMPARE(titles, QStringList({"menu_device", "menu_LoadSave", "menu_System", "menu_interface",
                                  "menu_help"}));
}

void TestMenus::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("device") << "menu_device" << QStringList({"action_C", "action_D", "action_E"});
    QTest::newRow("load/save") << "menu_LoadSave" << QStringList({"menu_call", "menu_save"});
    QTest::newRow("call") << "menu_call"
                          << (numbered("action_L", 1, 12) << QStringLiteral("action_LPC"));
    QTest::newRow("save") << "menu_save"
                          << (numbered("action_S", 1, 12) << QStringLiteral("action_SPC"));
    QTest::newRow("system") << "menu_System"
                            << QStringList({"action_network", "menu_playDevice", "menu_RecordDevice",
                                            "menu_FootSW", "menu_FootSW_2", "menu_MixEdit",
                                            "action_Insert_Tone"});
    QTest::newRow("play") << "menu_playDevice" << QStringList({"action_MP3_P", "action_USB_P"});
    QTest::newRow("record") << "menu_RecordDevice" << QStringList({"action_MP3_R", "action_USB_R"});
    QTest::newRow("foot 1") << "menu_FootSW"
                            << QStringList({"action_FX1", "action_FX2", "action_FX1_FX2"});
    QTest::newRow("foot 2") << "menu_FootSW_2"
                            << QStringList({"action_FX3", "action_FX4", "action_FX3_FX4"});
    QTest::newRow("mix edit") << "menu_MixEdit" << mixEditNames();
    QTest::newRow("interface") << "menu_interface" << QStringList({"action_Select", "action_Param"});
    QTest::newRow("help") << "menu_help" << QStringList({"menu_language", "action_about"});
    QTest::newRow("language") << "menu_language"
                              << QStringList({"action_Chinese", "action_English"});
}

void TestMenus::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    auto *m = window->findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(entriesOf(m), entries);
}

void TestMenus::mixEditMenuHidden()
{
    QVERIFY(!A::ui(*window)->menu_MixEdit->menuAction()->isVisible());
    // Its actions stay usable for the check marks that follow the model.
    for (QAction *a : A::ui(*window)->action_MixEdit)
        QVERIFY(a->isEnabled());
}

void TestMenus::checkableActions()
{
    QStringList checkable = numbered("action_L", 1, 12);
    checkable << "action_MP3_P" << "action_USB_P" << "action_MP3_R" << "action_USB_R"
              << "action_FX1" << "action_FX2" << "action_FX1_FX2" << "action_FX3" << "action_FX4"
              << "action_FX3_FX4" << mixEditNames() << "action_Chinese" << "action_English";
    QCOMPARE(checkable.size(), 34);

    QStringList all;
    QStringList found;
    for (QAction *a : window->findChildren<QAction *>()) {
        if (!a->objectName().startsWith(QLatin1String("action_")))
            continue;
        all.append(a->objectName());
        if (a->isCheckable())
            found.append(a->objectName());
    }
    QCOMPARE(all.size(), 56);
    QCOMPARE(all.removeDuplicates(), 0);
    std::sort(found.begin(), found.end());
    std::sort(checkable.begin(), checkable.end());
    QCOMPARE(found, checkable);
}

void TestMenus::actionGroups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("exclusive");
    QTest::newRow("load") << "loadGroup" << (numbered("action_L", 1, 12) << "action_LPC") << true;
    QTest::newRow("save") << "saveGroup" << (numbered("action_S", 1, 12) << "action_SPC") << true;
    QTest::newRow("foot 1") << "footSwitch1Group"
                            << QStringList({"action_FX1", "action_FX2", "action_FX1_FX2"}) << true;
    QTest::newRow("foot 2") << "footSwitch2Group"
                            << QStringList({"action_FX3", "action_FX4", "action_FX3_FX4"}) << true;
    QTest::newRow("record") << "recordGroup" << QStringList({"action_MP3_R", "action_USB_R"})
                            << true;
    QTest::newRow("play") << "playGroup" << QStringList({"action_MP3_P", "action_USB_P"}) << true;
    QTest::newRow("language") << "languageGroup"
                              << QStringList({"action_Chinese", "action_English"}) << true;
    QTest::newRow("mix edit") << "mixEditGroup" << mixEditNames() << false;
}

void TestMenus::actionGroups()
{
    QFETCH(QString, group);
    QFETCH(QStringList, actions);
    QFETCH(bool, exclusive);
    QActionGroup *g = A::group(*window, group);
    QVERIFY(g);
    QCOMPARE(g->parent(), window.get());
    QStringList names;
    for (QAction *a : g->actions())
        names.append(a->objectName());
    QCOMPARE(names, actions);
    QCOMPARE(g->isExclusive(), exclusive);
}

void TestMenus::texts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    const struct {
        const char *object;
        const char *chinese;
        const char *english;
    } rows[] = {
        {"action_C", "连接", "Connect"},
        {"action_D", "断开", "Disconnect"},
        {"action_E", "退出", "Exit"},
        {"action_L1", "1", "1"},
        {"action_L12", "12", "12"},
        {"action_LPC", "电脑...", "PC..."},
        {"action_S7", "7", "7"},
        {"action_SPC", "电脑...", "PC..."},
        {"action_network", "网络设置...", "Network..."},
        {"action_MP3_P", "MP3", "MP3"},
        {"action_USB_P", "USB", "USB"},
        {"action_MP3_R", "MP3", "MP3"},
        {"action_USB_R", "USB", "USB"},
        {"action_FX1", "Fx1", "Fx1"},
        {"action_FX2", "Fx2", "Fx2"},
        {"action_FX1_FX2", "Fx1+Fx2", "Fx1+Fx2"},
        {"action_FX3", "Fx3", "Fx3"},
        {"action_FX4", "Fx4", "Fx4"},
        {"action_FX3_FX4", "Fx3+Fx4", "Fx3+Fx4"},
        {"action_SUB1", "SUB1", "SUB1"},
        {"action_SUB8", "SUB8", "SUB8"},
        {"action_AUX1", "AUX1", "AUX1"},
        {"action_AUX2", "AUX2", "AUX2"},
        {"action_Insert_Tone", "音色嵌入", "EQ Insert"},
        {"action_Select", "主界面", "Main  Interface"},
        {"action_Param", "参数界面", "Param Interface"},
        {"action_Chinese", "中文", "Chinese"},
        {"action_English", "英文", "English"},
        {"action_about", "关于...", "About..."},
        {"menu_device", "控制(&C)", "Control(&C)"},
        {"menu_LoadSave", "保存/调用(&M)", "Save/Load(&M)"},
        {"menu_call", "用户模式调用", "Mode Call"},
        {"menu_save", "用户模式保存", "Mode Save"},
        {"menu_System", "系统设定(&S)", "SystemSettings(&S)"},
        {"menu_playDevice", "播放设备", "Play Device"},
        {"menu_RecordDevice", "录音设备", "Record Device"},
        {"menu_FootSW", "脚踏开关(1)", "Foot Switch(1)"},
        {"menu_FootSW_2", "脚踏开关(2)", "Foot Switch(2)"},
        {"menu_MixEdit", "混合编辑", "Mix Edit"},
        {"menu_interface", "界面(&I)", "Interface(&I)"},
        {"menu_help", "帮助(&H)", "Help(&H)"},
        {"menu_language", "语言", "Language"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.object) << QString::fromUtf8(r.object) << QString::fromUtf8(r.chinese)
                                << QString::fromUtf8(r.english);
}

void TestMenus::texts()
{
    QFETCH(QString, object);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    switchLanguage(LanguageChinese);
    QCOMPARE(textOf(*window, object), chinese);
    window->action_Language(A::ui(*window)->action_English);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(textOf(*window, object), english);
}

void TestMenus::languageSwitchPersistsAndRetranslates()
{
    switchLanguage(LanguageChinese);
    QCOMPARE(A::tone(*window)->windowTitle(), QStringLiteral("音色嵌入"));

    A::ui(*window)->action_English->trigger();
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

    A::ui(*window)->action_Chinese->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(storedSetting(QStringLiteral("language")), QStringLiteral("0"));
    QCOMPARE(A::ui(*window)->menu_device->title(), QStringLiteral("控制(&C)"));
    QCOMPARE(A::ui(*window)->action_C->text(), QStringLiteral("连接"));
}

void TestMenus::sameLanguageChangesNothing()
{
    // No catalogue installed yet: the form's own texts are on show.
    QApplication::installTranslator(translator.get());
    window->setTranslator(translator.get(), LanguageChinese);
    QCoreApplication::sendPostedEvents();
    const QString before = A::ui(*window)->action_C->text();
    const QString titleBefore = A::ui(*window)->menu_call->title();

    A::ui(*window)->action_Chinese->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(A::ui(*window)->action_C->text(), before);
    QCOMPARE(A::ui(*window)->menu_call->title(), titleBefore);
    QCOMPARE(A::ui(*window)->menu_call->title(), QStringLiteral("模式调用"));
    QVERIFY(storedSetting(QStringLiteral("language")).isEmpty());
    QVERIFY(translator->isEmpty());
}

void TestMenus::pageSwitching_data()
{
    QTest::addColumn<bool>("startOnMain");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("endOnMain");
    QTest::newRow("param from overview") << false << "action_Param" << true;
    QTest::newRow("param on main") << true << "action_Param" << true;
    QTest::newRow("select from main") << true << "action_Select" << false;
    QTest::newRow("select on overview") << false << "action_Select" << false;
    QTest::newRow("other action") << false << "action_E" << false;
}

void TestMenus::pageSwitching()
{
    QFETCH(bool, startOnMain);
    QFETCH(QString, action);
    QFETCH(bool, endOnMain);
    QStackedLayout *stack = A::pageStack(*window);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
    if (startOnMain)
        window->enterInterface(3);
    MixerModel::selectedChannel = 5;
    window->interfaceMenu(window->findChild<QAction *>(action));
    QWidget *expected = endOnMain ? static_cast<QWidget *>(A::mainView(*window))
                                  : static_cast<QWidget *>(A::selectView(*window));
    QCOMPARE(stack->currentWidget(), expected);
    // The parameter page always re-selects the channel in the model.
    QCOMPARE(MixerModel::selectedChannel, 5);
}

void TestMenus::enterInterfaceOpensChannel()
{
    window->enterInterface(40);
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::mainView(*window)));
    QCOMPARE(MixerModel::selectedChannel, 40);

    window->enterSelectWindow();
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
    window->enterInterface(2);
    window->enterMain();
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
}

void TestMenus::deviceAndFootSwitchFrames_data()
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

void TestMenus::deviceAndFootSwitchFrames()
{
    QFETCH(QString, action);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QByteArray, body);
    int *const fields[] = {&MixerModel::footSwitch1, &MixerModel::footSwitch2,
                           &MixerModel::playDevice, &MixerModel::recordDevice};
    auto *a = window->findChild<QAction *>(action);
    QVERIFY(a);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(30);
    // Sent without a connection: the link decides what becomes of it.
    a->trigger();
    QCOMPARE(*fields[field], value);
    QVERIFY(a->isChecked());
    verifyOneFrame(spy, 31, body);
}

void TestMenus::mixEditLinksOutput()
{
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
    MixerModel::output[9].fader = 50;
    spy.clear();
    setFrameSequence(7);
    A::ui(*window)->action_MixEdit[9]->trigger();
    QCOMPARE(MixerModel::output[10].fader, 1);
    QCOMPARE(MixerModel::outputLinkRatio[9], 50.0f);
    verifyOneFrame(spy, 8, QByteArray::fromHex("1b097f"));
}

void TestMenus::mixEditUnlinkKeepsRatio()
{
    MixerModel::output[10].fader = 100;
    MixerModel::output[8].fader = 50;
    QAction *aux1 = A::ui(*window)->action_MixEdit[8];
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

void TestMenus::mixEditStateFromModel()
{
    MixerModel::output[10].fader = 0;
    MixerModel::output[2].fader = 0;
    MixerModel::output[9].fader = 80;
    MixerModel::outputLinked[2] = 127;
    MixerModel::outputLinked[9] = 1;
    A::ui(*window)->action_MixEdit[5]->setChecked(true);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    A::applyOutputLinkMenu(*window);
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i)
        QCOMPARE(A::ui(*window)->action_MixEdit[i]->isChecked(), i == 2 || i == 9);
    QCOMPARE(MixerModel::output[10].fader, 1);
    QCOMPARE(MixerModel::output[2].fader, 1);
    QCOMPARE(MixerModel::outputLinkRatio[2], 1.0f);
    QCOMPARE(MixerModel::outputLinkRatio[9], 80.0f);
    QCOMPARE(MixerModel::outputLinkRatio[5], 0.0f);
    QCOMPARE(spy.count(), 0);
}

void TestMenus::resetMetersClearsEveryMeter()
{
    for (auto &r : MixerModel::input)
        r.meterL = r.meterR = 90;
    for (auto &r : MixerModel::fx)
        r.meterL = r.meterR = 91;
    for (auto &r : MixerModel::output)
        r.meterL = r.meterR = 92;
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

void TestMenus::overlayCoversWindow()
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(1100, 760);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLabel *overlay = A::overlay(*window);
    QVERIFY(overlay->isHidden());

    window->showOverlay(QStringLiteral("正在初始化DSP，请稍等。"));
    QCOMPARE(overlay->text(), QStringLiteral("正在初始化DSP，请稍等。"));
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), QRect(QPoint(0, 0), window->size()));
    QCOMPARE(window->children().last(), static_cast<QObject *>(overlay));

    window->resize(1200, 800);
    QTRY_COMPARE(overlay->geometry(), QRect(QPoint(0, 0), window->size()));
    window->hideOverlay();
    QVERIFY(overlay->isHidden());

    window->resize(1150, 780);
    QTRY_COMPARE(window->size(), QSize(1150, 780));
    window->showOverlay(QStringLiteral("x"));
    QCOMPARE(overlay->geometry(), QRect(0, 0, 1150, 780));
}

void TestMenus::interfaceEnabledOnlyWhileConnected()
{
    window->interfaceEnabled(false);
    QVERIFY(window->isEnabled());
    A::setConnected(*window, 1);
    window->interfaceEnabled(false);
    QVERIFY(!window->isEnabled());
    window->interfaceEnabled(true);
    QVERIFY(window->isEnabled());
}

K47M_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
