// Every fixed-width control of every window shows its whole text, in both
// languages, with the fonts the program maps at start-up.
#include "app/Language.h"
#include "mainwindow/MAbout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NetWorkDialog.h"
#include "pages/output/aux/AuxOutputView.h"
#include "pages/input/digital/DigitalView.h"
#include "pages/effects/EFF_View.h"
#include "pages/input/mono/InputView.h"
#include "pages/output/main/MainOutputView.h"
#include "pages/main/MainView.h"
#include "pages/output/group/OutputView.h"
#include "pages/input/return/Return.h"
#include "pages/overview/SelectView.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/graphiceq/Tone.h"
#include "share/MixerModel.h"
#include "share/gui/FontSubstitutes.h"
#include "share/gui/TextFit.h"
#include "support/FakeMixer.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/TitelAllLevel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Build = std::function<std::unique_ptr<QWidget>()>;

template <class Window>
Build window()
{
    return [] { return std::unique_ptr<QWidget>(new Window); };
}

// A detail page beside the shared graph it draws into, with a channel loaded.
template <class Page>
Build detailPage(int channel)
{
    return [channel] {
        auto host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        auto *graph = new Chartview(host.get());
        graph->setMinimumSize(670, 210);
        layout->addWidget(graph);
        auto *page = new Page(graph, host.get());
        layout->addWidget(page);
        MixerModel::selectedChannel = channel;
        page->setChannel(channel);
        return std::unique_ptr<QWidget>(std::move(host));
    };
}

struct Window
{
    const char *name;
    Build build;
};

// Every window and page of the program. A page added later gets the check
// by one line here.
const Window Windows[] = {
    {"MainWindow", window<MainWindow>()},
    {"MainView", window<MainView>()},
    {"TitelAllLevel", window<TitelAllLevel>()},
    {"SelectView", window<SelectView>()},
    {"Tone", window<Tone>()},
    {"NetWorkDialog", window<NetWorkDialog>()},
    {"MAbout", window<MAbout>()},
    {"InputView", detailPage<InputView>(5)},
    {"StereoView", detailPage<StereoView>(MixerChannel::FirstStereo)},
    {"DigitalView", detailPage<DigitalView>(MixerChannel::Digital)},
    {"Return", detailPage<Return>(MixerChannel::FxReturn)},
    {"EFF_View", detailPage<EFF_View>(MixerChannel::FirstFx)},
    {"MainOutputView", detailPage<MainOutputView>(MixerChannel::Main)},
    {"OutputView", detailPage<OutputView>(MixerChannel::FirstSub)},
    {"AuxOutputView", detailPage<AuxOutputView>(MixerChannel::FirstAux)},
};

// Texts longer than their control even at the smallest font: the control
// must have shrunk to it. Each entry is a fault of its form's size.
struct Unfittable
{
    const char *control;
    const char *text;
};
const Unfittable Unfittables[] = {
    // The mixer's longest effect preset name in the 100-pixel preset box.
    {"comboBox_effect_mode", "PING PONG DELAY"},
};

bool isUnfittable(const QWidget *w, const QString &text)
{
    for (const Unfittable &u : Unfittables) {
        if (w->objectName() == QLatin1String(u.control) && text == QLatin1String(u.text))
            return w->font().pointSize() == textfit::SmallestPointSize;
    }
    return false;
}

bool isTextControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w);
}

QString placeOf(const QWidget *w)
{
    QString path = w->objectName();
    for (const QWidget *p = w->parentWidget(); p && path.isEmpty(); p = p->parentWidget())
        path = QStringLiteral("(in %1)").arg(p->objectName());
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), path);
}

// "class name 'text' width > room" for each visible fixed-width control
// whose widest text overruns the room its style leaves.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!isTextControl(w) || !w->isVisible() || !textfit::hasFixedWidth(w))
            continue;
        const int room = textfit::textRoom(w);
        for (const QString &text : textfit::shownTexts(w)) {
            const int width = textfit::textWidth(w, {text});
            if (width > room && !isUnfittable(w, text))
                cut << QStringLiteral("%1 '%2' %3 > %4 at %5pt")
                           .arg(placeOf(w), text).arg(width).arg(room).arg(w->font().pointSize());
        }
    }
    return cut;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void substitutesHaveArialMetrics_data();
    void substitutesHaveArialMetrics();
    void everyTextFits_data();
    void everyTextFits();
    void fontShrinksAndGrowsBack();
    void fontNeverBelowSeven();

private:
    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    QTranslator translator;
};

void TestTextFit::initTestCase()
{
    // As main() does.
    installFontSubstitutes();
    textfit::fitEveryWindow();
}

void TestTextFit::init()
{
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    MixerModel::clear();
}

void TestTextFit::cleanup()
{
    QApplication::removeTranslator(&translator);
    sandbox.reset();
    mixer.reset();
}

void TestTextFit::substitutesHaveArialMetrics_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("application") << QApplication::font().family();
    QTest::newRow("meter captions") << QStringLiteral("Microsoft Yahei");
    QTest::newRow("headings") << QStringLiteral("方正兰亭黑简体");
}

void TestTextFit::substitutesHaveArialMetrics()
{
    QFETCH(QString, family);
    const QFont font(family, 10);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // A Chinese text comes from the CJK face, not from boxes.
    QVERIFY(QFontMetrics(font).inFont(QChar(0x63a8)));
}

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("language");
    for (int i = 0; i < int(std::size(Windows)); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1 ch").arg(QLatin1String(Windows[i].name))))
            << i << int(LanguageChinese);
        QTest::newRow(qPrintable(QStringLiteral("%1 en").arg(QLatin1String(Windows[i].name))))
            << i << int(LanguageEnglish);
    }
}

void TestTextFit::everyTextFits()
{
    QFETCH(int, window);
    QFETCH(int, language);
    // As at start-up: built first, then the catalogue reaches every window.
    std::unique_ptr<QWidget> root = Windows[window].build();
    QVERIFY(loadLanguageCatalogue(translator, language));
    QApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    QCoreApplication::processEvents();
    const QStringList cut = cutTexts(root.get());
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("texts cut:\n") + cut.join(QLatin1Char('\n'))));
}

void TestTextFit::fontShrinksAndGrowsBack()
{
    QLabel label;
    QFont font = label.font();
    font.setPointSize(11);
    label.setFont(font);
    label.setFixedSize(80, 20);
    label.setText(QStringLiteral("ReleaseTime："));
    textfit::fitFont(&label);
    QVERIFY(label.font().pointSize() < 11);
    QVERIFY(label.font().pointSize() >= textfit::SmallestPointSize);
    QVERIFY(textfit::textWidth(&label, {label.text()}) <= textfit::textRoom(&label));
    // Just enough: one point more would not fit.
    QFont larger = label.font();
    larger.setPointSize(label.font().pointSize() + 1);
    QVERIFY(QFontMetrics(larger).horizontalAdvance(label.text()) > textfit::textRoom(&label));

    label.setText(QStringLiteral("Gain"));
    textfit::fitFont(&label);
    QCOMPARE(label.font().pointSize(), 11);

    // A font set by other code since is the new starting size.
    font.setPointSize(9);
    label.setFont(font);
    textfit::fitFont(&label);
    QCOMPARE(label.font().pointSize(), 9);
}

void TestTextFit::fontNeverBelowSeven()
{
    QComboBox box;
    box.setFixedSize(40, 20);
    box.addItems({QStringLiteral("Bworth-12dB"), QStringLiteral("Off")});
    textfit::fitFont(&box);
    QCOMPARE(box.font().pointSize(), textfit::SmallestPointSize);

    QLabel picture;
    picture.setFixedWidth(10);
    textfit::fitFont(&picture);
    QCOMPARE(picture.font().pointSize(), QFont().pointSize());
}

K47M_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
