#pragma once

#include <QComboBox>

class MListView;

// Combo box that ignores the wheel, so scrolling a page never changes a pick.
class MComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MComboBox(QWidget *parent = nullptr);

    // Style sheet every form puts on its drop-down lists.
    static QString dropDownViewSheet();

    // Gives a combo box the program's drop-down list: a new MListView in a
    // frameless translucent popup, styled, with an ItemDelegate.
    static MListView *installDropDownView(QComboBox *box,
                                          const QString &viewSheet = dropDownViewSheet());

protected:
    void wheelEvent(QWheelEvent *event) override;
};
