/*
 * Fills in captions, the copy button's menu and the bus title on widgets that already exist. The
 * helpers keep no state between calls, so each can run again on the same widgets.
 */
#include "pages/output/OutputPageSetUp.h"

#include "share/LabelText.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace outputpage {

namespace {
// The full-width comma in the background colour is how the sheets have
// always been written.
const char *const mixedTitleSheet =
    "QLabel{color:rgb(255,166,0);background-color: rgb(255, 255, 255，0);border:0px;}";
const char *const plainTitleSheet =
    "QLabel{color:rgb(255,255,255);background-color: rgb(255, 255, 255，0);border:0px;}";
}

// actions needs room for texts.size() entries, as the loop writes one per text unchecked. The page
// owns the menu.
QMenu *replaceCopyMenu(QWidget *page, QToolButton *button, QMenu *previous, const QStringList &texts,
                       QAction **actions, const std::function<void(QAction *)> &chosen)
{
    auto *menu = new QMenu(page);
    for (int i = 0; i < texts.size(); ++i)
        actions[i] = menu->addAction(texts.at(i));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(menu, &QMenu::triggered, page, chosen);
    // Deferred deletion keeps the old menu alive until control returns to the event loop, even if
    // one of its own actions led here. Null is skipped.
    if (previous)
        previous->deleteLater();
    return menu;
}

void setCaptions(std::initializer_list<std::pair<QLabel *, const char *>> captions)
{
    for (const auto &caption : captions)
        caption.first->setText(labelText(caption.second));
}

void showMixTitle(QLabel *title, const QString &name, bool mixed)
{
    setStyleSheetIfChanged(title, QString::fromUtf8(mixed ? mixedTitleSheet : plainTitleSheet));
    // The suffix follows without a space: "A1" becomes "A1(MIX)".
    title->setText(mixed ? name + QLatin1String("(MIX)") : name);
}

} // namespace outputpage
