#pragma once

class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QWidget;
class TitelAllLevel;

// Widget tree of the main window: the meter strip above the page host, the
// menu bar with every menu and action, and the status bar. Everything
// belongs to the window; the members only name it.
class Ui_MainWindow
{
public:
    static constexpr int PresetCount = 12;
    static constexpr int MixEditCount = 10;

    QAction *action_C;
    QAction *action_D;
    QAction *action_E;
    QAction *action_L[PresetCount];  // "action_L1" … "action_L12"
    QAction *action_LPC;
    QAction *action_S[PresetCount];  // "action_S1" … "action_S12"
    QAction *action_SPC;
    QAction *action_network;
    QAction *action_MP3_P;
    QAction *action_USB_P;
    QAction *action_MP3_R;
    QAction *action_USB_R;
    QAction *action_FX1;
    QAction *action_FX2;
    QAction *action_FX1_FX2;
    QAction *action_FX3;
    QAction *action_FX4;
    QAction *action_FX3_FX4;
    // Output i of the mix edit: "action_SUB1" … "action_SUB8", "action_AUX1", "action_AUX2".
    QAction *action_MixEdit[MixEditCount];
    QAction *action_Insert_Tone;
    QAction *action_Select;
    QAction *action_Param;
    QAction *action_Chinese;
    QAction *action_English;
    QAction *action_about;

    QWidget *centralwidget;
    QGridLayout *gridLayout;
    TitelAllLevel *widget_titelLevel;
    QWidget *widget_mainView;

    QMenuBar *menubar;
    QMenu *menu_device;
    QMenu *menu_LoadSave;
    QMenu *menu_call;
    QMenu *menu_save;
    QMenu *menu_System;
    QMenu *menu_playDevice;
    QMenu *menu_RecordDevice;
    QMenu *menu_FootSW;
    QMenu *menu_FootSW_2;
    QMenu *menu_MixEdit;
    QMenu *menu_interface;
    QMenu *menu_help;
    QMenu *menu_language;
    QStatusBar *statusbar;

    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);

private:
    void createActions(QMainWindow *MainWindow);
    void createMenus(QMainWindow *MainWindow);
};
