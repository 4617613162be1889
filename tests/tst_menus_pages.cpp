// The interface menu and the window's page switching: the overview and
// the main page in the page stack, a channel's page opened from outside,
// and the overlay over the whole window.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/MixerModel.h"
#include "support/MenuTest.h"
#include "support/MenuTestAccess.h"
#include "support/TestMain.h"

#include <QAction>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>

using A = MenuTestAccess;

class TestMenuPages : public MenuTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void pageSwitching_data();
    void pageSwitching();
    void enterInterfaceOpensChannel();
    void overlayCoversWindow();
};

void TestMenuPages::pageSwitching_data()
{
    QTest::addColumn<bool>("startOnMain");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("endOnMain");
    QTest::newRow("param from overview") << false << "action_Param" << true;
    QTest::newRow("param on main") << true << "action_Param" << true;
    QTest::newRow("select from main") << true << "action_Select" << false;
    QTest::newRow("select on overview") << false << "action_Select" << false;
    // action_E belongs to another menu; interfaceMenu() has to leave the page alone when handed an
    // action it does not know.
    QTest::newRow("other action") << false << "action_E" << false;
}

void TestMenuPages::pageSwitching()
{
    QFETCH(bool, startOnMain);
    QFETCH(QString, action);
    QFETCH(bool, endOnMain);
    QStackedLayout *stack = A::pageStack(*window);
    // The window opens on the overview. A fresh window for each row makes this starting point
    // hold, whatever the row before did.
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
    if (startOnMain)
        window->enterInterface(3);
    // Set after enterInterface(3), so the page was last opened for channel 3 while the model says
    // 5. Ending on 5 shows that the switch takes its channel from the model and not from the
    // earlier call.
    MixerModel::selectedChannel = 5;
    window->interfaceMenu(window->findChild<QAction *>(action));
    QWidget *expected = endOnMain ? static_cast<QWidget *>(A::mainView(*window))
                                  : static_cast<QWidget *>(A::selectView(*window));
    QCOMPARE(stack->currentWidget(), expected);
    // The parameter page always re-selects the channel in the model.
    QCOMPARE(MixerModel::selectedChannel, 5);
}

void TestMenuPages::enterInterfaceOpensChannel()
{
    window->enterInterface(40);
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::mainView(*window)));
    QCOMPARE(MixerModel::selectedChannel, 40);

    window->enterSelectWindow();
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
    window->enterInterface(2);
    // enterMain() leads to the overview, not to the main page, so it has to undo the step to
    // channel 2 just as enterSelectWindow() undid the one to channel 40.
    window->enterMain();
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::selectView(*window)));
}

void TestMenuPages::overlayCoversWindow()
{
    // A maximised or full-screen window would not take the size asked for in the next line.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1100, 760);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLabel *overlay = A::overlay(*window);
    QVERIFY(overlay->isHidden());

    window->showOverlay(QStringLiteral("正在初始化DSP，请稍等。"));
    QCOMPARE(overlay->text(), QStringLiteral("正在初始化DSP，请稍等。"));
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), QRect(QPoint(0, 0), window->size()));
    // The last child is the topmost in Qt's stacking order, so the overlay lies above its
    // siblings.
    QCOMPARE(window->children().last(), static_cast<QObject *>(overlay));

    window->resize(1200, 800);
    QTRY_COMPARE(overlay->geometry(), QRect(QPoint(0, 0), window->size()));
    window->hideOverlay();
    QVERIFY(overlay->isHidden());

    // This resize happens while the overlay is hidden. Once the new size has arrived,
    // showOverlay() must take it at once and not come up at the former 1200 x 800.
    window->resize(1150, 780);
    QTRY_COMPARE(window->size(), QSize(1150, 780));
    window->showOverlay(QStringLiteral("x"));
    QCOMPARE(overlay->geometry(), QRect(0, 0, 1150, 780));
}

K47M_TEST_MAIN(TestMenuPages)
#include "tst_menus_pages.moc"
