#pragma once

#include <QItemDelegate>

// Paints drop-down rows without a focus frame, with a translucent dark
// highlight and black text.
class ItemDelegate : public QItemDelegate
{
public:
    ItemDelegate();
    ~ItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
