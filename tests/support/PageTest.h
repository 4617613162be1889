#pragma once

#include "share/DeviceFrame.h"
#include "support/PageEvents.h"
#include "support/PageHost.h"
#include "widgets/Chartview.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// What a page test holds: its page under the graph on a shown, active
// window, a spy on the page's frames, and the page's widgets and echoes by
// name. A test class derives from PageTest<Page>, opens the page in init()
// and closes it in cleanup().
template <class Page>
class PageTest : public QObject
{
protected:
    // beforeShow wires the page as its owner would, before the first resize
    // reaches the graph.
    bool openPage(QSize size = QSize(900, 620), bool focusable = true,
                  const std::function<void(Page *)> &beforeShow = {})
    {
        m_host = std::make_unique<PageHost>(size, focusable);
        m_chart = m_host->chart();
        m_view = m_host->add<Page>();
        if (beforeShow)
            beforeShow(m_view);
        if (!m_host->show())
            return false;
        m_spy = frameSpy(m_view);
        return true;
    }
    void closePage()
    {
        m_spy.reset();
        m_host.reset();
        m_view = nullptr;
        m_chart = nullptr;
    }
    // Forgets the frames so far; the next is numbered firstSequence.
    void restartFrames(int firstSequence)
    {
        m_spy->clear();
        setFrameSequence(firstSequence - 1);
    }

    QWidget *host() const { return m_host->window(); }
    template <typename T>
    T *w(const QString &name) const
    {
        return pageevents::child<T>(m_view, name);
    }
    // Fails the test when no setSynchronized slot took the echo.
    void echo(int param, int ch, int sub)
    {
        QVERIFY2(pageevents::echo(m_view, param, ch, sub), "the echo reached no setSynchronized slot");
    }
    // Gives the widget the focus and waits until it has it.
    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(widget->hasFocus());
    }
    void typeInto(QWidget *edit, const QString &text, Qt::Key finish = Qt::Key_Return)
    {
        focus(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, finish);
    }

    std::unique_ptr<PageHost> m_host;
    Chartview *m_chart = nullptr;
    Page *m_view = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;
};
