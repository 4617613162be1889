#pragma once

#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"

#include "mainwindow/MainWindow.h"

#include <QByteArray>
#include <QTest>

#include <memory>

// The fake mixer on 127.0.0.1, a settings sandbox that points the program
// at it, and a watcher answering the notice boxes: what every test of the
// real main window against the mixer starts from. While it lives the
// program sees no serial port.
class MixerSession
{
public:
    MixerSession();
    ~MixerSession();

    // Listens and writes the sandbox; false when either failed.
    bool start();
    // Connects the window through its connect action; true once the mixer
    // was asked for its state, the window is enabled again and the
    // connection notice was answered.
    bool connect(MainWindow &window, int timeoutMs = 5000);
    // Shows and activates the window, connects it, and gives it the focus
    // back from the notice box.
    bool showConnected(MainWindow &window);

    // Enters channel's page on the window; null when the page is not
    // there or never shows.
    template <class Page>
    static Page *showPage(MainWindow &window, int channel)
    {
        window.enterInterface(channel);
        auto *page = window.findChild<Page *>();
        if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }, 5000))
            return nullptr;
        return page;
    }

    // Shows the connected window with channel's page in front and forgets
    // what the mixer received so far; null when any step failed.
    template <class Page>
    Page *showConnectedPage(MainWindow &window, int channel)
    {
        if (!showConnected(window))
            return nullptr;
        Page *page = showPage<Page>(window, channel);
        m_mixer->clearRecord();
        return page;
    }

    // The mixer reports body under sequence, after forgetting what it
    // received so far.
    void report(const QByteArray &body, int sequence);
    // The report of sequence is acknowledged and, once the program settled,
    // no frame starting with start went back: an echo is not sent again.
    void checkAcknowledgedWithoutReply(int sequence, const QByteArray &start);

    FakeMixer &mixer() const { return *m_mixer; }
    MessageBoxWatcher &boxes() const { return *m_boxes; }

private:
    std::unique_ptr<FakeMixer> m_mixer;
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
};

// How many frames the mixer received whose body starts with start.
int bodiesStartingWith(const FakeMixer &mixer, const QByteArray &start);
