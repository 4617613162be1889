/*
 * Checks the dialog that shows the version, model and build date held in three static strings of
 * the model. init() writes those strings before each row, a box is built, in some tests under a
 * translation catalogue, and its plain text is read back from the text browser. The box makes its
 * text while it is constructed, so strings and translator have to be in place before that point.
 */
#include "app/Language.h"
#include "mainwindow/MAbout.h"
#include "share/MixerModel.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form();
    void texts_data();
    void texts();
    void eachBoxShowsCurrentValues();
    void wholeTextFits_data();
    void wholeTextFits();
    void runsModally();

private:
    static QString shownText(const MAbout &box);
};

void TestAbout::init()
{
    // Written anew before each row, since eachBoxShowsCurrentValues() leaves the static version at
    // 1.2.
    MixerModel::version = QStringLiteral("1.1");
    MixerModel::modelTitle = QStringLiteral("K47M-Mixer");
    MixerModel::buildDate = QStringLiteral("2019.11.30");
}

QString TestAbout::shownText(const MAbout &box)
{
    return box.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
}

void TestAbout::form()
{
    MAbout box;
    QCOMPARE(box.objectName(), QStringLiteral("MAbout"));
    QCOMPARE(box.size(), QSize(255, 120));
    QCOMPARE(box.minimumSize(), QSize(255, 120));
    QCOMPARE(box.maximumSize(), QSize(255, 120));
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(box.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout")));
    const auto *browser = box.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QVERIFY(browser);
    QCOMPARE(browser->font().pointSize(), 12);
    QCOMPARE(browser->font().weight(), int(QFont::Normal));
}

void TestAbout::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("no catalogue") << -1
                                  << "版本：1.1\n\n型号：K47M-Mixer\n\n日期：2019.11.30";
    QTest::newRow("chinese") << int(LanguageChinese)
                             << "版本：1.1\n\n型号：K47M-Mixer\n\n日期：2019.11.30";
    QTest::newRow("english") << int(LanguageEnglish)
                             << "Versions：1.1\n\nModel：K47M-Mixer\n\nDate：2019.11.30";
}

void TestAbout::texts()
{
    QFETCH(int, language);
    QFETCH(QString, text);

    QTranslator translator;
    // The result is not checked here: the row with -1 stands for no catalogue and expects the
    // Chinese source texts.
    loadLanguageCatalogue(translator, language);
    QApplication::installTranslator(&translator);
    MAbout box;
    QApplication::removeTranslator(&translator);
    QCOMPARE(shownText(box), text);
}

void TestAbout::eachBoxShowsCurrentValues()
{
    MAbout first;
    MixerModel::version = QStringLiteral("1.2");
    MAbout second;
    // The first box is read after the model has moved on to 1.2 and must still show 1.1, so a
    // built box does not follow the strings.
    QVERIFY(shownText(first).startsWith(QStringLiteral("版本：1.1\n")));
    QVERIFY(shownText(second).startsWith(QStringLiteral("版本：1.2\n")));
}

void TestAbout::wholeTextFits_data()
{
    QTest::addColumn<int>("language");

    QTest::newRow("chinese") << int(LanguageChinese);
    QTest::newRow("english") << int(LanguageEnglish);
}

// All three paragraphs show in the fixed-size box, without scrolling.
void TestAbout::wholeTextFits()
{
    QFETCH(int, language);

    QTranslator translator;
    QVERIFY(loadLanguageCatalogue(translator, language));
    QApplication::installTranslator(&translator);
    MAbout box;
    QApplication::removeTranslator(&translator);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto *browser = box.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // A scroll bar maximum of 0 means that nothing lies outside the viewport. The box has to be
    // exposed first, so that the text is laid out at its real size.
    QCOMPARE(browser->verticalScrollBar()->maximum(), 0);
    QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
}

void TestAbout::runsModally()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    MAbout box(&window);
    QCOMPARE(box.parentWidget(), &window);
    bool wasModal = false;
    // Fires inside the event loop that exec() runs below, while the box is modal. reject() ends
    // that loop; without it exec() would not return.
    QTimer::singleShot(50, &box, [&] {
        wasModal = QApplication::activeModalWidget() == &box;
        box.reject();
    });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QVERIFY(wasModal);
}

K47M_TEST_MAIN(TestAbout)
#include "tst_about.moc"
