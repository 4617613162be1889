#pragma once

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// What every test of the real main window's connection procedure starts
// from: a fake mixer on 127.0.0.1, settings that point the window at it, a
// watcher answering the message boxes and a fresh window that sees no
// serial port. A test class derives from it and calls setUp() in init()
// and tearDown() in cleanup().
class ConnectionTest : public QObject
{
protected:
    // Above 1, the window's waits on the mixer last their bounds divided
    // by waitDivisor until tearDown().
    void setUp(int waitDivisor = 1);
    void tearDown();
    // A new window in place of the old one, on the sandbox's address.
    void makeWindow();
    void connectNow();
    // Live: the meter stream was started after the first dump.
    bool waitLive(FakeMixer &mixer);
    // Connected through the connect action and live, its one box
    // "已连接!" answered; the boxes and what mixer got forgotten.
    bool connectLive(FakeMixer &mixer);
    // The window as after start-up: enabled and uncovered, no attempt, no
    // connection, no wait on the mixer, the plain title.
    void checkIdle();
    bool overlayShown() const;
    QString overlayText() const;
    // One "已连接!" and the frames of a first connect on mixer.
    void checkFirstConnect(FakeMixer &mixer);
    // The next connect on mixer is a first one: the same frames, one
    // notice, and the state of a fresh dump.
    void checkCleanReconnect(FakeMixer &mixer);

    std::unique_ptr<FakeMixer> fake;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
};

namespace connectiontest {
extern const QString Title;
extern const QString ConnectedTitle;
extern const QString TimeoutText;
extern const QString ConnectedText;
// The bodies of a first connection over the network, as a mixer that
// answers at once gets them.
extern const QList<QByteArray> FirstConnect;

inline QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
// "seq:body" of every frame the fake received, in order.
QStringList wire(const FakeMixer &fake);
// What the mixer got, heartbeats left out: they come with the clock.
QList<QByteArray> bodiesWithoutHeartbeat(const FakeMixer &mixer);
void offerPorts(const QList<communication::SerialPortEntry> &ports);
// A state dump whose first bytes hold the preset, foot switches, play mode
// and record and play devices.
QByteArray dumpWithState(int preset, int foot1, int foot2, int playMode, int record, int play);
}
