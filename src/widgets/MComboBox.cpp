#include "widgets/MComboBox.h"


#include "widgets/ItemDelegate.h"
#include "widgets/MListView.h"

#include <QWheelEvent>

MComboBox::MComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Forms name handle and arrow images in these controls' style sheets.
}

QString MComboBox::dropDownViewSheet()
{
    return QStringLiteral("QListView{border:1px solid rgb(0, 160, 230); "
                          "background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}");
}

MListView *MComboBox::installDropDownView(QComboBox *box, const QString &viewSheet)
{
    auto *view = new MListView;
    box->setView(view);
    // setView moved the view into the combo box's popup container.
    QWidget *container = view->parentWidget();
    container->setAttribute(Qt::WA_TranslucentBackground);
    container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    view->setStyleSheet(viewSheet);
    // The view does not own its delegate; parenting it to the view frees it
    // with the combo box.
    auto *delegate = new ItemDelegate;
    delegate->setParent(view);
    view->setItemDelegate(delegate);
    return view;
}

void MComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
