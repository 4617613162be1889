// Menu handlers, the language switch and page switching.
#include "mainwindow/MainWindow.h"

#include "app/Language.h"
#include "app/Settings.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/MainView.h"
#include "pages/SelectView.h"
#include "pages/Tone.h"
#include "share/DebugLog.h"
#include "share/MixerModel.h"

#include <QAction>
#include <QEvent>
#include <QStackedLayout>

void MainWindow::showPage(QWidget *page)
{
    if (pageStack->currentWidget() != page)
        pageStack->setCurrentWidget(page);
}

void MainWindow::interfaceMenu(QAction *action)
{
    if (action == ui->action_Param) {
        mainView->setChannel(MixerModel::selectedChannel);
        showPage(mainView);
    } else if (action == ui->action_Select) {
        enterSelectWindow();
    }
}

void MainWindow::enterInterface(int channel)
{
    K47M_DEBUG << "enterInterface" << channel;
    mainView->setChannel(channel);
    showPage(mainView);
}

void MainWindow::enterSelectWindow()
{
    if (pageStack->currentWidget() == selectView)
        return;
    selectView->refreshAll();
    pageStack->setCurrentWidget(selectView);
}

void MainWindow::enterMain()
{
    selectView->refreshAll();
    pageStack->setCurrentWidget(selectView);
}

void MainWindow::interfaceEnabled(bool enabled)
{
    if (connected)
        setEnabled(enabled);
}

QAction *MainWindow::FindAction_load(int n)
{
    if (n < 1 || n > Ui_MainWindow::PresetCount)
        return nullptr;
    return ui->action_L[n - 1];
}

void MainWindow::on_action_Insert_Tone_triggered()
{
    tone->exec();
}

void MainWindow::action_Language(QAction *action)
{
    int chosen;
    if (action == ui->action_Chinese)
        chosen = LanguageChinese;
    else if (action == ui->action_English)
        chosen = LanguageEnglish;
    else
        return;
    if (chosen == language)
        return;
    language = chosen;
    // Loading into the installed translator makes every window retranslate.
    if (translator)
        loadLanguageCatalogue(*translator, chosen);
    writeIniValue(QString::fromLatin1(SettingsFilePath), QStringLiteral("language"),
                  QString::number(chosen));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void MainWindow::action_Edit(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::action_Play(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::action_Record(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::action_FootSW(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::action_FootSW_2(QAction *action)
{
    Q_UNUSED(action);
}
