/*
 * Checks the overview form against a golden list of 1350 entries instead of a tree spelled out in
 * code. selectViewForm() fills a FormTable: goldenTree() gives the expected tree, addGoldenRows()
 * turns entries into rows, and addShown() adds a case for the page at a narrower size. What rows
 * cannot express is registered as own checks, functions that take a Built; some of them test the
 * golden data itself and ignore the page. QCOMPARE and QVERIFY leave the function on failure, so
 * later steps in a check may rely on the earlier ones.
 */
#include "forms/FormTable.h"
#include "forms/SelectViewGolden.h"
#include "pages/overview/SelectViewFormNames.h"
#include "pages/overview/Ui_SelectView.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>

// The overview form against its golden list (SelectViewGolden): every
// object's place, parent, size, sheet and caption, then what only the
// overview has.

namespace {

using namespace forms;
using namespace selectviewgolden;
using formtree::Node;

// The walk's golden entries with their places, kept for the tree check.
QVector<formchecks::Placed> goldenTree()
{
    // Both vectors are static because the returned tree is built from constData() pointers into
    // the byte arrays, which have to outlive this call in case Placed keeps the bare pointer. The
    // first call fills them and later calls reuse them.
    static const QVector<Entry> entries = goldenEntries();
    static QVector<QByteArray> places;
    if (places.isEmpty()) {
        // An entry with a negative index gets an empty place instead of being skipped, so that
        // places and entries stay aligned and the loop below can use one index for both.
        for (const Entry &e : entries)
            places << (e.node.index < 0 ? QByteArray() : formtree::describePlace(e.node).toUtf8());
    }
    QVector<formchecks::Placed> tree;
    for (int i = 0; i < entries.size(); ++i)
        tree << formchecks::Placed{entries.at(i).node, places.at(i).constData()};
    return tree;
}

// The objects of the form by class, the stack's own layout left out.
QList<QPair<const char *, int>> classCounts()
{
    // These add up to 1349. The golden list has one entry more, the stack's layout, which is why
    // goldenClassCounts() removes that class before it compares.
    return {{"QToolButton", 464}, {"QWidget", 175},     {"QLabel", 133},       {"MSlider", 71},
            {"QFrame", 60},       {"Vumeter2", 52},     {"QProgressBar", 6},   {"QScrollArea", 2},
            {"QStackedWidget", 1}, {"QGridLayout", 127}, {"QHBoxLayout", 152}, {"QVBoxLayout", 93},
            {"QSpacerItem", 13}};
}

// The golden list has those classes and no other.
void goldenClassCounts(Built &)
{
    QMap<QString, int> counts;
    for (const Entry &e : goldenEntries())
        ++counts[e.node.cls];
    counts.remove(QStringLiteral("QStackedLayout"));
    // Comparing two whole maps fails on a class that either side lacks as well as on a differing
    // number; a loop over the wanted classes alone would miss an extra one in the list.
    QMap<QString, int> want;
    for (const auto &count : classCounts())
        want.insert(QLatin1String(count.first), count.second);
    QCOMPARE(counts, want);
}

// Sizes, sheets and captions of every widget of the list, spacing and
// margins of every layout it gives them for.
void addGoldenRows(FormTable &t)
{
    for (const Entry &e : goldenEntries()) {
        const QString &name = e.node.name;
        // Rows are found by object name, so an entry without one cannot have a row. Spacers have
        // no size, sheet or caption to check here; the tree and the class counts still cover both
        // kinds.
        if (e.node.cls == QLatin1String("QSpacerItem") || name.isEmpty())
            continue;
        if (e.node.cls.endsWith(QLatin1String("Layout"))) {
            // A left margin below zero marks margins that the list does not give. The row then
            // carries false and checks the spacing alone, and if the spacing is negative too, the
            // layout gets no row.
            if (e.margins.left() >= 0)
                t.layouts << LayoutRow{name, e.spacing, e.spacing, e.margins, true};
            else if (e.spacing >= 0)
                t.layouts << LayoutRow{name, e.spacing, e.spacing, QMargins(), false};
            continue;
        }
        // A default QSize is -1 x -1 and invalid, so it means that the list gives no size, whereas
        // 0 x 0 is valid and is checked. The maximum is taken along without a test of its own, so
        // an entry with a minimum has to give both.
        if (e.minimum.isValid())
            t.size(name, e.minimum, e.maximum);
        // An entry without a sheet name still gets a row, which makes a stray sheet on that widget
        // fail. For an unknown name value() returns null, and the last branch then expects a text
        // that no widget carries, so a typing error in the list fails with the bad name in the
        // message instead of being passed over.
        if (e.sheet.isEmpty())
            t.sheet(name, QString());
        else if (const QString *sheet = sheetsByName().value(e.sheet))
            t.sheet(name, *sheet, comparesWithoutBlanks(e.sheet) ? Compare::WithoutBlanks : Compare::Exact);
        else
            t.sheet(name, QStringLiteral("<no sheet named %1>").arg(e.sheet));
        // Labels and buttons must have a caption in the list, even an empty one. If it is missing,
        // the expected text is one that the widget will not have, so the gap shows as a failure;
        // other classes may go without.
        if (e.hasCaption)
            t.text(name, e.caption);
        else if (e.node.cls == QLatin1String("QLabel") || e.node.cls == QLatin1String("QToolButton"))
            t.text(name, QStringLiteral("<a caption the list does not give>"));
    }
    t.property(t.page, "styleSheet", SelectViewForm::overviewBackgroundSheet);
    t.property(t.page, "windowTitle", QStringLiteral("Form"));
    t.property(t.page, "size", QStringLiteral("1321x653"));
    // Qt's own default format is "%p%", so an empty format has to be set by the form. It is what
    // keeps the bars free of text, as widgetSettings() wants their text to stay visible.
    for (const char *bar : {"progressBar_L1", "progressBar_L2", "progressBar_L3", "progressBar_R1", "progressBar_R2",
                            "progressBar_R3"})
        t.property(QLatin1String(bar), "format", QString());
}

void goldenListHasTheObjectCounts(Built &)
{
    const QVector<Entry> entries = goldenEntries();
    // 1349 form objects plus the stack's own layout.
    QCOMPARE(entries.size(), 1350);
    // captions counts entries that give a caption, looked those whose caption is not empty. With
    // 133 labels and 464 buttons the first comes to 597, and 597 + 6 + 1 = 604.
    int captions = 0, looked = 0;
    for (const Entry &e : entries) {
        if (!e.hasCaption)
            continue;
        ++captions;
        looked += e.caption.isEmpty() ? 0 : 1;
    }
    // The bars' formats and the window title come on top of the label and
    // button captions listed here.
    QCOMPARE(captions + 6 + 1, 604);
    // Of the seven extras only the window title, "Form", has any text, so 1 is added here where
    // the line above adds 7: 535 + 1 = 536.
    QCOMPARE(looked + 1, 536);
}

void parentsAndCreationOrder(Built &built)
{
    const Ui_SelectView &ui = recordOf<Ui_SelectView>(built);
    QWidget *page = built.page.get();
    const QVector<Node> walked = formtree::walk(page);
    const QVector<Entry> entries = goldenEntries();
    // From here on the same index is used in both lists, which is sound once their lengths agree.
    QCOMPARE(walked.size(), entries.size());
    QHash<const QObject *, int> position;
    for (int i = 0; i < walked.size(); ++i) {
        const Entry &e = entries.at(i);
        // A spacer is a layout item but not a QObject, so the cast below would be invalid for it.
        // The stack's layout is left out too and so gets no position.
        if (e.node.cls == QLatin1String("QSpacerItem") || e.node.cls == QLatin1String("QStackedLayout"))
            continue;
        // A cast back from void pointer holds only for the type that went in, so walk() has to
        // store QObject pointers. For layouts this matters: QLayout inherits QObject and
        // QLayoutItem, and the two parts have different addresses.
        auto *object = static_cast<QObject *>(const_cast<void *>(walked.at(i).item));
        position.insert(object, i);
        // Parents are compared for widgets alone; layouts only have their position recorded.
        if (auto *widget = qobject_cast<QWidget *>(object))
            QCOMPARE(widget->parentWidget()->objectName(), e.parent);
    }
    // Every object's form children, as children() lists them, come in
    // creation order; the stack raises its current page to the end of its
    // children, so its page order is checked by index instead.
    const QList<QObject *> all = page->findChildren<QObject *>() << page;
    // findChildren() does not return the object it is called on, so the page is appended to have
    // its own children checked as well.
    for (QObject *object : all) {
        if (object == ui.stackedWidget)
            continue;
        // Starts afresh for each parent: positions must rise among siblings, but need not be
        // consecutive, since a child's own descendants lie between it and the next one.
        int previous = -1;
        for (QObject *child : object->children()) {
            // Children that the walk does not list, such as a scroll area's viewport and scroll
            // bars, have no place in the golden order and are passed over.
            if (!position.contains(child))
                continue;
            QVERIFY2(position.value(child) > previous, qPrintable(child->objectName()));
            previous = position.value(child);
        }
    }
    // Strip and page starts by position (1-based, the stack's layout not counted).
    const auto at = [&](int pos) { return entries.at(pos <= 1079 ? pos - 1 : pos).node.name; };
    // Up to 1079 a position is one more than the index. The stack's layout sits at index 1079,
    // right behind stackedWidget, so from 1080 on position and index are equal: at(1079) reads
    // entry 1078 and at(1349) reads entry 1349, the last. The first 24 strips start 34 apart, at 5
    // for the first and 787 for the 24th.
    QCOMPARE(at(34 * 1 - 29), QStringLiteral("frame_3"));
    QCOMPARE(at(34 * 24 - 29), QStringLiteral("frame_40"));
    // 821 is where a 25th strip would start by the same formula, 34 * 25 - 29, but another kind of
    // object stands there, so the later starts are given as plain numbers.
    QCOMPARE(at(821), QStringLiteral("label_13"));
    QCOMPARE(at(900), QStringLiteral("frame_18"));
    QCOMPARE(at(1053), QStringLiteral("frame_48"));
    QCOMPARE(at(1079), QStringLiteral("stackedWidget"));
    // Page 3 is at 63 + 1084 = 1147. The step of 21 does not reach page 10, for which it would
    // give 1294 instead of the 1298 checked next.
    QCOMPARE(at(21 * 3 + 1084), QStringLiteral("page_AUX3"));
    QCOMPARE(at(1298), QStringLiteral("page_AUX10"));
    QCOMPARE(at(1349), QStringLiteral("progressBar_R1"));
}

// Fader grids: right margin 0 in the stereo and effect strips, on the
// main page and pages 9 and 10; top margin 0 on pages 1 to 8. Meter
// columns: row stretches 2, 8, 1; the empty column only row 0.
void faderAndMeterGrids(Built &built)
{
    const Ui_SelectView &ui = recordOf<Ui_SelectView>(built);
    int left, top, right, bottom;
    // getContentsMargins() fills all four values, but the right one alone is compared here.
    ui.strips[24].faderGrid->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(right, 0);
    for (int channel : {28, 40, 41, 42}) {
        ui.strips[channel].faderGrid->getContentsMargins(&left, &top, &right, &bottom);
        QCOMPARE(right, 0);
    }
    // Stretches are compared row by row because they decide how spare height is shared: of 11
    // parts the middle row takes 8. In the empty column below, the middle row must have none.
    QGridLayout *meterGrid = ui.strips[0].meters[0].grid;
    QCOMPARE(meterGrid->rowStretch(0), 2);
    QCOMPARE(meterGrid->rowStretch(1), 8);
    QCOMPARE(meterGrid->rowStretch(2), 1);
    QGridLayout *empty = ui.strips[40].meters[1].grid;
    QCOMPARE(empty->rowStretch(0), 2);
    QCOMPARE(empty->rowStretch(1), 0);
}

void sheetTextsAreExact(Built &)
{
    // Guards against a sheet's print being dropped from the array, which the loop alone would not
    // notice.
    QCOMPARE(int(sizeof sheetPrints / sizeof sheetPrints[0]), 30);
    for (const SheetPrint &print : sheetPrints) {
        // The result is dereferenced at once, so a name in sheetPrints has to be a key of
        // sheetsByName().
        const QString text = *sheetsByName().value(QString::fromLatin1(print.name));
        // The length is counted in UTF-16 units, while the hash below is taken over UTF-8 bytes. A
        // fullwidth comma adds 1 to the length but three bytes to the hashed data, so lengths must
        // not be measured from the encoded text.
        QVERIFY2(text.size() == print.length, print.name);
        // The sheet's name with its print, so that a failure names it.
        const QByteArray md5 = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
        QCOMPARE(print.name + QByteArray(" md5 ") + md5, print.name + QByteArray(" md5 ") + print.md5);
    }
    // The fullwidth comma and the blank before ".png" look like slips but are part of the expected
    // sheets. The image file bears the same blank in its name, so removing it from the sheet would
    // break the link.
    QVERIFY(SelectViewForm::stripTitleSheet.contains(QChar(0xFF0C)));
    QVERIFY(SelectViewForm::faderSliderSheet.contains(QStringLiteral("Fader_hover .png")));
}

void sheetImagesResolve(Built &)
{
    // Captures what stands between "url(" and the next closing bracket, so a path must not contain
    // a bracket itself.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList images;
    for (const QString *sheet : sheetsByName()) {
        auto it = url.globalMatch(*sheet);
        while (it.hasNext())
            images << it.next().captured(1);
    }
    // Several sheets may name the same image. After sorting, capitals come first and "." comes
    // before "_", so the images stand at fixed places: Fader.png at 0, the hover image at 1 and
    // button2.png at 2. The size checks at the end rely on those indexes.
    images.removeDuplicates();
    images.sort();
    QCOMPARE(images, QStringList({":/new/prefix1/image/Fader.png",
                                  ":/new/prefix1/image/Fader_hover .png",
                                  ":/new/prefix1/image/button2.png"}));
    for (const QString &image : images) {
        // The first test asks whether the resource is there, the second whether it can be decoded
        // as an image.
        QVERIFY2(QFile::exists(image), qPrintable(image));
        QVERIFY2(!QPixmap(image).isNull(), qPrintable(image));
    }
    // Their sizes: the pan handle 15 x 13, the fader handle
    // and its hover and focus state 46 x 80.
    QCOMPARE(QImage(images.at(0)).size(), QSize(46, 80));
    QCOMPARE(QImage(images.at(1)).size(), QSize(46, 80));
    QCOMPARE(QImage(images.at(2)).size(), QSize(15, 13));
}

void widgetSettings(Built &built)
{
    const Ui_SelectView &ui = recordOf<Ui_SelectView>(built);
    for (int channel = 0; channel < Ui_SelectView::ChannelCount; ++channel) {
        const SelectViewStrip &s = ui.strips[channel];
        const QByteArray where = s.title->objectName().toUtf8();
        QCOMPARE(s.title->font().pointSize(), 10);
        QVERIFY2(s.title->font().bold(), where);
        QCOMPARE(s.title->alignment(), Qt::Alignment(Qt::AlignCenter));
        for (QToolButton *button : {s.enter, s.mute, s.pfl}) {
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(button->arrowType(), Qt::NoArrow);
            QVERIFY(!button->isCheckable());
        }
        QCOMPARE(s.fader->minimum(), 0);
        QCOMPARE(s.fader->maximum(), 250);
        QCOMPARE(s.fader->value(), 50);
        QCOMPARE(s.fader->orientation(), Qt::Vertical);
        QCOMPARE(s.fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(s.fader->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(s.fader->sizeIncrement(), QSize(20, 0));
        QVERIFY(s.fader->hasTracking());
        QCOMPARE(s.faderText->alignment(), Qt::Alignment(Qt::AlignCenter));
        // A value above the range must be cut to the maximum, 300 to 250. This leaves the fader at
        // 250, so the start value of 50 has to be tested before.
        s.fader->setValue(300);
        QCOMPARE(s.fader->value(), 250);
        // Not all strips have a pan slider. Skipping is no gap, since a test below fixes which
        // channels must have one: 0 to 26 and 42.
        if (s.pan) {
            QCOMPARE(s.pan->minimum(), 0);
            QCOMPARE(s.pan->maximum(), 200);
            QCOMPARE(s.pan->value(), 50);
            QCOMPARE(s.pan->orientation(), Qt::Horizontal);
            QCOMPARE(s.pan->tickPosition(), QSlider::NoTicks);
            QCOMPARE(s.pan->focusPolicy(), Qt::WheelFocus);
            QCOMPARE(s.panText->alignment(), Qt::Alignment(Qt::AlignCenter));
        }
        for (QToolButton *route : {s.routeL, s.routeR}) {
            if (!route)
                continue;
            QCOMPARE(route->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(route->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        // These three tie optional parts to the channel and fail both when a part is missing and
        // when one is there that should not be. Channel 27, for example, has the eighth SUB button
        // but neither pan nor phantom.
        QCOMPARE(s.routeSub[7] != nullptr, channel < 28);
        QCOMPARE(s.pan != nullptr, channel < 27 || channel == 42);
        QCOMPARE(s.phantom != nullptr, channel < 24);
        // A meter column can be without a meter, so the pointer is tested first.
        for (const SelectViewMeterColumn &m : s.meters) {
            if (m.meter) {
                QCOMPARE(m.meter->minimumSize(), QSize(0, 160));
            }
        }
    }
    QCOMPARE(ui.strips[0].frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.strips[0].frame->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.frame_LR->frameShape(), QFrame::NoFrame);
    for (QToolButton *button : ui.selectorButtons) {
        QCOMPARE(button->font().pointSize(), 9);
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
    QCOMPARE(ui.scrollArea_send->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ui.scrollArea_send->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(ui.scrollArea->widgetResizable());
    QCOMPARE(ui.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // The three bars of a side share one scale from 0 to 127, cut at 90 and 120, with the end of
    // one range being the start of the next. A bar has to stand at its own minimum at first, so
    // the topmost starts at 120, not 0.
    struct BarWant { QProgressBar *bar; int minimum, maximum; };
    const BarWant bars[] = {{ui.progressBar_L3, 120, 127}, {ui.progressBar_L2, 90, 120},
                            {ui.progressBar_L1, 0, 90}, {ui.progressBar_R3, 120, 127},
                            {ui.progressBar_R2, 90, 120}, {ui.progressBar_R1, 0, 90}};
    for (const BarWant &want : bars) {
        QCOMPARE(want.bar->minimum(), want.minimum);
        QCOMPARE(want.bar->maximum(), want.maximum);
        QCOMPARE(want.bar->value(), want.minimum);
        QCOMPARE(want.bar->orientation(), Qt::Vertical);
        QCOMPARE(want.bar->textDirection(), QProgressBar::BottomToTop);
        QVERIFY(want.bar->isTextVisible());
        QVERIFY(!want.bar->invertedAppearance());
        QCOMPARE(want.bar->alignment(), Qt::Alignment(Qt::AlignCenter));
    }
}

void stackAndMembers(Built &built)
{
    const Ui_SelectView &ui = recordOf<Ui_SelectView>(built);
    QWidget *page = built.page.get();
    QCOMPARE(ui.stackedWidget->count(), 11);
    // Read before the page is switched further down, as this is the state the form itself leaves.
    QCOMPARE(ui.stackedWidget->currentIndex(), 10);
    QCOMPARE(ui.stackedWidget->widget(0)->objectName(), QStringLiteral("page_MAIN"));
    // Page index and aux number agree because page_MAIN takes index 0. channelOfPage() must lead
    // to a strip whose page is that same widget, or the record and the stack would disagree.
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(ui.stackedWidget->widget(k)->objectName(), QStringLiteral("page_AUX%1").arg(k));
        QCOMPARE(ui.strips[Ui_SelectView::channelOfPage(k)].page, ui.stackedWidget->widget(k));
    }
    QCOMPARE(ui.strips[42].page, ui.stackedWidget->widget(0));
    // Members by channel, checked against the object names.
    const auto named = [&](const QString &name) { return page->findChild<QObject *>(name); };
    QCOMPARE(ui.strips[0].mute, named("toolButton_mute_CH1"));
    QCOMPARE(ui.strips[0].meters[0].meter, named("vumeter_in_L_0"));
    QCOMPARE(ui.strips[23].meters[0].meter, named("vumeter_in_L_23"));
    QCOMPARE(ui.strips[26].enter, named("toolButton_enter_digital"));
    QCOMPARE(ui.strips[26].routeSub[0], named("toolButton_DIG_SUB1"));
    QCOMPARE(ui.strips[27].title, named("label_T_RETURN"));
    QCOMPARE(ui.strips[28].title, named("label_T_Fx1"));
    // Numbers in the object names are not channel numbers: channel 31 holds vumeter_in_R_7 and
    // channel 42 holds vumeter_in_R_8. Code should reach these parts through the record by channel
    // and not work out names.
    QCOMPARE(ui.strips[31].meters[1].meter, named("vumeter_in_R_7"));
    QCOMPARE(ui.strips[40].routeL, named("toolButton_SUB9_L"));
    QCOMPARE(ui.strips[40].routeFrame, named("Frame_AUX1"));
    QCOMPARE(ui.strips[41].routeFrame, named("Frame_AUX2"));
    QCOMPARE(ui.strips[42].meters[0].meter, named("vumeter_out_L_10"));
    QCOMPARE(ui.strips[42].meters[1].meter, named("vumeter_in_R_8"));
    QCOMPARE(ui.strips[42].pan, named("horizontalSlider_MAIN_Pan"));
    QCOMPARE(ui.selectorButtons[0], named("toolButton_MAIN_S"));
    QCOMPARE(ui.selectorButtons[10], named("toolButton_AUX10_S"));
    // Hiding an aux routing frame hides its buttons.
    page->show();
    // isVisible() is true only if all ancestors are shown too, so the window must be up and the
    // strip's page current. Without that, the test for the hidden button would pass for the wrong
    // reason; the fader, which must still be visible, proves that the page is on show.
    ui.stackedWidget->setCurrentIndex(9);
    ui.strips[40].routeFrame->hide();
    QVERIFY(!ui.strips[40].routeL->isVisible());
    QVERIFY(ui.strips[40].fader->isVisible());
}

void addShown(FormTable &t)
{
    // 900 is well below the form's own width of 1321, so the strip row cannot fit and has to
    // scroll instead of squeezing the strips.
    ShownRow shown{QStringLiteral("strips keep their width"), QSize(900, 653), {}, {}};
    shown.expected = {
        {"scrollArea", "scrolls", "true"},
        {"stackedWidget", "width", "80"},
        {"scrollArea_send", "width", "55"},
        {"frame_LR", "size", "55x360"},
    };
    shown.more = [](Built &b) {
        const Ui_SelectView &ui = recordOf<Ui_SelectView>(b);
        // Layouts are worked out through posted events, so the widths are final only after these
        // have been handled.
        QApplication::processEvents();
        for (int channel = 0; channel < Ui_SelectView::RowStripCount; ++channel) {
            const QFrame *frame = ui.strips[channel].frame;
            // The first 29 strips must be exactly 80 wide; the rest of the row may stretch up to
            // 100 but never fall below 80.
            if (channel < 29)
                QCOMPARE(frame->width(), 80);
            else
                QVERIFY2(frame->width() >= 80 && frame->width() <= 100, qPrintable(frame->objectName()));
        }
        // 160 is the meter's minimum height, so at this size it must not get any more.
        QCOMPARE(ui.strips[0].meters[0].meter->height(), 160);
    };
    t.shown << shown;
}

} // namespace

FormTable forms::selectViewForm()
{
    FormTable t;
    // No tree function is given here, as the tree comes from the golden list and not from the
    // record; t.tree is set below instead.
    formOf<Ui_SelectView>(t, "SelectView", nullptr);
    t.except(Whole::FirstState, noEqualiser);
    // The form's connection by name finds no slot of the overview page.
    probedBy<Ui_SelectView, NoSlotProbe>(t);
    t.tree = [](const Built &) { return goldenTree(); };
    // 1349 form objects plus the stack's own layout.
    t.count = 1350;
    t.counts = classCounts();
    // Unnamed objects and the scroll areas' own parts are not form objects;
    // these names account for every form object.
    t.names = 1336;
    // Also sets the expected sheet, title and size of the page itself and the formats of the six
    // bars.
    addGoldenRows(t);
    t.except(Whole::RecordInOrder, "the record holds the strips by channel and the selector buttons top to "
                                   "bottom, not one pointer per object in creation order");
    t.except(Whole::SiblingsInOrder, "the stack raises its current page to the end of its children; "
                                     "parentsAndCreationOrder checks every other parent's children");
    t.except(Whole::RangesListed, "widgetSettings checks every strip's fader and pan");
    // The first argument is the check's name as text. The reasons given to except() above quote
    // such names, so renaming a check means changing them there as well.
    t.ownCheck("goldenListHasTheObjectCounts", goldenListHasTheObjectCounts);
    t.ownCheck("goldenClassCounts", goldenClassCounts);
    t.ownCheck("parentsAndCreationOrder", parentsAndCreationOrder);
    t.ownCheck("faderAndMeterGrids", faderAndMeterGrids);
    t.ownCheck("sheetTextsAreExact", sheetTextsAreExact);
    t.ownCheck("sheetImagesResolve", sheetImagesResolve);
    t.ownCheck("widgetSettings", widgetSettings);
    t.ownCheck("stackAndMembers", stackAndMembers);
    // Adds its row to the local table, so it has to come before the return.
    addShown(t);
    return t;
}

