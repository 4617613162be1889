#include "widgets/MListView.h"


#include <QScrollBar>

namespace {
const char *const ScrollBarSheet =
    "QScrollBar:vertical{width:14px;background:rgba(68,68,68,0%);margin:0px 0px 0px 0px;"
    "padding-top:14px;padding-bottom:14px;}"
    "QScrollBar::handle:vertical{width:10px;background:rgba(0,0,0,25%);margin:0px 2px;"
    "border-radius:4px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,50%);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{"
    "border:2px solid rgb(255,255,255,0);background-color: rgb(255,255,255,0);}"
    "QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover{"
    "border:1px solid rgb(255,255,255,0);}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
    "background:rgba(0,0,0,0%);border-radius:5px;}"
    "QScrollBar::handle:vertical:pressed{background:rgba(0,0,0,50%);}"
    "QScrollBar::up-arrow:vertical{border-image: url(:/new/prefix1/image/up.png);"
    "subcontrol-position:top;}"
    "QScrollBar::down-arrow:vertical{border-image: url(:/new/prefix1/image/down.png);"
    "subcontrol-position:bottom;}";
}

MListView::MListView(QWidget *parent)
    : QListView(parent)
    , m_ownBar(verticalScrollBar())
{
    m_ownBar->setStyleSheet(QString::fromLatin1(ScrollBarSheet));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MListView::rangeChanged(int min, int max)
{
    if (!m_externalBar)
        return;
    m_externalBar->setRange(min, max);
    m_externalBar->setPageStep(m_ownBar->pageStep());
    m_externalBar->setVisible(max > 0);
}

void MListView::ScrollBarValueChanged(int value)
{
    if (m_externalBar && m_externalBar->isSliderDown())
        m_ownBar->setValue(value);
}
