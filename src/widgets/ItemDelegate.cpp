/*
 * Adjusts a copy of each row's style option and leaves the drawing to QItemDelegate.
 */
#include "widgets/ItemDelegate.h"

#include "share/DebugLog.h"

ItemDelegate::ItemDelegate()
    : QItemDelegate(nullptr)
{
}

ItemDelegate::~ItemDelegate()
{
    // The one debug line without file and line in front.
    K47M_DEBUG_BARE(lcWidgets) << "delegate is not existed";
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // The option arrives const, so the changes go into a copy that lasts for this one row.
    QStyleOptionViewItem row(option);
    row.state &= ~QStyle::State_HasFocus;
    row.palette.setColor(QPalette::Highlight, QColor(0, 0, 0, 90));
    row.palette.setColor(QPalette::Text, QColor(0, 0, 0));
    QItemDelegate::paint(painter, row, index);
}
