// Widget tree of the main page form against the list of its objects (class,
// name, nesting, place), then sizes, ranges, sheets, texts and slots.
#include "pages/main/MainView.h"
#include "pages/main/Ui_MainView.h"
#include "support/FormChecks.h"
#include "support/FormTree.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace {

using formtree::Node;

using formchecks::Placed;

// Both macros read a variable called ui, so they work only inside expectedTree(). The last
// argument is the place: the holding layout's name and the item index, in a grid also row, column
// and span. "gridLayout_91 1 1,0 1x1" is item 1, in row 1 and column 0, one cell large. An empty
// place marks a node that no layout holds.
#define W(depth, Class, name, place) Placed{FORM_WIDGET(ui, depth, Class, name), place}
#define S(depth, member, dir, w, h, place) Placed{FORM_SPACER(ui, depth, member, dir, w, h), place}

// Every node of the form in walk order: the graph on top, then the input
// strip, the page area, the output strip and the main bus bars.
QVector<Placed> expectedTree(const Ui_MainView &ui)
{
    // Depth rises by one from a widget to its layout and from a layout to its items, so the order
    // of the rows matters: widget_EQ_Frame at 1 has horizontalLayout at 2, which holds
    // widget_EQ_View at 3. A node added to the form needs its row here and new totals in the tests
    // below.
    return {
        W(0, QVBoxLayout, verticalLayout_3, ""),
        W(1, QWidget, widget_EQ_Frame, "verticalLayout_3 0"),
        W(2, QHBoxLayout, horizontalLayout, ""),
        W(3, Chartview, widget_EQ_View, "horizontalLayout 0"),
        W(4, QHBoxLayout, horizontalLayout_5, ""),
        S(5, horizontalSpacer, "h", 840, 20, "horizontalLayout_5 0"),
        W(5, QVBoxLayout, verticalLayout_6, "horizontalLayout_5 1"),
        S(6, verticalSpacer, "v", 20, 40, "verticalLayout_6 0"),
        W(6, QToolButton, toolButton_Reset, "verticalLayout_6 1"),
        W(1, QHBoxLayout, horizontalLayout_2, "verticalLayout_3 1"),

        W(2, QFrame, frame, "horizontalLayout_2 0"),
        W(3, QVBoxLayout, verticalLayout_4, ""),
        W(4, MComboBox, comboBox_INCH, "verticalLayout_4 0"),
        W(4, QHBoxLayout, horizontalLayout_3, "verticalLayout_4 1"),
        S(5, horizontalSpacer_2, "?", 9, 17, "horizontalLayout_3 0"),
        W(5, QVBoxLayout, verticalLayout, "horizontalLayout_3 1"),
        W(6, QToolButton, toolButton_Input_enter, "verticalLayout 0"),
        W(6, QToolButton, toolButton_Mute_Input, "verticalLayout 1"),
        W(6, QToolButton, toolButton_PFL_Input, "verticalLayout 2"),
        W(6, QLabel, label_Input_Vol, "verticalLayout 3"),
        W(6, QGridLayout, gridLayout_74, "verticalLayout 4"),
        W(7, MSlider, horizontalSlider_Input, "gridLayout_74 0 0,0 1x1"),
        W(7, QWidget, gridWidget_54, "gridLayout_74 1 0,1 1x1"),
        W(8, QGridLayout, gridLayout_91, ""),
        W(9, QWidget, widget_157, "gridLayout_91 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_in_L, "gridLayout_91 1 1,0 1x1"),
        W(9, QWidget, widget_159, "gridLayout_91 2 2,0 1x1"),
        W(7, QWidget, gridWidget_55, "gridLayout_74 2 0,2 1x1"),
        W(8, QGridLayout, gridLayout_92, ""),
        W(9, QWidget, widget_160, "gridLayout_92 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_in_R, "gridLayout_92 1 1,0 1x1"),
        W(9, QWidget, widget_162, "gridLayout_92 2 2,0 1x1"),
        S(5, horizontalSpacer_3, "?", 9, 17, "horizontalLayout_3 2"),

        W(2, QWidget, widget_control, "horizontalLayout_2 1"),

        W(2, QFrame, frame_3, "horizontalLayout_2 2"),
        W(3, QVBoxLayout, verticalLayout_5, ""),
        W(4, MComboBox, comboBox_OUTCH, "verticalLayout_5 0"),
        W(4, QHBoxLayout, horizontalLayout_4, "verticalLayout_5 1"),
        S(5, horizontalSpacer_4, "?", 9, 20, "horizontalLayout_4 0"),
        W(5, QVBoxLayout, verticalLayout_2, "horizontalLayout_4 1"),
        W(6, QToolButton, toolButton_Output_enter, "verticalLayout_2 0"),
        W(6, QToolButton, toolButton_Mute_Output, "verticalLayout_2 1"),
        W(6, QToolButton, toolButton_PFL_Output, "verticalLayout_2 2"),
        W(6, QLabel, label_Output_Vol, "verticalLayout_2 3"),
        W(6, QGridLayout, gridLayout_75, "verticalLayout_2 4"),
        W(7, MSlider, horizontalSlider_Output, "gridLayout_75 0 0,0 1x1"),
        W(7, QWidget, gridWidget_56, "gridLayout_75 1 0,1 1x1"),
        W(8, QGridLayout, gridLayout_93, ""),
        W(9, QWidget, widget_163, "gridLayout_93 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_out_L, "gridLayout_93 1 1,0 1x1"),
        W(9, QWidget, widget_165, "gridLayout_93 2 2,0 1x1"),
        W(7, QWidget, gridWidget_57, "gridLayout_75 2 0,2 1x1"),
        W(8, QGridLayout, gridLayout_94, ""),
        W(9, QWidget, widget_166, "gridLayout_94 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_out_R, "gridLayout_94 1 1,0 1x1"),
        W(9, QWidget, widget_168, "gridLayout_94 2 2,0 1x1"),
        S(5, horizontalSpacer_5, "?", 9, 20, "horizontalLayout_4 2"),

        W(2, QFrame, frame_LR, "horizontalLayout_2 3"),
        W(3, QHBoxLayout, horizontalLayout_17, ""),
        W(4, QFrame, progressBar_L, "horizontalLayout_17 0"),
        W(5, QVBoxLayout, verticalLayout_7, ""),
        W(6, QProgressBar, progressBar_L3, "verticalLayout_7 0"),
        W(6, QProgressBar, progressBar_L2, "verticalLayout_7 1"),
        W(6, QProgressBar, progressBar_L1, "verticalLayout_7 2"),
        W(4, QFrame, progressBar_R, "horizontalLayout_17 1"),
        W(5, QVBoxLayout, verticalLayout_8, ""),
        W(6, QProgressBar, progressBar_R3, "verticalLayout_8 0"),
        W(6, QProgressBar, progressBar_R2, "verticalLayout_8 1"),
        W(6, QProgressBar, progressBar_R1, "verticalLayout_8 2"),
    };
}

#undef W
#undef S

// The names of the golden list: every named object of the form.
QStringList formNames(const Ui_MainView &ui)
{
    // A QSpacerItem is no QObject, so findChildren() can't return it. Leaving out the 6 spacers
    // turns the 69 nodes into 63 names.
    QStringList names;
    for (const Placed &p : expectedTree(ui)) {
        if (p.node.cls != QLatin1String("QSpacerItem"))
            names << p.node.name;
    }
    return names;
}

} // namespace

// Qt Test runs init() before each test function and data row and cleanup() after it, so a resize
// in one test can't reach the next.
class TestMainViewForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void treeMatchesForm();
    void countsByClass_data();
    void countsByClass();
    void everyNameOnce();
    void meterColumns();
    void stripSizesAndRanges();
    void levelBars_data();
    void levelBars();
    void graphAndResetButton();
    void formTexts();
    void pageKeepsItsOwnName();
    void slotsNameFormObjects();
    void fixedStripsAndResetCornerWhenShown();

private:
    // Owns the widgets that setupUi() makes; form and tree hold pointers to them that are valid
    // only while the page lives.
    QWidget *page = nullptr;
    Ui_MainView *form = nullptr;
    QVector<Node> tree;
    QStringList parentFaults;
};

void TestMainViewForm::init()
{
    // The page gets no name of its own here; everyNameOnce() relies on that when it expects
    // setupUi() to call it MainView.
    page = new QWidget;
    form = new Ui_MainView;
    form->setupUi(page);
    tree = formtree::walk(page, &parentFaults);
}

void TestMainViewForm::cleanup()
{
    delete form;
    delete page;
    form = nullptr;
    page = nullptr;
    // The nodes point at objects that went with the page, so they must not stay behind.
    tree.clear();
    parentFaults.clear();
}

void TestMainViewForm::treeMatchesForm()
{
    // 69 is the number of rows in expectedTree(): 63 named objects and 6 spacers.
    FORM_CHECK(formchecks::comparePlacedTree(tree, expectedTree(*form), 69, parentFaults));

    // A nested layout is also a child of the layout that holds it.
    QStringList strayLayouts;
    for (const Node &node : tree) {
        // Only layouts held by another layout count here. One set on a widget, as horizontalLayout
        // on widget_EQ_Frame, has that widget as parent and would fail the comparison. The class
        // test also makes the cast below valid.
        if (node.index < 0 || !node.cls.endsWith(QLatin1String("Layout")))
            continue;
        const auto *layout = static_cast<const QLayout *>(node.item);
        // For example, verticalLayout_6 sits in horizontalLayout_5, so its parent must carry that
        // name.
        if (!layout->parent() || layout->parent()->objectName() != node.layout)
            strayLayouts << node.name;
    }
    QCOMPARE(strayLayouts, QStringList());
}

void TestMainViewForm::countsByClass_data()
{
    // The counts add up to the 69 nodes of treeMatchesForm(). They go by exact class: the 14
    // QWidget are plain ones, and derived widgets have rows of their own.
    formchecks::countRows({
        {"QVBoxLayout", 8}, {"QHBoxLayout", 6},  {"QGridLayout", 6},  {"QSpacerItem", 6},
        {"QWidget", 14},    {"QFrame", 5},       {"QToolButton", 7},  {"QProgressBar", 6},
        {"QLabel", 2},      {"Vumeter2", 4},     {"MSlider", 2},      {"MComboBox", 2},
        {"Chartview", 1},
    });
}

void TestMainViewForm::countsByClass()
{
    formchecks::checkCount(tree);
}

// The check runs both ways: each listed name is found once under the page, and each named object
// under the page is listed. The page itself is not among the 63, as findChildren() returns
// descendants only.
void TestMainViewForm::everyNameOnce()
{
    QCOMPARE(page->objectName(), QStringLiteral("MainView"));
    QStringList names = formNames(*form);
    QCOMPARE(names.size(), 63);
    // removeDuplicates() returns how many entries it took out, so 0 means that no name is listed
    // twice.
    QCOMPARE(names.removeDuplicates(), 0);
    QStringList notOnce;
    for (const QString &name : names) {
        if (page->findChildren<QObject *>(name).size() != 1)
            notOnce << name;
    }
    QCOMPARE(notOnce, QStringList());

    // Every other named object belongs to the widgets' own insides.
    QStringList strays;
    int named = 0;
    for (QObject *o : page->findChildren<QObject *>()) {
        const QString n = o->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        ++named;
        if (!names.contains(n))
            strays << n;
    }
    QCOMPARE(strays, QStringList());
    // In the filter below, the negative lookahead keeps a clash only if its text starts neither
    // with <unnamed nor with qt_.
    QCOMPARE(named, 63);
    // No two names differ by letter case only; the combo boxes' own unnamed
    // parts and Qt's scroll area parts are no form objects.
    QCOMPARE(formtree::nameClashes(page).filter(QRegExp(QStringLiteral("^(?!<unnamed|qt_)"))),
             QStringList());
}

// The stretches total 14, so the meter row gets 7 of 14 parts, half of the height shared out.
void TestMainViewForm::meterColumns()
{
    // A meter in row 1 between two fillers, rows stretched 4 : 7 : 3.
    for (QGridLayout *grid : {form->gridLayout_91, form->gridLayout_92, form->gridLayout_93, form->gridLayout_94}) {
        QCOMPARE(grid->rowStretch(0), 4);
        QCOMPARE(grid->rowStretch(1), 7);
        QCOMPARE(grid->rowStretch(2), 3);
    }
    // The heights 100 and 296 are also the limits of the faders in stripSizesAndRanges(), so a
    // meter column can grow with the fader beside it.
    QCOMPARE(form->gridWidget_54->minimumSize(), QSize(0, 100));
    QCOMPARE(form->gridWidget_54->maximumSize(), QSize(7, 296));
}

void TestMainViewForm::stripSizesAndRanges()
{
    // Equal minimum and maximum pin the strips to one size, and likewise the pickers and buttons
    // below.
    for (QFrame *strip : {form->frame, form->frame_3}) {
        QCOMPARE(strip->minimumSize(), QSize(90, 380));
        QCOMPARE(strip->maximumSize(), QSize(90, 380));
        QCOMPARE(strip->frameShape(), QFrame::StyledPanel);
    }
    // The strips use different selectors. QFrame#frame goes by object name, so a renamed frame
    // would lose that style, while QFrame{ also matches the frames and labels inside frame_3.
    QVERIFY(form->frame->styleSheet().contains("QFrame#frame"));
    QVERIFY(form->frame_3->styleSheet().startsWith("QFrame{"));
    for (MComboBox *picker : {form->comboBox_INCH, form->comboBox_OUTCH}) {
        QCOMPARE(picker->minimumSize(), QSize(80, 30));
        QCOMPARE(picker->maximumSize(), QSize(80, 30));
        QCOMPARE(picker->font().pointSize(), 10);
        QCOMPARE(picker->focusPolicy(), Qt::StrongFocus);
    }
    for (MSlider *fader : {form->horizontalSlider_Input, form->horizontalSlider_Output}) {
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 250);
        QCOMPARE(fader->value(), 50);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(fader->minimumSize(), QSize(60, 100));
        QCOMPARE(fader->maximumSize(), QSize(60, 296));
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        QVERIFY(fader->styleSheet().contains("Fader_hover .png"));
    }
    for (QToolButton *b : {form->toolButton_Input_enter, form->toolButton_Mute_Output, form->toolButton_PFL_Input}) {
        QCOMPARE(b->minimumSize(), QSize(60, 25));
        QCOMPARE(b->maximumSize(), QSize(60, 25));
        QVERIFY(!b->isCheckable());
    }
    QCOMPARE(form->label_Output_Vol->size(), QSize(60, 20));
    QCOMPARE(form->label_Output_Vol->alignment(), Qt::AlignCenter);
    QCOMPARE(form->widget_control->minimumSize(), QSize(690, 380));
    // 16777215 is Qt's QWIDGETSIZE_MAX, meaning no upper limit: the page area can take spare width
    // while its height stays at 380.
    QCOMPARE(form->widget_control->maximumSize(), QSize(16777215, 380));
    QVERIFY(form->widget_control->styleSheet().contains("QComboBox::drop-down"));
    QCOMPARE(form->frame_LR->size(), QSize(50, 380));
    QCOMPARE(form->progressBar_L->size(), QSize(17, 372));
}

// Six rows, three bars for each side. The ranges meet at 90 and 120, so one scale from 0 to 127
// runs from bar 1 at the bottom to bar 3 at the top: a level of 100 lies in bar 2, a third of the
// way up. The heights 220, 110 and 40 add up to 370, within the 372 of the frame around them.
void TestMainViewForm::levelBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("chunkColour");
    for (const char *side : {"L", "R"}) {
        const QString base = QStringLiteral("progressBar_") + QLatin1String(side);
        QTest::newRow(qPrintable(base + "3")) << base + "3" << 40 << 120 << 127 << "rgb(220, 0, 0)";
        QTest::newRow(qPrintable(base + "2")) << base + "2" << 110 << 90 << 120 << "rgb(220, 220, 0)";
        QTest::newRow(qPrintable(base + "1")) << base + "1" << 220 << 0 << 90 << "rgb(0, 220, 0)";
    }
}

void TestMainViewForm::levelBars()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, chunkColour);
    // The type matters in this lookup: progressBar_L and progressBar_R, without a digit, are
    // QFrames.
    auto *bar = page->findChild<QProgressBar *>(name);
    QVERIFY(bar);
    QCOMPARE(bar->size(), QSize(15, height));
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    // A bar at its minimum draws no chunk, so the form comes up with empty meters.
    QCOMPARE(bar->value(), minimum);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->textDirection(), QProgressBar::BottomToTop);
    QCOMPARE(bar->format(), QString());
    QVERIFY(bar->styleSheet().contains(chunkColour));
}

void TestMainViewForm::graphAndResetButton()
{
    QCOMPARE(form->widget_EQ_View->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    QCOMPARE(form->widget_EQ_View->sizeIncrement(), QSize(0, 300));
    QCOMPARE(form->widget_EQ_Frame->minimumSize(), QSize(0, 200));
    // A layout hands its widgets to the widget it is set on, also through nested layouts, so the
    // button is a child of the graph. The cast gives QCOMPARE two operands of one type.
    QCOMPARE(form->toolButton_Reset->parentWidget(), static_cast<QWidget *>(form->widget_EQ_View));
    QCOMPARE(form->toolButton_Reset->size(), QSize(50, 25));
    QCOMPARE(form->toolButton_Reset->font().pointSize(), 11);
    QVERIFY(form->toolButton_Reset->font().bold());
    int left, top, right, bottom;
    // These margins hold the button away from the right and bottom edges;
    // fixedStripsAndResetCornerWhenShown() measures the same 20 and 25 on the shown page.
    form->horizontalLayout_5->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(right, 20);
    QCOMPARE(bottom, 25);
}

void TestMainViewForm::formTexts()
{
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(form->toolButton_Reset->text(), QStringLiteral("重置"));
    QCOMPARE(form->toolButton_Output_enter->text(), QStringLiteral("进入"));
    QCOMPARE(form->toolButton_Mute_Input->text(), QStringLiteral("静音"));
    QCOMPARE(form->toolButton_PFL_Output->text(), QStringLiteral("监听"));
    QCOMPARE(form->label_Input_Vol->text(), QString());
    // Placeholder lists until the page fills its own.
    QCOMPARE(form->comboBox_INCH->count(), 18);
    QCOMPARE(form->comboBox_INCH->itemText(15), QStringLiteral("数字"));
    QCOMPARE(form->comboBox_OUTCH->count(), 7);
    QCOMPARE(form->comboBox_OUTCH->itemText(6), QStringLiteral("辅助7/8"));
}

// A name given by the host must survive setupUi(), while the unnamed page of init() is called
// MainView.
void TestMainViewForm::pageKeepsItsOwnName()
{
    QWidget other;
    other.setObjectName(QStringLiteral("hostPage"));
    Ui_MainView f;
    f.setupUi(&other);
    QCOMPARE(other.objectName(), QStringLiteral("hostPage"));
    QVERIFY(other.findChild<QWidget *>(QStringLiteral("widget_control")));
}

void TestMainViewForm::slotsNameFormObjects()
{
    // Every on_<object>_<signal> slot of the page names an object of the form.
    const QStringList names = formNames(*form);
    const QMetaObject &mo = MainView::staticMetaObject;
    int slotCount = 0;
    // Starting at methodOffset() leaves out the methods that MainView inherits.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QString slot = QString::fromLatin1(mo.method(i).name());
        if (!slot.startsWith(QLatin1String("on_")))
            continue;
        ++slotCount;
        const QString rest = slot.mid(3);
        // Object names hold underscores themselves, so the cut is at the last one:
        // on_toolButton_Reset_clicked would give toolButton_Reset, where a cut at the first
        // underscore would leave toolButton.
        const int cut = rest.lastIndexOf(QLatin1Char('_'));
        // Connecting by name only prints a warning when no object fits, so a renamed widget would
        // lose its slot without any build error.
        QVERIFY2(names.contains(rest.left(cut)), qPrintable(slot));
    }
    // The fixed count keeps the loop from passing without having seen a slot; a new slot of this
    // kind has to be counted here.
    QCOMPARE(slotCount, 11);
}

void TestMainViewForm::fixedStripsAndResetCornerWhenShown()
{
    page->resize(958, 656);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(form->frame->height(), 380);
    QCOMPARE(form->frame_LR->height(), 380);
    QCOMPARE(form->widget_control->height(), 380);
    // At a height of 656 the graph frame gets 656 - 12 - 380 = 264, above its minimum of 200.
    QVERIFY(form->widget_EQ_Frame->height() >= 200);
    // The graph takes the height the strips leave.
    QCOMPARE(form->widget_EQ_Frame->height(), 656 - 5 - 5 - 2 - 380);

    page->resize(1200, 820);
    // 820 - 12 - 380 = 428. A shown window may get its new size later, so the value is polled.
    QTRY_COMPARE(form->widget_EQ_Frame->height(), 820 - 5 - 5 - 2 - 380);
    Chartview *graph = form->widget_EQ_View;
    const QRect reset = form->toolButton_Reset->geometry();
    // QRect::right() is left + width - 1, hence the 1 on the graph's side. With a graph 1000 wide
    // and the button at x 930, right() is 979 and 999 - 979 = 20.
    QCOMPARE(graph->width() - 1 - reset.right(), 20);
    QCOMPARE(graph->height() - 1 - reset.bottom(), 25);
}

K47M_TEST_MAIN(TestMainViewForm)
#include "tst_mainview_form.moc"
