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
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/SmallBox.h"
#include "widgets/helpers/TextFit.h"
#include "support/FakeMixer.h"
#include "support/ModalDialog.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/TitelAllLevel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using Build = std::function<std::unique_ptr<QWidget>()>;

// Hands back a factory instead of a widget. The table of windows below is filled during static
// initialisation, before a QApplication exists, and Qt allows no QWidget that early. The
// constructor of Window therefore runs when a test calls build().
template <class Window>
Build window()
{
    return [] { return std::unique_ptr<QWidget>(new Window); };
}

// A detail page beside the shared graph it draws into, with a channel loaded.
template <class Page>
Build detailPage(int channel)
{
    // The channel is captured by value because the lambda outlives this call: it is stored in the
    // table and run later, once per data row.
    return [channel] {
        auto host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        auto *graph = new Chartview(host.get());
        // The minimum size keeps the layout from squeezing the graph when the page below it asks
        // for more height.
        graph->setMinimumSize(670, 210);
        layout->addWidget(graph);
        // The host is the parent of both graph and page, so the one pointer returned at the end
        // owns the whole tree, and the page cannot outlive the graph it was given.
        auto *page = new Page(graph, host.get());
        layout->addWidget(page);
        // The selection in the model and the channel of the page are set to the same number, the
        // model first, so the page meets a model that already agrees with it while it loads.
        MixerModel::selectedChannel = channel;
        page->setChannel(channel);
        return std::unique_ptr<QWidget>(std::move(host));
    };
}

// One row of the table. The name serves twice: as the start of a data row's tag and as the key
// that windowIndex() looks up, so it has to stay unique.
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
    // FX4 has a program list of its own.
    {"EFF_View FX4", detailPage<EFF_View>(MixerChannel::LastFx)},
    {"MainOutputView", detailPage<MainOutputView>(MixerChannel::Main)},
    {"OutputView", detailPage<OutputView>(MixerChannel::FirstSub)},
    {"AuxOutputView", detailPage<AuxOutputView>(MixerChannel::FirstAux)},
};

// Texts longer than their control even at the smallest font: the control
// must have shrunk to it. Each entry is a fault of its form's size.
struct Unfittable
{
    // Object name of the control and the exact text that overflows. Both are compared whole and
    // case-sensitively.
    const char *control;
    const char *text;
};
const Unfittable Unfittables[] = {
    // The mixer's longest effect preset names in the 100-pixel preset box:
    // FX1-FX3's and FX4's.
    {"comboBox_effect_mode", "PING PONG DELAY"},
    {"comboBox_effect_mode", "KARAOKE ECHO"},
};

// Excuses an overflow on two conditions: the control and text are listed, and the font already
// stands at the smallest size. A listed text that is cut at a larger size is still reported, since
// fitting stopped too early there.
bool isUnfittable(const QWidget *w, const QString &text)
{
    for (const Unfittable &u : Unfittables) {
        if (w->objectName() == QLatin1String(u.control) && text == QLatin1String(u.text))
            return w->font().pointSize() == textfit::SmallestPointSize;
    }
    return false;
}

// Picks the control types whose text is measured. The casts accept subclasses too, so tool
// buttons, check boxes and radio buttons pass as QAbstractButton.
bool isTextControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w);
}

// Tells a failure message where a control is. A label with a name of its own gives, for example,
// "QLabel label_T_Q".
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
    // findChildren() returns descendants without the widget itself, so the root is added by hand.
    all.prepend(root);
    for (QWidget *w : all) {
        // isVisible() is true only once the window has been shown, so an unshown root would pass
        // with nothing checked. Controls on a hidden page are left out for the same reason.
        if (!isTextControl(w) || !w->isVisible() || !textfit::hasFixedWidth(w))
            continue;
        const int room = textfit::textRoom(w);
        // Texts are measured one at a time, so a combo box with two overlong items gives two
        // lines, each naming its item. A text exactly as wide as the room counts as fitting.
        for (const QString &text : textfit::shownTexts(w)) {
            const int width = textfit::textWidth(w, {text});
            if (width > room && !isUnfittable(w, text))
                cut << QStringLiteral("%1 '%2' %3 > %4 at %5pt")
                           .arg(placeOf(w), text).arg(width).arg(room).arg(w->font().pointSize());
        }
    }
    return cut;
}

// A caption is recognised by its last character, the ASCII colon or the full-width one (U+FF1A)
// used in Chinese texts. "Gain：" is a caption, "15ms" is not.
bool isCaption(const QLabel *label)
{
    const QString text = label->text();
    return text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a));
}

// "parent: caption 9pt, caption 8pt" for each parent whose visible
// fixed-width captions stand at different sizes.
QStringList unevenCaptions(QWidget *root)
{
    // Captions are grouped by direct parent. Two captions in nested frames of one window land in
    // different groups and may differ in size.
    QHash<QWidget *, QList<QLabel *>> panels;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && textfit::hasFixedWidth(label) && isCaption(label))
            panels[label->parentWidget()] << label;
    }
    QStringList uneven;
    for (auto it = panels.cbegin(); it != panels.cend(); ++it) {
        QStringList sizes;
        QSet<int> distinct;
        for (const QLabel *label : it.value()) {
            // The set decides whether the panel is uneven, while the list keeps each caption with
            // its size for the message. A panel with a single caption has one distinct size and
            // passes.
            distinct << label->font().pointSize();
            sizes << QStringLiteral("'%1' %2pt").arg(label->text()).arg(label->font().pointSize());
        }
        if (distinct.size() > 1)
            uneven << QStringLiteral("%1: %2").arg(it.key()->objectName(), sizes.join(QStringLiteral(", ")));
    }
    return uneven;
}

// "box needs N, its list shows M" for each visible combo box whose open list
// is narrower than its widest item, or whose opening changed the box.
QStringList narrowLists(QWidget *root)
{
    QStringList narrow;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        // An empty box has no item whose width could be compared, so it is skipped along with the
        // hidden ones.
        if (!box->isVisible() || box->count() == 0)
            continue;
        // Taken before the popup opens, to be compared afterwards: opening the list must not
        // resize the closed box.
        const QSize closed = box->size();
        box->showPopup();
        QAbstractItemView *view = box->view();
        // Waits up to a second for the list to appear, then lets pending layout events run, so
        // that the widths read below are the settled ones.
        const bool opened = QTest::qWaitFor([view] { return view->isVisible(); }, 1000);
        QCoreApplication::processEvents();
        const int needed = view->sizeHintForColumn(0);
        // The viewport is what remains beside the frame and a vertical scroll bar. A scroll bar
        // that takes room from the items therefore shows up as a list that is too narrow.
        const int shown = view->viewport()->width();
        // A list that did not open in time is reported with the same message as one that is too
        // narrow.
        if (!opened || shown < needed)
            narrow << QStringLiteral("%1 needs %2, its list shows %3").arg(placeOf(box)).arg(needed).arg(shown);
        if (box->size() != closed)
            narrow << QStringLiteral("%1 changed size when opened").arg(placeOf(box));
        // Closed before the next box is tried, so that one popup at a time is open.
        box->hidePopup();
    }
    return narrow;
}

// Builds the window, switches it to the language as at start-up and shows it.
std::unique_ptr<QWidget> shownIn(QTranslator &translator, int window, int language)
{
    std::unique_ptr<QWidget> root = Windows[window].build();
    if (!loadLanguageCatalogue(translator, language))
        return nullptr;
    QApplication::installTranslator(&translator);
    // Installing a translator makes QApplication queue LanguageChange events for the top-level
    // widgets. Delivering them here means the window has its new texts before it is shown and
    // measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    root->show();
    if (!QTest::qWaitForWindowExposed(root.get()))
        return nullptr;
    // Handles what showing the window has queued, so sizes and fonts are settled when the caller
    // measures them.
    QCoreApplication::processEvents();
    return root;
}

// Finds a row of the table by its whole name, so "EFF_View" does not match "EFF_View FX4". An
// unknown name gives -1, which has to be caught before indexing.
int windowIndex(const char *name)
{
    for (int i = 0; i < int(std::size(Windows)); ++i) {
        if (qstrcmp(Windows[i].name, name) == 0)
            return i;
    }
    return -1;
}

} // namespace

// Lets QTest carry such a function as a data column. The macro specialises a Qt template, so it
// stands at global scope, outside the unnamed namespace. The comma in the type lies within
// parentheses, so the macro still sees one argument.
Q_DECLARE_METATYPE(std::function<void(const QString &, const QString &)>)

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
    void captionsOfOnePanelShareASize_data();
    void captionsOfOnePanelShareASize();
    void fontShrinksAndGrowsBack();
    void fontNeverBelowSeven();
    void captionsShrinkTogether();
    void smallBoxesShowTheirTitle_data();
    void smallBoxesShowTheirTitle();

private:
    // The sandbox is built with the port of this mixer, so the mixer is created first and released
    // last.
    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    // A member rather than a local, because it is still installed in the application when a test
    // function returns and its window is destroyed.
    QTranslator translator;
};

// Runs once, before the first test, so the substitutes and the fitting are in place before a
// window is built.
void TestTextFit::initTestCase()
{
    // As main() does.
    installFontSubstitutes();
    textfit::fitEveryWindow();
}

// Runs before each data row. The mixer has to listen before its port can be handed to the sandbox.
// The model is global, so it is cleared to keep one row's channel data out of the next.
void TestTextFit::init()
{
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    MixerModel::clear();
}

// With the translator removed, the next row builds its window from the source texts again, as
// shownIn() expects. The sandbox and the mixer go in reverse order of creation.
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

// QFont keeps the family that was asked for, while QFontInfo tells which font was really found.
// Comparing the latter shows whether the substitution took effect.
void TestTextFit::substitutesHaveArialMetrics()
{
    QFETCH(QString, family);
    const QFont font(family, 10);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // A Chinese text comes from the CJK face, not from boxes.
    QVERIFY(QFontMetrics(font).inFont(QChar(0x63a8)));
}

// Makes two rows for each entry of the table, tagged for example "MainWindow ch" and "MainWindow
// en". The row holds the index, not the factory, since an int needs no metatype of its own.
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

// Three checks on one shown window. QVERIFY2 returns at the first failure, so a window with cut
// texts is not examined for uneven captions or narrow lists in that run.
void TestTextFit::everyTextFits()
{
    QFETCH(int, window);
    QFETCH(int, language);
    // As at start-up: built first, then the catalogue reaches every window.
    const std::unique_ptr<QWidget> root = shownIn(translator, window, language);
    QVERIFY(root);
    const QStringList cut = cutTexts(root.get());
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("texts cut:\n") + cut.join(QLatin1Char('\n'))));
    const QStringList uneven = unevenCaptions(root.get());
    QVERIFY2(uneven.isEmpty(), qPrintable(QStringLiteral("captions of one panel at different sizes:\n")
                                          + uneven.join(QLatin1Char('\n'))));
    const QStringList narrow = narrowLists(root.get());
    QVERIFY2(narrow.isEmpty(), qPrintable(QStringLiteral("lists too narrow:\n") + narrow.join(QLatin1Char('\n'))));
}

// Names the captions of selected panels outright, so the check does not depend on isCaption() or
// on grouping by parent. The tag holds the first caption, which keeps the two InputView panels
// apart.
void TestTextFit::captionsOfOnePanelShareASize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions");
    const QStringList gate{"label_T_ATTACK", "label_T_HOLD", "label_T_RELEASE", "label_T_LIMIT"};
    const QStringList band{"label_T_GAIN", "label_T_FREQ", "label_T_Q"};
    const struct
    {
        const char *window;
        QStringList captions;
    } panels[] = {
        {"InputView", gate},
        {"InputView", {"label_T_ATTACK_2", "label_T_RATIO", "label_T_LIMIT_2", "label_T_RELEASE_2"}},
        {"StereoView", gate},
        {"MainOutputView", band},
        {"OutputView", band},
        {"AuxOutputView", band},
    };
    for (const auto &panel : panels) {
        for (int language : {int(LanguageChinese), int(LanguageEnglish)}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(panel.window), panel.captions.first(),
                                                                 language == LanguageChinese ? "ch" : "en")))
                << QString::fromLatin1(panel.window) << language << panel.captions;
        }
    }
}

void TestTextFit::captionsOfOnePanelShareASize()
{
    QFETCH(QString, window);
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    const int index = windowIndex(qPrintable(window));
    // A misspelt window name ends the test here instead of indexing the table with -1.
    QVERIFY(index >= 0);
    const std::unique_ptr<QWidget> root = shownIn(translator, index, language);
    QVERIFY(root);
    // The first caption sets the size the others must match. findChild() finds hidden labels too,
    // so captions on a page that is not showing are covered, unlike in everyTextFits().
    const auto *first = root->findChild<QLabel *>(captions.first());
    QVERIFY(first);
    // One size, at which each of them fits.
    for (const QString &name : captions) {
        auto *label = root->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->font().pointSize(), first->font().pointSize());
        QVERIFY(textfit::textWidth(label, {label->text()}) <= textfit::textRoom(label));
    }
}

// Runs fitFont() three times on one label: a text too wide at 11 points, a short one, and a font
// set from outside. The label is never shown, so fitting must work from its fixed size alone.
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
    // If fitting chose 9 points, for instance, the text must overflow at 10. Without this check, a
    // jump straight to the smallest size would pass.
    larger.setPointSize(label.font().pointSize() + 1);
    QVERIFY(QFontMetrics(larger).horizontalAdvance(label.text()) > textfit::textRoom(&label));

    label.setText(QStringLiteral("Gain"));
    textfit::fitFont(&label);
    // Growing back to 11 requires fitFont() to remember the size it started from, and not take the
    // shrunken size as the new start.
    QCOMPARE(label.font().pointSize(), 11);

    // A font set by other code since is the new starting size.
    font.setPointSize(9);
    label.setFont(font);
    textfit::fitFont(&label);
    QCOMPARE(label.font().pointSize(), 9);
}

// Covers both ends: a box of 40 pixels whose longer item is too wide even at the smallest size, so
// shrinking stops at that floor, and a label without text.
void TestTextFit::fontNeverBelowSeven()
{
    QComboBox box;
    box.setFixedSize(40, 20);
    box.addItems({QStringLiteral("Bworth-12dB"), QStringLiteral("Off")});
    textfit::fitFont(&box);
    QCOMPARE(box.font().pointSize(), textfit::SmallestPointSize);

    // With no text there is nothing to fit, so even a width of 10 pixels leaves the default font
    // size alone.
    QLabel picture;
    picture.setFixedWidth(10);
    textfit::fitFont(&picture);
    QCOMPARE(picture.font().pointSize(), QFont().pointSize());
}

void TestTextFit::captionsShrinkTogether()
{
    QWidget panel;
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. In
    // the opposite order the parent would delete an object that lives on the stack.
    QWidget otherPanel(&panel);
    QFont font = panel.font();
    font.setPointSize(11);
    auto label = [&font](QWidget *parent, const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setFont(font);
        l->setFixedSize(80, 20);
        return l;
    };
    QLabel *release = label(&panel, "ReleaseTime：");
    QLabel *hold = label(&panel, "HoldTime：");
    QLabel *value = label(&panel, "15ms");
    QLabel *alone = label(&otherPanel, "HoldTime:");
    // A lone label with the longest caption's text gives the size the panel is expected to share,
    // so no point size that depends on the font has to be written here.
    QLabel reference(release->text());
    reference.setFont(font);
    reference.setFixedSize(80, 20);
    textfit::fitFont(&reference);
    // If the reference did not shrink, the comparisons below would hold at 11 points without
    // fitting having done anything.
    QVERIFY(reference.font().pointSize() < 11);

    textfit::fitFonts(&panel);
    QCOMPARE(release->font().pointSize(), reference.font().pointSize());
    QCOMPARE(hold->font().pointSize(), reference.font().pointSize());
    // Not a caption, or a caption of another panel: fitted on its own.
    QCOMPARE(value->font().pointSize(), 11);
    QCOMPARE(alone->font().pointSize(), 11);

    // Shorter texts: the panel grows back together.
    release->setText(QStringLiteral("Gain："));
    textfit::fitFonts(&panel);
    QCOMPARE(release->font().pointSize(), 11);
    QCOMPARE(hold->font().pointSize(), 11);
}

// Wraps the four box functions in one signature, so that a single test body can run them.
void TestTextFit::smallBoxesShowTheirTitle_data()
{
    using Open = std::function<void(const QString &, const QString &)>;
    QTest::addColumn<Open>("open");
    QTest::newRow("about") << Open([](const QString &t, const QString &x) { smallbox::about(nullptr, t, x); });
    QTest::newRow("information")
        << Open([](const QString &t, const QString &x) { smallbox::information(nullptr, t, x); });
    QTest::newRow("warning") << Open([](const QString &t, const QString &x) { smallbox::warning(nullptr, t, x); });
    QTest::newRow("question") << Open([](const QString &t, const QString &x) { smallbox::question(nullptr, t, x); });
}

void TestTextFit::smallBoxesShowTheirTitle()
{
    using Open = std::function<void(const QString &, const QString &)>;
    QFETCH(Open, open);
    const QString title = QStringLiteral("K47M-Mixer Control V1.1");
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Room for the title and for a title bar's icon and three buttons of 30 pixels.
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * 30;
    // The first callable opens the box, and the second receives the open dialog. A failed check
    // inside the second returns from that lambda, not from the test function.
    whileModalOpen([&] { open(title, QStringLiteral("已连接!")); }, [&](QDialog *box) {
        QCOMPARE(box->windowTitle(), title);
        QVERIFY2(box->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
    });
}

K47M_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
