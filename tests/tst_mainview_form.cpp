// Widget tree of the main page form: names, classes, nesting, sizes, ranges.
#include "pages/MainView.h"
#include "pages/Ui_MainView.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QProgressBar>
#include <QSet>
#include <QToolButton>
#include <QtTest>

namespace {

// Every named object of the form with its class.
const char *const kNames[][2] = {
    {"verticalLayout_3", "QVBoxLayout"},
    {"widget_EQ_Frame", "QWidget"},
    {"horizontalLayout", "QHBoxLayout"},
    {"widget_EQ_View", "Chartview"},
    {"horizontalLayout_5", "QHBoxLayout"},
    {"verticalLayout_6", "QVBoxLayout"},
    {"toolButton_Reset", "QToolButton"},
    {"horizontalLayout_2", "QHBoxLayout"},
    {"frame", "QFrame"},
    {"verticalLayout_4", "QVBoxLayout"},
    {"comboBox_INCH", "MComboBox"},
    {"horizontalLayout_3", "QHBoxLayout"},
    {"verticalLayout", "QVBoxLayout"},
    {"toolButton_Input_enter", "QToolButton"},
    {"toolButton_Mute_Input", "QToolButton"},
    {"toolButton_PFL_Input", "QToolButton"},
    {"label_Input_Vol", "QLabel"},
    {"gridLayout_74", "QGridLayout"},
    {"horizontalSlider_Input", "MSlider"},
    {"gridWidget_54", "QWidget"},
    {"gridLayout_91", "QGridLayout"},
    {"widget_157", "QWidget"},
    {"vumeter_in_L", "Vumeter2"},
    {"widget_159", "QWidget"},
    {"gridWidget_55", "QWidget"},
    {"gridLayout_92", "QGridLayout"},
    {"widget_160", "QWidget"},
    {"vumeter_in_R", "Vumeter2"},
    {"widget_162", "QWidget"},
    {"widget_control", "QWidget"},
    {"frame_3", "QFrame"},
    {"verticalLayout_5", "QVBoxLayout"},
    {"comboBox_OUTCH", "MComboBox"},
    {"horizontalLayout_4", "QHBoxLayout"},
    {"verticalLayout_2", "QVBoxLayout"},
    {"toolButton_Output_enter", "QToolButton"},
    {"toolButton_Mute_Output", "QToolButton"},
    {"toolButton_PFL_Output", "QToolButton"},
    {"label_Output_Vol", "QLabel"},
    {"gridLayout_75", "QGridLayout"},
    {"horizontalSlider_Output", "MSlider"},
    {"gridWidget_56", "QWidget"},
    {"gridLayout_93", "QGridLayout"},
    {"widget_163", "QWidget"},
    {"vumeter_out_L", "Vumeter2"},
    {"widget_165", "QWidget"},
    {"gridWidget_57", "QWidget"},
    {"gridLayout_94", "QGridLayout"},
    {"widget_166", "QWidget"},
    {"vumeter_out_R", "Vumeter2"},
    {"widget_168", "QWidget"},
    {"frame_LR", "QFrame"},
    {"horizontalLayout_17", "QHBoxLayout"},
    {"progressBar_L", "QFrame"},
    {"verticalLayout_7", "QVBoxLayout"},
    {"progressBar_L3", "QProgressBar"},
    {"progressBar_L2", "QProgressBar"},
    {"progressBar_L1", "QProgressBar"},
    {"progressBar_R", "QFrame"},
    {"verticalLayout_8", "QVBoxLayout"},
    {"progressBar_R3", "QProgressBar"},
    {"progressBar_R2", "QProgressBar"},
    {"progressBar_R1", "QProgressBar"},
};
constexpr int NameCount = int(sizeof(kNames) / sizeof(kNames[0]));

QSet<QString> formNames()
{
    QSet<QString> names;
    for (const auto &row : kNames)
        names.insert(QString::fromLatin1(row[0]));
    return names;
}

} // namespace

class TestMainViewForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyNameOnceWithItsClass_data();
    void everyNameOnceWithItsClass();
    void noOtherNamedObjects();
    void layoutOfEachWidget_data();
    void layoutOfEachWidget();
    void meterColumnsAndParents();
    void stripSizesAndRanges();
    void levelBars_data();
    void levelBars();
    void graphAndResetButton();
    void formTexts();
    void pageKeepsItsOwnName();
    void slotsNameFormObjects();
    void fixedStripsAndResetCornerWhenShown();

private:
    QWidget *page = nullptr;
    Ui_MainView *form = nullptr;
};

void TestMainViewForm::init()
{
    page = new QWidget;
    form = new Ui_MainView;
    form->setupUi(page);
}

void TestMainViewForm::cleanup()
{
    delete form;
    delete page;
    form = nullptr;
    page = nullptr;
}

void TestMainViewForm::everyNameOnceWithItsClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (const auto &row : kNames)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestMainViewForm::everyNameOnceWithItsClass()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    const QList<QObject *> found = page->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void TestMainViewForm::noOtherNamedObjects()
{
    QCOMPARE(page->objectName(), QStringLiteral("MainView"));
    QCOMPARE(NameCount, 63);
    const QSet<QString> expected = formNames();
    QStringList strays;
    int named = 0;
    for (QObject *o : page->findChildren<QObject *>()) {
        const QString n = o->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        ++named;
        if (!expected.contains(n))
            strays << n;
    }
    QCOMPARE(strays, QStringList());
    QCOMPARE(named, 63);

    // Classes counted as the name table of the form gives them.
    QMap<QString, int> byClass;
    for (const auto &row : kNames)
        byClass[QString::fromLatin1(row[1])]++;
    QCOMPARE(byClass.value("QWidget"), 14);
    QCOMPARE(byClass.value("QFrame"), 5);
    QCOMPARE(byClass.value("QToolButton"), 7);
    QCOMPARE(byClass.value("QProgressBar"), 6);
    QCOMPARE(byClass.value("Vumeter2"), 4);
    QCOMPARE(byClass.value("QVBoxLayout"), 8);
    QCOMPARE(byClass.value("QHBoxLayout"), 6);
    QCOMPARE(byClass.value("QGridLayout"), 6);
}

void TestMainViewForm::layoutOfEachWidget_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("layout");
    const char *const rows[][2] = {
        {"MainView", "verticalLayout_3"},
        {"widget_EQ_Frame", "horizontalLayout"},
        {"widget_EQ_View", "horizontalLayout_5"},
        {"frame", "verticalLayout_4"},
        {"gridWidget_54", "gridLayout_91"},
        {"gridWidget_55", "gridLayout_92"},
        {"frame_3", "verticalLayout_5"},
        {"gridWidget_56", "gridLayout_93"},
        {"gridWidget_57", "gridLayout_94"},
        {"frame_LR", "horizontalLayout_17"},
        {"progressBar_L", "verticalLayout_7"},
        {"progressBar_R", "verticalLayout_8"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestMainViewForm::layoutOfEachWidget()
{
    QFETCH(QString, widget);
    QFETCH(QString, layout);
    QWidget *w = widget == QLatin1String("MainView") ? page : page->findChild<QWidget *>(widget);
    QVERIFY(w);
    QVERIFY(w->layout());
    QCOMPARE(w->layout()->objectName(), layout);
}

void TestMainViewForm::meterColumnsAndParents()
{
    // Nested layouts hang under the layout that holds them.
    QCOMPARE(form->horizontalLayout_2->parent(), form->verticalLayout_3);
    QCOMPARE(form->horizontalLayout_3->parent(), form->verticalLayout_4);
    QCOMPARE(form->verticalLayout->parent(), form->horizontalLayout_3);
    QCOMPARE(form->gridLayout_74->parent(), form->verticalLayout);
    QCOMPARE(form->gridLayout_75->parent(), form->verticalLayout_2);
    QCOMPARE(form->verticalLayout_6->parent(), form->horizontalLayout_5);

    QCOMPARE(form->horizontalSlider_Input->parentWidget(), form->frame);
    QCOMPARE(form->vumeter_out_R->parentWidget(), form->gridWidget_57);
    QCOMPARE(form->progressBar_L3->parentWidget(), form->progressBar_L);
    QCOMPARE(form->progressBar_R1->parentWidget(), form->progressBar_R);

    // Fader in column 0, the two meter columns beside it.
    int row, column, rowSpan, columnSpan;
    form->gridLayout_74->getItemPosition(form->gridLayout_74->indexOf(form->gridWidget_55), &row, &column,
                                         &rowSpan, &columnSpan);
    QCOMPARE(column, 2);
    form->gridLayout_75->getItemPosition(form->gridLayout_75->indexOf(form->horizontalSlider_Output), &row,
                                         &column, &rowSpan, &columnSpan);
    QCOMPARE(column, 0);

    // A meter in row 1 between two fillers, rows stretched 4 : 7 : 3.
    QGridLayout *grid = form->gridLayout_93;
    grid->getItemPosition(grid->indexOf(form->vumeter_out_L), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 1);
    grid->getItemPosition(grid->indexOf(form->widget_165), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 2);
    QCOMPARE(grid->rowStretch(0), 4);
    QCOMPARE(grid->rowStretch(1), 7);
    QCOMPARE(grid->rowStretch(2), 3);
    QCOMPARE(form->gridWidget_54->minimumSize(), QSize(0, 100));
    QCOMPARE(form->gridWidget_54->maximumSize(), QSize(7, 296));
}

void TestMainViewForm::stripSizesAndRanges()
{
    for (QFrame *strip : {form->frame, form->frame_3}) {
        QCOMPARE(strip->minimumSize(), QSize(90, 380));
        QCOMPARE(strip->maximumSize(), QSize(90, 380));
        QCOMPARE(strip->frameShape(), QFrame::StyledPanel);
    }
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
    QCOMPARE(form->widget_control->maximumSize(), QSize(16777215, 380));
    QVERIFY(form->widget_control->styleSheet().contains("QComboBox::drop-down"));
    QCOMPARE(form->frame_LR->size(), QSize(50, 380));
    QCOMPARE(form->progressBar_L->size(), QSize(17, 372));
}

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
    auto *bar = page->findChild<QProgressBar *>(name);
    QVERIFY(bar);
    QCOMPARE(bar->size(), QSize(15, height));
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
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
    QCOMPARE(form->toolButton_Reset->parentWidget(), static_cast<QWidget *>(form->widget_EQ_View));
    QCOMPARE(form->toolButton_Reset->size(), QSize(50, 25));
    QCOMPARE(form->toolButton_Reset->font().pointSize(), 11);
    QVERIFY(form->toolButton_Reset->font().bold());
    int left, top, right, bottom;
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
    const QSet<QString> names = formNames();
    const QMetaObject &mo = MainView::staticMetaObject;
    int slotCount = 0;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QString slot = QString::fromLatin1(mo.method(i).name());
        if (!slot.startsWith(QLatin1String("on_")))
            continue;
        ++slotCount;
        const QString rest = slot.mid(3);
        const int cut = rest.lastIndexOf(QLatin1Char('_'));
        QVERIFY2(names.contains(rest.left(cut)), qPrintable(slot));
    }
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
    QVERIFY(form->widget_EQ_Frame->height() >= 200);
    // The graph takes the height the strips leave.
    QCOMPARE(form->widget_EQ_Frame->height(), 656 - 5 - 5 - 2 - 380);

    page->resize(1200, 820);
    QTRY_COMPARE(form->widget_EQ_Frame->height(), 820 - 5 - 5 - 2 - 380);
    Chartview *graph = form->widget_EQ_View;
    const QRect reset = form->toolButton_Reset->geometry();
    QCOMPARE(graph->width() - 1 - reset.right(), 20);
    QCOMPARE(graph->height() - 1 - reset.bottom(), 25);
}

QTEST_MAIN(TestMainViewForm)
#include "tst_mainview_form.moc"
