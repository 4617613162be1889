// What the main window's menus hold and say: the menu bar, each menu's
// entries, the checkable actions and groups, and every menu text in both
// languages. These tests only read the window, so one serves them all.

#include "app/Language.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "support/MenuTest.h"
#include "support/MenuTestAccess.h"
#include "support/TestMain.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

using A = MenuTestAccess;

namespace {

// What a menu lists, in order: actions by name, submenus as "menu_…".
QStringList entriesOf(const QMenu *menu)
{
    // A submenu is listed under its QMenu's name, because the action standing for it is a separate
    // object with a name of its own. Order and count are kept; an entry without an object name, a
    // plain separator for instance, comes out as an empty string and still upsets the comparison.
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

// Both ends are included and the numbers are not padded: prefix "action_L" with 1 and 12 gives
// action_L1 up to action_L12. A last below first gives an empty list.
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

// Every menu's title and every action's text, by object name.
QHash<QString, QString> textsOf(MainWindow &w)
{
    // The hash keeps the strings as they read now, so a snapshot taken in one language survives a
    // later switch. Actions without an object name share the empty key and overwrite one another
    // there.
    QHash<QString, QString> out;
    for (QAction *action : w.findChildren<QAction *>())
        out.insert(action->objectName(), action->text());
    // A menu goes before an action of the same name.
    for (QMenu *menu : w.findChildren<QMenu *>())
        out.insert(menu->objectName(), menu->title());
    return out;
}

} // namespace

// One window serves the whole class. Qt Test runs the slots in the order of their declaration, so
// texts(), which switches the shared window's language, comes after the others; those compare
// object names and states, not wording.
class TestMenus : public MenuTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void menuBarOrder();
    void menuEntries_data();
    void menuEntries();
    void mixEditMenuHidden();
    void checkableActions();
    void actionGroups_data();
    void actionGroups();

    void texts_data();
    void texts();

private:
    // Both snapshots are keyed by object name and taken by the first row of texts() that runs. An
    // empty chineseTexts is the sign that this has not happened yet.
    QHash<QString, QString> chineseTexts;
    QHash<QString, QString> englishTexts;
};

// When this fails, Qt Test runs none of the test functions, so none of them meets a window that
// was not set up.
void TestMenus::initTestCase()
{
    // The catalogues resolve in the QLabel context whatever class asks.
    QVERIFY(QFile::exists(QStringLiteral(":/translations/en.qm")));
    setUp();
}

void TestMenus::cleanupTestCase()
{
    tearDown();
}

void TestMenus::menuBarOrder()
{
    // These are the menus' object names, not their titles, which keeps the check independent of
    // the language. Comparing whole lists catches a missing, an extra and a moved menu alike.
    QStringList titles;
    for (QAction *a : A::ui(*window)->menubar->actions())
        titles.append(a->menu()->objectName());
    QCOMPARE(titles, QStringList({"menu_device", "menu_LoadSave", "menu_System", "menu_interface",
                                  "menu_help"}));
}

// The five menus of the bar and the eight submenus named in these rows each have a row of their
// own, so together the rows cover the menu tree. A new submenu needs an entry in its parent's row
// and a row for itself.
void TestMenus::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("device") << "menu_device" << QStringList({"action_C", "action_D", "action_E"});
    QTest::newRow("load/save") << "menu_LoadSave" << QStringList({"menu_call", "menu_save"});
    // The brackets append action_LPC to the twelve names first. Without them the last << would
    // hand it to the row as a further column value.
    QTest::newRow("call") << "menu_call"
                          << (numbered("action_L", 1, 12) << QStringLiteral("action_LPC"));
    QTest::newRow("save") << "menu_save"
                          << (numbered("action_S", 1, 12) << QStringLiteral("action_SPC"));
    // menu_MixEdit is expected here although mixEditMenuHidden() finds it invisible: actions()
    // lists hidden entries too.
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
    // A menu is hidden through its menuAction(). That action's visible flag does not depend on the
    // window being on screen, so the window need not be shown for this check.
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
    // 12 action_L items, 4 devices, 6 foot-switch items, 10 mix edit items and 2 languages. This
    // guards the hand-written list itself before it is compared; action_LPC is not in it, though
    // it belongs to loadGroup.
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
    // The rows of menuEntries_data() name 56 different actions as well, so an action added to the
    // window but to no menu, or the other way round, shows up as a mismatch between the two tests.
    QCOMPARE(all.size(), 56);
    // removeDuplicates() returns how many it dropped. Names have to be unique because findChild()
    // and textsOf() identify an action by name alone.
    QCOMPARE(all.removeDuplicates(), 0);
    // findChildren() follows the object tree, not the menus, so both lists are sorted and compared
    // as sets.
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
    // The one group that is not exclusive: several outputs can be linked at the same time, while
    // the other groups hold a single choice.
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
    // The strings are read back with fromUtf8(), so the compiler has to store these literals as
    // UTF-8. Texts are matched character for character: the "&" of a mnemonic and the double blank
    // in "Main  Interface" are part of what is expected. Runs of numbered actions are sampled, not
    // listed in full.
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
    // One window shows every row's object: each language is switched to once.
    if (chineseTexts.isEmpty()) {
        switchLanguage(LanguageChinese);
        chineseTexts = textsOf(*window);
        window->action_Language(A::ui(*window)->action_English);
        // Qt tells top-level widgets of a new translator through posted LanguageChange events. No
        // event loop runs here, so they are delivered by hand before the English texts are read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        englishTexts = textsOf(*window);
    }
    // Without a default, value() would return an empty string for an unknown name, and a misspelt
    // object would look like an untranslated one.
    const QString missing = QStringLiteral("<no such object>");
    QCOMPARE(chineseTexts.value(object, missing), chinese);
    QCOMPARE(englishTexts.value(object, missing), english);
}

K47M_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
