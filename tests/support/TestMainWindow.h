#pragma once

#include "mainwindow/MainWindow.h"
#include "support/MixerConnectionAccess.h"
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
    K47M_WINDOW_MEMBER(link)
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
#undef K47M_WINDOW_MEMBER

    // The window's connection, and what the tests read and set of it.
    using Access = MixerConnectionAccess;
    static communication::MixerConnection &connection(MainWindow &w) { return *w.connection; }
    static int linkKind(MainWindow &w) { return w.connection->linkKind(); }
    static int connected(MainWindow &w) { return w.connection->isConnected() ? 1 : 0; }
    static bool connectAttempt(MainWindow &w) { return w.connection->awaitingAcceptance(); }
    static bool connectNoticeShown(MainWindow &w) { return w.connection->connectNoticeShown(); }
    static bool dspInitialising(MainWindow &w) { return w.connection->state() == Access::State::DspRestart; }
    static bool pcLoadPending(MainWindow &w) { return w.connection->pcLoadPending(); }
    static void setPcLoadPending(MainWindow &w, bool pending) { Access::setPcLoadPending(*w.connection, pending); }
    static QTimer *heartbeatTimer(MainWindow &w) { return Access::heartbeatTimer(*w.connection); }
    static QTimer *mixerWaitTimer(MainWindow &w) { return Access::waitTimer(*w.connection); }
    static bool effectRecallWatched(MainWindow &w) { return Access::effectRecallWatched(*w.connection); }
    // Without a link: connected as after the first dump (1), or idle (0).
    static void setConnected(MainWindow &w, int on)
    {
        Access::setState(*w.connection, on ? Access::State::Live : Access::State::Idle);
    }
    // Without a link: an attempt whose link opened, as the connect action
    // and the link's report leave it.
    static void startAttempt(MainWindow &w) { setState(w, Access::State::Handshaking); }
    static void setState(MainWindow &w, Access::State state) { Access::setState(*w.connection, state); }

    static void writeModelStartValues() { MainWindow::writeModelStartValues(); }
    // Above 1: every wait on the mixer lasts its bound divided by this (1
    // restores the bounds).
    static void shortenMixerWaits(int divisor) { Access::shortenWaits(divisor); }

    // The echo and meter slots the window connects by member function:
    // private or protected to the pages and the meter strip, which name this
    // class their friend as well as the window.
    template <class Page>
    static auto echoSlot() { return &Page::setSynchronized; }
    template <class Page>
    static auto meterSlot() { return &Page::UpdateVumeter; }
    static auto stripMeterSlot() { return &TitelAllLevel::setLevelValue; }
};
