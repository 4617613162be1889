/*
 * Builds a whole main window against a local fake mixer and checks the group and aux output pages
 * inside it. init() clears the model and records the warnings printed while the window is
 * constructed; the first test looks there for failed connections and then fires page signals
 * through the main page. The second test fills the model, steps the output picker with the Down
 * key and reads the page that comes to the front. The window is made after the sandbox and torn
 * down before it.
 */
#include "mainwindow/MainWindow.h"
#include "pages/output/aux/AuxOutputView.h"
#include "pages/main/MainView.h"
#include "pages/output/group/OutputView.h"
#include "share/Codecs.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MenuTestAccess.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "widgets/MComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>

#include <memory>

// The group and aux output pages inside the whole main window: built with
// every connection in place, and loaded from the model when the operator
// picks an output on the main page.

namespace {
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Keeps warnings and critical messages for the test and still hands non-debug output on. The null
// check covers a message that arrives before init() has first stored the handler it replaced.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << message;
    if (previousHandler && type != QtDebugMsg)
        previousHandler(type, context, message);
}
}

class TestOutputPagesWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buildsEveryDetailPageConnected();
    void pickingEachOutputLoadsItsPage();

private:
    FakeMixer mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MainWindow> window;
};

void TestOutputPagesWindow::init()
{
    QVERIFY(mixer.listenTcp());
    // Only ever the fake mixer on the loopback address.
    sandbox = std::make_unique<SettingsSandbox>(mixer.tcpPort());
    QVERIFY(sandbox->isValid());
    MixerModel::clear();
    warnings.clear();
    // The handler is in place just while the window is built, so the list holds construction
    // messages and nothing from later steps.
    previousHandler = qInstallMessageHandler(collect);
    window = std::make_unique<MainWindow>();
    qInstallMessageHandler(previousHandler);
}

void TestOutputPagesWindow::cleanup()
{
    window.reset();
    sandbox.reset();
}

void TestOutputPagesWindow::buildsEveryDetailPageConnected()
{
    // Qt reports a failed string-based connect as a runtime warning, not as a compile error, so
    // the captured text is the evidence here.
    QStringList connectionWarnings;
    for (const QString &w : qAsConst(warnings)) {
        if (w.contains(QLatin1String("connect")) || w.contains(QLatin1String("No such")))
            connectionWarnings << w;
    }
    QCOMPARE(connectionWarnings, QStringList());
    MainView *main = MenuTestAccess::mainView(*window);
    QStringList pages;
    for (const char *cls : {"InputView", "StereoView", "DigitalView", "Return", "EFF_View", "MainOutputView",
                            "OutputView", "AuxOutputView"}) {
        // Class names are matched exactly and must be found once: a missing page and a page built
        // twice both keep the name off the list.
        int found = 0;
        for (QWidget *w : main->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) == QLatin1String(cls))
                ++found;
        }
        if (found == 1)
            pages << QLatin1String(cls);
    }
    QCOMPARE(pages.size(), 8);
    // Each output page hears the main page's echoes and speaks through its relay.
    auto *group = main->findChild<OutputView *>();
    auto *aux = main->findChild<AuxOutputView *>();
    QVERIFY(group && aux);
    QSignalSpy relayed(main, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QSignalSpy enabled(main, SIGNAL(interfaceEnabled(bool)));
    // The signals are fired by name through the meta-object. Two pages firing once give a count of
    // 2; a doubled connection would give more.
    for (QObject *page : {static_cast<QObject *>(group), static_cast<QObject *>(aux)}) {
        QVERIFY(QMetaObject::invokeMethod(page, "CommunicationWrite", Q_ARG(QByteArray, "k"), Q_ARG(QByteArray, "f")));
        QVERIFY(QMetaObject::invokeMethod(page, "interfaceEnabled", Q_ARG(bool, true)));
    }
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(enabled.count(), 2);
}

void TestOutputPagesWindow::pickingEachOutputLoadsItsPage()
{
    // Gains of 0, 10, 20 and so on let the first band tell which output's record was loaded.
    for (int i = 0; i < MixerModel::OutputCount; ++i) {
        MixerModel::output[i].eqGain[0] = 10 * i;
    }
    MixerModel::outputLinked[9] = 1;
    MainView *main = MenuTestAccess::mainView(*window);
    MenuTestAccess::pageStack(*window)->setCurrentWidget(main);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy frames(main, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    auto *picker = main->findChild<MComboBox *>(QStringLiteral("comboBox_OUTCH"));
    QVERIFY(picker);
    // The loop counts on starting at entry 0, since one Down press moves one entry.
    QCOMPARE(picker->currentIndex(), 0);
    auto *detail = main->findChild<QStackedLayout *>();
    QVERIFY(detail);
    const QStringList titles = {"编组输出1", "编组输出2", "编组输出3", "编组输出4", "编组输出5",
                                "编组输出6", "编组输出7", "编组输出8", "辅助输出1", "辅助输出2(MIX)"};
    for (int index = 1; index <= 10; ++index) {
        // The page takes the focus when it loads, so the picker takes it back.
        picker->setFocus();
        QTRY_VERIFY(picker->hasFocus());
        QTest::keyClick(picker, Qt::Key_Down);
        // Entry 1 is channel 32 and entry 10 is channel 41; up to 39 the group page must show,
        // above it the aux page.
        const int channel = 31 + index;
        QCOMPARE(MixerModel::selectedChannel, channel);
        QWidget *page = detail->currentWidget();
        QCOMPARE(QLatin1String(page->metaObject()->className()),
                 QLatin1String(channel <= 39 ? "OutputView" : "AuxOutputView"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_title"))->text(), titles.at(index - 1));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB1"))->text(),
                 QString::number(gainCodeToDb(10 * (index - 1)), 'f', 1));
    }
    QCOMPARE(frames.count(), 0);
}

K47M_TEST_MAIN(TestOutputPagesWindow)
#include "tst_outputpages_window.moc"
