/*
 * Puts a chart and the pages below it into one owned window, whose destruction takes the chart,
 * the layout and the added pages with it.
 */
#include "support/PageHost.h"

#include "widgets/Chartview.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

PageHost::PageHost(QSize size, bool focusable)
    : m_window(std::make_unique<QWidget>())
{
    m_layout = new QVBoxLayout(m_window.get());
    m_chart = new Chartview(m_window.get());
    m_chart->setMinimumSize(670, 210);
    m_layout->addWidget(m_chart);
    if (focusable)
        m_window->setFocusPolicy(Qt::StrongFocus);
    m_window->resize(size);
}

PageHost::~PageHost() = default;

void PageHost::add(QWidget *page)
{
    m_layout->addWidget(page);
}

bool PageHost::show()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Shown is not enough: focus and key events need the window active.
    return QTest::qWaitForWindowActive(m_window.get());
}
