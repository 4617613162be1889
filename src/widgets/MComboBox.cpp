#include "widgets/MComboBox.h"


#include "widgets/ItemDelegate.h"
#include "widgets/MListView.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
// The box keeps its form's width; its open list grows to show every item whole.
class PopupWidener : public QObject
{
public:
    PopupWidener(QComboBox *box, QAbstractItemView *view)
        : QObject(view), m_box(box), m_view(view)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            widen(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void widen(QWidget *container)
    {
        int needed = m_view->sizeHintForColumn(0) + 2 * m_view->frameWidth();
        if (m_box->count() > m_box->maxVisibleItems())
            needed += m_view->verticalScrollBar()->sizeHint().width();
        m_view->setMinimumWidth(needed);
        if (QLayout *layout = container->layout())
            layout->activate();
        const int width = std::max(container->width(), container->minimumSizeHint().width());
        if (width == container->width())
            return;
        QRect geometry = container->geometry();
        geometry.setWidth(width);
        // Kept on the screen: a list near the right edge opens leftwards.
        if (const QScreen *screen = m_box->screen()) {
            const QRect available = screen->availableGeometry();
            if (geometry.right() > available.right())
                geometry.moveRight(std::max(available.right(), available.left() + width - 1));
        }
        container->setGeometry(geometry);
    }

    QComboBox *m_box;
    QAbstractItemView *m_view;
};
} // namespace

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
    container->installEventFilter(new PopupWidener(box, view));
    return view;
}

void MComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
