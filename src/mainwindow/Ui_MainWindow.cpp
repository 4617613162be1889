/*
 * Builds the main window's actions, central area, menus and status bar, mostly by walking constant
 * tables. Each table row names a member of Ui_MainWindow by pointer-to-member, so one loop can
 * create or label many different fields of whichever object it runs on. setupUi fixes the order:
 * actions come first because the menus list them, and texts come after both because retranslateUi
 * reaches through all those pointers. Object names are set on creation, since the signal wiring at
 * the end goes by them. Texts live in tables of their own, so a language change needs only
 * retranslateUi.
 */
#include "mainwindow/Ui_MainWindow.h"

#include "widgets/TitelAllLevel.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Set on the window and inherited by its child widgets. The first rule matches by object name, so
// it takes effect only while the central widget is called "centralwidget".
const char kWindowStyle[] =
    "QWidget#centralwidget{background-color:rgb(0,0,0);color:rgb(255,255,255);}"
    "QMenuBar{background-color:rgb(40,40,40);color:rgb(255,255,255);spacing:8px;"
    "border-bottom:1px solid rgb(80,80,80);}"
    "QMenuBar::item{padding:1px 4px;background:transparent;}"
    "QMenuBar::item:selected{background-color:rgb(106,95,92);}"
    "QMenuBar::item:pressed{background-color:rgb(106,95,92);}"
    "QStatusBar{background-color:rgb(40,40,40);border-top:1px solid rgb(80,80,80);}"
    "QStatusBar::item{padding:1px 10px;}"
    "QLineEdit,QDoubleSpinBox{border:1px solid rgb(194,194,194);border-radius:2px;}"
    "QLineEdit:hover,QLineEdit:focus,QDoubleSpinBox:hover,QDoubleSpinBox:focus"
    "{border:1px solid rgb(0,179,255);}"
    "QMenu{background-color:rgb(40,40,40);border:1px solid rgb(80,80,80);color:rgb(255,255,255);}"
    "QMenu::item{padding:2px 25px 2px 20px;}"
    "QMenu::item:disabled{color:rgb(80,80,80);}"
    "QMenu::item:selected{background-color:rgb(106,95,92);}"
    "QMenu::separator{height:2px;background:lightblue;margin-left:10px;margin-right:5px;}"
    "QMenu::indicator{width:13px;height:13px;}";

// The device menu hangs from the menu bar's border, so it has none on top.
const char kDeviceMenuStyle[] =
    "QMenu{background-color:rgb(40,40,40);border-left:1px solid rgb(80,80,80);"
    "border-right:1px solid rgb(80,80,80);border-bottom:1px solid rgb(80,80,80);"
    "color:rgb(255,255,255);}"
    "QMenu::item{padding:2px 25px 2px 20px;}"
    "QMenu::item:disabled{color:rgb(80,80,80);}"
    "QMenu::item:selected{background-color:rgb(106,95,92);}"
    "QMenu::separator{height:2px;background:lightblue;margin-left:10px;margin-right:5px;}"
    "QMenu::indicator{width:13px;height:13px;}";

// Describes one action that createActions makes: where to store it, its object name and whether it
// shows a check mark.
struct NamedAction {
    QAction *Ui_MainWindow::*member;
    const char *name;
    bool checkable;
};

// An action added here also needs a row in kActionTexts, or it appears without a caption, and an
// addAction call in createMenus, or it appears in no menu.
const NamedAction kNamedActions[] = {
    {&Ui_MainWindow::action_C, "action_C", false},
    {&Ui_MainWindow::action_D, "action_D", false},
    {&Ui_MainWindow::action_E, "action_E", false},
    {&Ui_MainWindow::action_LPC, "action_LPC", false},
    {&Ui_MainWindow::action_SPC, "action_SPC", false},
    {&Ui_MainWindow::action_network, "action_network", false},
    {&Ui_MainWindow::action_MP3_P, "action_MP3_P", true},
    {&Ui_MainWindow::action_USB_P, "action_USB_P", true},
    {&Ui_MainWindow::action_MP3_R, "action_MP3_R", true},
    {&Ui_MainWindow::action_USB_R, "action_USB_R", true},
    {&Ui_MainWindow::action_FX1, "action_FX1", true},
    {&Ui_MainWindow::action_FX2, "action_FX2", true},
    {&Ui_MainWindow::action_FX1_FX2, "action_FX1_FX2", true},
    {&Ui_MainWindow::action_FX3, "action_FX3", true},
    {&Ui_MainWindow::action_FX4, "action_FX4", true},
    {&Ui_MainWindow::action_FX3_FX4, "action_FX3_FX4", true},
    {&Ui_MainWindow::action_Insert_Tone, "action_Insert_Tone", false},
    {&Ui_MainWindow::action_Select, "action_Select", false},
    {&Ui_MainWindow::action_Param, "action_Param", false},
    {&Ui_MainWindow::action_Chinese, "action_Chinese", true},
    {&Ui_MainWindow::action_English, "action_English", true},
    {&Ui_MainWindow::action_about, "action_about", false},
};

// These actions sit in an array, so a row is matched to its action by index and not by a member
// pointer.
struct MixEditAction {
    const char *name;
    const char *text;
    bool toolTip;  // the form gives only some of them a tool tip
};

// The order here is both the index in action_MixEdit and the order in the menu. Fewer rows than
// MixEditCount would still compile and leave null names and texts at the end.
const MixEditAction kMixEditActions[Ui_MainWindow::MixEditCount] = {
    {"action_SUB1", "SUB1", false}, {"action_SUB2", "SUB2", false},
    {"action_SUB3", "SUB3", false}, {"action_SUB4", "SUB4", false},
    {"action_SUB5", "SUB5", true},  {"action_SUB6", "SUB6", true},
    {"action_SUB7", "SUB7", true},  {"action_SUB8", "SUB8", true},
    {"action_AUX1", "AUX1", true},  {"action_AUX2", "AUX2", false},
};

// Describes one menu and the widget it is created under. A parent menu must have its row before
// its children's rows, because createMenus reads the parent's pointer while creating the child.
struct NamedMenu {
    QMenu *Ui_MainWindow::*member;
    const char *name;
    QMenu *Ui_MainWindow::*parent;  // null: the menu bar
};

// In the order the menu bar and the menus list them.
const NamedMenu kMenus[] = {
    {&Ui_MainWindow::menu_device, "menu_device", nullptr},
    {&Ui_MainWindow::menu_LoadSave, "menu_LoadSave", nullptr},
    {&Ui_MainWindow::menu_call, "menu_call", &Ui_MainWindow::menu_LoadSave},
    {&Ui_MainWindow::menu_save, "menu_save", &Ui_MainWindow::menu_LoadSave},
    {&Ui_MainWindow::menu_System, "menu_System", nullptr},
    {&Ui_MainWindow::menu_playDevice, "menu_playDevice", &Ui_MainWindow::menu_System},
    {&Ui_MainWindow::menu_RecordDevice, "menu_RecordDevice", &Ui_MainWindow::menu_System},
    {&Ui_MainWindow::menu_FootSW, "menu_FootSW", &Ui_MainWindow::menu_System},
    {&Ui_MainWindow::menu_FootSW_2, "menu_FootSW_2", &Ui_MainWindow::menu_System},
    {&Ui_MainWindow::menu_MixEdit, "menu_MixEdit", &Ui_MainWindow::menu_System},
    {&Ui_MainWindow::menu_interface, "menu_interface", nullptr},
    {&Ui_MainWindow::menu_help, "menu_help", nullptr},
    {&Ui_MainWindow::menu_language, "menu_language", &Ui_MainWindow::menu_help},
};

// Pairs an action with its source text, which is also the key for looking up the translation.
struct FormText {
    QAction *Ui_MainWindow::*member;
    const char *text;
};

// Rows with the same source text, such as the two "MP3" entries, share one translation. An
// ampersand marks the next character as the keyboard mnemonic.
const FormText kActionTexts[] = {
    {&Ui_MainWindow::action_C, "连接"},
    {&Ui_MainWindow::action_D, "断开"},
    {&Ui_MainWindow::action_E, "退出(&E)"},
    {&Ui_MainWindow::action_LPC, "PC"},
    {&Ui_MainWindow::action_SPC, "PC"},
    {&Ui_MainWindow::action_network, "网络设置"},
    {&Ui_MainWindow::action_MP3_P, "MP3"},
    {&Ui_MainWindow::action_USB_P, "USB"},
    {&Ui_MainWindow::action_MP3_R, "MP3"},
    {&Ui_MainWindow::action_USB_R, "USB"},
    {&Ui_MainWindow::action_FX1, "Fx1"},
    {&Ui_MainWindow::action_FX2, "Fx2"},
    {&Ui_MainWindow::action_FX1_FX2, "Fx1+Fx2"},
    {&Ui_MainWindow::action_FX3, "Fx3"},
    {&Ui_MainWindow::action_FX4, "Fx4"},
    {&Ui_MainWindow::action_FX3_FX4, "Fx3+Fx4"},
    {&Ui_MainWindow::action_Insert_Tone, "嵌入音色"},
    {&Ui_MainWindow::action_Select, "选择界面"},
    {&Ui_MainWindow::action_Param, "参数界面"},
    {&Ui_MainWindow::action_Chinese, "中文"},
    {&Ui_MainWindow::action_English, "英文"},
    {&Ui_MainWindow::action_about, "关于"},
};

struct MenuTitle {
    QMenu *Ui_MainWindow::*member;
    const char *title;
};

// A menu without a row here would be shown with an empty title.
const MenuTitle kMenuTitles[] = {
    {&Ui_MainWindow::menu_device, "控制(&C)"},
    {&Ui_MainWindow::menu_LoadSave, "保存/调用(&M)"},
    {&Ui_MainWindow::menu_call, "模式调用"},
    {&Ui_MainWindow::menu_save, "模式保存"},
    {&Ui_MainWindow::menu_System, "系统设定(&S)"},
    {&Ui_MainWindow::menu_playDevice, "播放设备"},
    {&Ui_MainWindow::menu_RecordDevice, "录音设备"},
    {&Ui_MainWindow::menu_FootSW, "脚踏开关"},
    {&Ui_MainWindow::menu_FootSW_2, "脚踏开关2"},
    {&Ui_MainWindow::menu_MixEdit, "混合编辑"},
    {&Ui_MainWindow::menu_interface, "界面(&I)"},
    {&Ui_MainWindow::menu_help, "帮助(&H)"},
    {&Ui_MainWindow::menu_language, "语言"},
};

// The window becomes the parent, so it deletes the action and connectSlotsByName can find it among
// its children.
QAction *newAction(QMainWindow *window, const QString &name, bool checkable)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

// Looks the text up in the "MainWindow" context; when no translation is installed for it, the
// source text itself comes back.
QString formText(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

} // namespace

// Meant to run once per window. The steps depend on each other: createActions, then createMenus,
// then retranslateUi, then the wiring by name.
void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->resize(1050, 700);
    MainWindow->setMinimumSize(1050, 700);
    // This is Qt's own upper bound for widget sizes, so in effect there is no maximum.
    MainWindow->setMaximumSize(16777215, 16777215);
    MainWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Lets the window itself take the keyboard focus by click or Tab, which a plain widget does
    // not do by default.
    MainWindow->setFocusPolicy(Qt::StrongFocus);
    MainWindow->setStyleSheet(QString::fromUtf8(kWindowStyle));

    createActions(MainWindow);

    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    widget_titelLevel = new TitelAllLevel(centralwidget);
    widget_titelLevel->setObjectName(QStringLiteral("widget_titelLevel"));
    gridLayout->addWidget(widget_titelLevel, 0, 0, 1, 1);
    widget_mainView = new QWidget(centralwidget);
    widget_mainView->setObjectName(QStringLiteral("widget_mainView"));
    gridLayout->addWidget(widget_mainView, 1, 0, 1, 1);
    // Spare height is shared 1 to 6, so widget_mainView gets most of it when the window grows.
    gridLayout->setRowStretch(0, 1);
    gridLayout->setRowStretch(1, 6);
    MainWindow->setCentralWidget(centralwidget);

    createMenus(MainWindow);

    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    statusbar->setSizeGripEnabled(false);
    MainWindow->setStatusBar(statusbar);

    // Dereferences the actions and menus in the tables, so it must come after createActions and
    // createMenus.
    retranslateUi(MainWindow);
    // Comes last because it connects only children that already exist and have a name: a window
    // slot called on_action_C_triggered would be tied to action_C here.
    QMetaObject::connectSlotsByName(MainWindow);
}

// Stores each new action in its field. No action group is made, so checking one entry does not
// clear the others.
void Ui_MainWindow::createActions(QMainWindow *MainWindow)
{
    for (const NamedAction &a : kNamedActions)
        this->*a.member = newAction(MainWindow, QString::fromLatin1(a.name), a.checkable);
    // Indexes start at 0 but names and captions at 1, so action_L[0] is named "action_L1". The
    // action_L entries can carry a check mark, the action_S entries cannot.
    for (int n = 0; n < PresetCount; ++n) {
        const QString number = QString::number(n + 1);
        action_L[n] = newAction(MainWindow, QStringLiteral("action_L") + number, true);
        action_S[n] = newAction(MainWindow, QStringLiteral("action_S") + number, false);
    }
    for (int i = 0; i < MixEditCount; ++i)
        action_MixEdit[i] = newAction(MainWindow, QString::fromLatin1(kMixEditActions[i].name), true);
}

// Creates the menus first and fills them afterwards, so a submenu can be added wherever it
// belongs. The order of the addAction calls is the order on screen.
void Ui_MainWindow::createMenus(QMainWindow *MainWindow)
{
    menubar = new QMenuBar(MainWindow);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Only a starting geometry; the main window lays the bar out itself after setMenuBar.
    menubar->setGeometry(QRect(0, 0, 1050, 20));
    for (const NamedMenu &m : kMenus) {
        // The test is on the table's member pointer, not on the menu it leads to. The cast gives
        // both branches a common type, as QMenu and QMenuBar do not convert to each other.
        QWidget *parent = m.parent ? static_cast<QWidget *>(this->*m.parent) : menubar;
        this->*m.member = new QMenu(parent);
        (this->*m.member)->setObjectName(QString::fromLatin1(m.name));
    }
    menu_device->setStyleSheet(QString::fromUtf8(kDeviceMenuStyle));
    menu_interface->setStyleSheet(QString());
    MainWindow->setMenuBar(menubar);

    // Being created under the menu bar does not make a menu visible in it; its menuAction has to
    // be added as well. The same holds for the submenus below.
    menubar->addAction(menu_device->menuAction());
    menubar->addAction(menu_LoadSave->menuAction());
    menubar->addAction(menu_System->menuAction());
    menubar->addAction(menu_interface->menuAction());
    menubar->addAction(menu_help->menuAction());

    menu_device->addAction(action_C);
    menu_device->addAction(action_D);
    menu_device->addAction(action_E);

    menu_LoadSave->addAction(menu_call->menuAction());
    menu_LoadSave->addAction(menu_save->menuAction());
    // The numbered entries go in side by side, so both menus list them in the same order, with the
    // "PC" entry after them.
    for (int n = 0; n < PresetCount; ++n) {
        menu_call->addAction(action_L[n]);
        menu_save->addAction(action_S[n]);
    }
    menu_call->addAction(action_LPC);
    menu_save->addAction(action_SPC);

    menu_System->addAction(action_network);
    menu_System->addAction(menu_playDevice->menuAction());
    menu_System->addAction(menu_RecordDevice->menuAction());
    menu_System->addAction(menu_FootSW->menuAction());
    menu_System->addAction(menu_FootSW_2->menuAction());
    menu_System->addAction(menu_MixEdit->menuAction());
    menu_System->addAction(action_Insert_Tone);
    menu_playDevice->addAction(action_MP3_P);
    menu_playDevice->addAction(action_USB_P);
    menu_RecordDevice->addAction(action_MP3_R);
    menu_RecordDevice->addAction(action_USB_R);
    menu_FootSW->addAction(action_FX1);
    menu_FootSW->addAction(action_FX2);
    menu_FootSW->addAction(action_FX1_FX2);
    menu_FootSW_2->addAction(action_FX3);
    menu_FootSW_2->addAction(action_FX4);
    menu_FootSW_2->addAction(action_FX3_FX4);
    for (QAction *action : action_MixEdit)
        menu_MixEdit->addAction(action);

    menu_interface->addAction(action_Select);
    menu_interface->addAction(action_Param);

    menu_help->addAction(menu_language->menuAction());
    menu_help->addAction(action_about);
    menu_language->addAction(action_Chinese);
    menu_language->addAction(action_English);
}

// Touches only texts, titles and tool tips, so check marks and menu contents survive a second
// call.
void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    MainWindow->setWindowTitle(formText("MainWindow"));
    for (const FormText &t : kActionTexts)
        (this->*t.member)->setText(formText(t.text));
    // The numbers are the same in every language and skip the lookup; index 0 is shown as "1".
    for (int n = 0; n < PresetCount; ++n) {
        const QString number = QString::number(n + 1);
        action_L[n]->setText(number);
        action_S[n]->setText(number);
    }
    for (int i = 0; i < MixEditCount; ++i) {
        const QString text = formText(kMixEditActions[i].text);
        action_MixEdit[i]->setText(text);
        // An action without a tool tip of its own falls back to its text, so rows with false still
        // have one.
        if (kMixEditActions[i].toolTip)
            action_MixEdit[i]->setToolTip(text);
    }
    // Once set explicitly, a tool tip no longer follows the action's text, so it has to be
    // translated again along with it.
    action_Insert_Tone->setToolTip(formText("嵌入音色"));
    for (const MenuTitle &m : kMenuTitles)
        (this->*m.member)->setTitle(formText(m.title));
}
