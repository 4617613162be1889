/*
 * Sets up a main window test against the fake mixer and drives the window through its connection.
 * start() has to succeed before a window is connected, because connect() uses the watcher created
 * there. The mixer's record of received frames is shared by the steps: connect() waits on it,
 * report() empties it, and the checks search it.
 */
#include "support/MixerSession.h"

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "share/MixerModel.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using communication::SerialPortLister;

MixerSession::MixerSession()
    : m_mixer(std::make_unique<FakeMixer>())
{
    // No serial port of this machine is ever tried.
    SerialPortLister::setSource([] { return QList<communication::SerialPortEntry>{}; });
}

MixerSession::~MixerSession()
{
    // Released by hand so that all three are gone before the source set in the constructor is
    // withdrawn; left to the compiler, they would outlive this body.
    m_boxes.reset();
    m_mixer.reset();
    m_sandbox.reset();
    SerialPortLister::setSource({});
}

bool MixerSession::start()
{
    if (!m_mixer->listenTcp())
        return false;
    // The sandbox needs the mixer's port, so the mixer has to be listening first.
    m_sandbox = std::make_unique<SettingsSandbox>(m_mixer->tcpPort());
    if (!m_sandbox->isValid())
        return false;
    m_boxes = std::make_unique<MessageBoxWatcher>();
    return true;
}

bool MixerSession::connect(MainWindow &window, int timeoutMs)
{
    auto *action = window.findChild<QAction *>(QStringLiteral("action_C"));
    if (!action) {
        qWarning("no connect action");
        return false;
    }
    action->trigger();
    const bool asked = QTest::qWaitFor(
        [&] { return m_mixer->countBody(QByteArray::fromHex("f57f")) >= 1 && window.isEnabled(); },
        timeoutMs);
    if (!asked) {
        qWarning("the mixer was never asked for its state");
        return false;
    }
    // The watcher counts from its last clear(), so a box seen earlier in the session satisfies
    // this at once.
    if (!m_boxes->waitForBoxes(1)) {
        qWarning("no connection notice");
        return false;
    }
    return true;
}

bool MixerSession::showConnected(MainWindow &window)
{
    // Checked before anything is shown, so a window built with other settings never gets as far as
    // connecting.
    if (MixerModel::deviceIp != QLatin1String("127.0.0.1")) {
        qWarning("the window does not use the sandbox's address");
        return false;
    }
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window) || !connect(window))
        return false;
    // The notice box had the focus; the window takes it back.
    if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000))
        return false;
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void MixerSession::report(const QByteArray &body, int sequence)
{
    // Cleared before sending; the other way round, a quick answer could be wiped.
    m_mixer->clearRecord();
    m_mixer->sendFrame(body, sequence);
}

void MixerSession::checkAcknowledgedWithoutReply(int sequence, const QByteArray &start)
{
    // A failed check returns only from this function, so the calling test goes on unless it asks
    // QTest whether it has failed.
    QTRY_VERIFY(m_mixer->acks().contains(sequence));
    // Nothing to poll for: a reply, if any, would leave within this time.
    QTest::qWait(300);
    QCOMPARE(bodiesStartingWith(*m_mixer, start), 0);
}

int bodiesStartingWith(const FakeMixer &mixer, const QByteArray &start)
{
    int n = 0;
    // The bool adds 0 or 1. An empty start matches every body and so counts them all.
    for (const QByteArray &body : mixer.bodies())
        n += body.startsWith(start);
    return n;
}
