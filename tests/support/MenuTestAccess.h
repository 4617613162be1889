/*
 * Gives tests direct access to a main window's private state through static functions that take
 * the window by reference. Nothing is stored here, so each call sees the window as it is at that
 * moment. Some calls touch the window's members directly, while the heartbeat timer, the pending
 * load and the connected state go through TestMainWindow. Widgets, groups and timers come back as
 * the window's own pointers, not copies, so changes made through them act on the live window.
 */
#pragma once

#include "mainwindow/MainWindow.h"
#include "support/TestMainWindow.h"

#include <QString>

class QActionGroup;
class QLabel;
class QStackedLayout;
class QTimer;
class QToolButton;

// The main window's members that the menu, preset and player tests look at
// or set up (the window names this class its friend).
class MenuTestAccess
{
public:
    using Chooser = MainWindow::PresetFileChooser;

    static Ui_MainWindow *ui(MainWindow &w) { return w.ui; }
    static MainView *mainView(MainWindow &w) { return w.mainView; }
    static SelectView *selectView(MainWindow &w) { return w.selectView; }
    static Tone *tone(MainWindow &w) { return w.tone; }
    static QStackedLayout *pageStack(MainWindow &w) { return w.pageStack; }
    static QTimer *heartbeat(MainWindow &w) { return TestMainWindow::heartbeatTimer(w); }
    static QLabel *overlay(MainWindow &w) { return w.overlayLabel; }
    static int language(MainWindow &w) { return w.language; }
    static QString dataDir(MainWindow &w) { return w.dataDir; }
    static bool pcLoadPending(MainWindow &w) { return TestMainWindow::pcLoadPending(w); }
    static void setPcLoadPending(MainWindow &w, bool pending) { TestMainWindow::setPcLoadPending(w, pending); }
    static void setConnected(MainWindow &w, int connected) { TestMainWindow::setConnected(w, connected); }
    static void setPlayerStatus(MainWindow &w, int status) { w.playerStatus = status; }

    // The previous chooser is overwritten and not returned, so a test cannot put it back through
    // this class.
    static void setSaveChooser(MainWindow &w, Chooser chooser) { w.presetSaveChooser = chooser; }
    static void setOpenChooser(MainWindow &w, Chooser chooser) { w.presetOpenChooser = chooser; }

    static void resetMeters(MainWindow &w) { w.resetMeters(); }
    static void applyOutputLinkMenu(MainWindow &w) { w.applyOutputLinkMenu(); }

    // Ids 0-4 of the player button group.
    static QToolButton *playerButton(MainWindow &w, int id)
    {
        // The position in this array is the id, so the order matters: 0 gives prevButton, 3 gives
        // modeButton. The bound of 5 below has to change together with this list.
        QToolButton *const buttons[] = {w.prevButton, w.playButton, w.nextButton, w.modeButton,
                                        w.recordButton};
        // The range is tested before the array is read, so -1 or 5 gives null instead of a read
        // outside it.
        return id >= 0 && id < 5 ? buttons[id] : nullptr;
    }

    // The eight groups by their member names.
    static QActionGroup *group(MainWindow &w, const QString &name)
    {
        // Not static on purpose: the table is filled from w on each call, while a static one would
        // keep the pointers of the first window asked.
        const struct {
            const char *name;
            QActionGroup *group;
        } groups[] = {
            {"loadGroup", w.loadGroup},
            {"saveGroup", w.saveGroup},
            {"footSwitch1Group", w.footSwitch1Group},
            {"footSwitch2Group", w.footSwitch2Group},
            {"recordGroup", w.recordGroup},
            {"playGroup", w.playGroup},
            {"languageGroup", w.languageGroup},
            {"mixEditGroup", w.mixEditGroup},
        };
        // The match is exact and case-sensitive: "playGroup" is found, "PlayGroup" runs through to
        // the null below.
        for (const auto &g : groups) {
            if (name == QLatin1String(g.name))
                return g.group;
        }
        return nullptr;
    }
};
