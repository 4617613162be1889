#include "pages/SelectView.h"

#include "pages/EchoGuard.h"
#include "pages/Ui_SelectView.h"

// The strips, their groups and mappers come with the page's form; until
// then the loaders only keep the echo guard's contract.

SelectView::SelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui_SelectView)
{
    ui->setupUi(this);
}

SelectView::~SelectView()
{
    delete ui;
}

void SelectView::refreshAll()
{
    const EchoGuard guard(echoGuard);
}

void SelectView::updateMixMarks()
{
}

void SelectView::setLevelBarL(int level)
{
    Q_UNUSED(level);
}

void SelectView::setLevelBarR(int level)
{
    Q_UNUSED(level);
}

void SelectView::UpdateVumeter()
{
}

void SelectView::setSynchronized(int param, int channel, int sub)
{
    Q_UNUSED(param);
    Q_UNUSED(channel);
    Q_UNUSED(sub);
    const EchoGuard guard(echoGuard);
}
