#pragma once

#include "mainwindow/MainWindow.h"
#include "widgets/TitelAllLevel.h"

// The main window's members that the connection, window and meter tests
// read or set (the window names this class its friend), each as
// TestMainWindow::<member>(window).
class TestMainWindow
{
public:
#define K47M_WINDOW_MEMBER(name) \
    static auto &name(MainWindow &w) { return w.name; }
    K47M_WINDOW_MEMBER(ui)
    K47M_WINDOW_MEMBER(language)
    K47M_WINDOW_MEMBER(linkKind)
    K47M_WINDOW_MEMBER(link)
    K47M_WINDOW_MEMBER(connected)
    K47M_WINDOW_MEMBER(connectAttempt)
    K47M_WINDOW_MEMBER(connectNoticeShown)
    K47M_WINDOW_MEMBER(dspInitialising)
    K47M_WINDOW_MEMBER(pcLoadPending)
    K47M_WINDOW_MEMBER(heartbeatTimer)
    K47M_WINDOW_MEMBER(dataDir)
    K47M_WINDOW_MEMBER(mainView)
    K47M_WINDOW_MEMBER(selectView)
    K47M_WINDOW_MEMBER(tone)
    K47M_WINDOW_MEMBER(pageStack)
    K47M_WINDOW_MEMBER(timeLabel)
    K47M_WINDOW_MEMBER(fileCountLabel)
    K47M_WINDOW_MEMBER(playerSpacerLabel)
    K47M_WINDOW_MEMBER(songLabel)
    K47M_WINDOW_MEMBER(overlayLabel)
    K47M_WINDOW_MEMBER(linkIconLabel)
    K47M_WINDOW_MEMBER(mp3ButtonGroup)
    K47M_WINDOW_MEMBER(prevButton)
    K47M_WINDOW_MEMBER(playButton)
    K47M_WINDOW_MEMBER(nextButton)
    K47M_WINDOW_MEMBER(modeButton)
    K47M_WINDOW_MEMBER(recordButton)
    K47M_WINDOW_MEMBER(playerPresent)
    K47M_WINDOW_MEMBER(playerStatus)
    K47M_WINDOW_MEMBER(loadGroup)
    K47M_WINDOW_MEMBER(saveGroup)
    K47M_WINDOW_MEMBER(footSwitch1Group)
    K47M_WINDOW_MEMBER(footSwitch2Group)
    K47M_WINDOW_MEMBER(recordGroup)
    K47M_WINDOW_MEMBER(playGroup)
    K47M_WINDOW_MEMBER(languageGroup)
    K47M_WINDOW_MEMBER(mixEditGroup)
    K47M_WINDOW_MEMBER(mixerWaitTimer)
#undef K47M_WINDOW_MEMBER

    static void writeModelStartValues() { MainWindow::writeModelStartValues(); }
    // Above 1: every wait on the mixer lasts its bound divided by this (1
    // restores the bounds).
    static void shortenMixerWaits(int divisor) { MainWindow::waitDivisorForTests = divisor; }

    // The slots that take what the link delivers.
    static auto linkStatusSlot() { return &MainWindow::linkStatus; }
    static auto linkResponseSlot() { return &MainWindow::linkResponse; }
    static auto linkErrorSlot() { return &MainWindow::linkError; }

    // The echo and meter slots the window connects by member function:
    // private or protected to the pages and the meter strip, which name this
    // class their friend as well as the window.
    template <class Page>
    static auto echoSlot() { return &Page::setSynchronized; }
    template <class Page>
    static auto meterSlot() { return &Page::UpdateVumeter; }
    static auto stripMeterSlot() { return &TitelAllLevel::setLevelValue; }
};
