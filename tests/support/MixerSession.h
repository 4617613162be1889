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

    FakeMixer &mixer() const { return *m_mixer; }
    MessageBoxWatcher &boxes() const { return *m_boxes; }

private:
    std::unique_ptr<FakeMixer> m_mixer;
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
};

// How many frames the mixer received whose body starts with start.
int bodiesStartingWith(const FakeMixer &mixer, const QByteArray &start);
