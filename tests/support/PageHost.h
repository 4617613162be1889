#pragma once

#include <QSignalSpy>
#include <QSize>
#include <QWidget>

#include <memory>

class Chartview;
class QVBoxLayout;

// The shared graph above one or more pages on a shown, active window, laid
// out as the main window does, so the page tests drive real focus, key and
// mouse events against the graph the page writes.
class PageHost
{
public:
    // focusable: the window itself can take the focus, so an edit can be
    // left as a Tab would leave it.
    explicit PageHost(QSize size = QSize(900, 620), bool focusable = true);
    ~PageHost();

    // Builds a page of the graph and window and lays it out below the graph.
    template <class Page>
    Page *add()
    {
        auto *page = new Page(m_chart, m_window.get());
        add(page);
        return page;
    }
    void add(QWidget *page);
    // Shows and activates the window; false when it never became active.
    bool show();

    QWidget *window() const { return m_window.get(); }
    Chartview *chart() const { return m_chart; }

private:
    std::unique_ptr<QWidget> m_window;
    QVBoxLayout *m_layout = nullptr;
    Chartview *m_chart = nullptr;
};

// A spy on the page's CommunicationWrite(key, frame).
inline std::unique_ptr<QSignalSpy> frameSpy(QObject *page)
{
    return std::make_unique<QSignalSpy>(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
}
