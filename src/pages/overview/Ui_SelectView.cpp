/*
 * Builds the overview page's widget tree. setupUi makes the outer grid, and four builders fill it:
 * the strip row in column 0, the bus page stack in column 1, the selector above the level block in
 * column 2. The strip builders read names and numbers from tables, pack them into a StripPlan and
 * pass it to shared helpers, which store each new pointer in the channel's SelectViewStrip. A
 * holder must exist before its content, so the order of calls counts. Qt parents own the widgets
 * and layouts; the stored pointers do not.
 */
#include "pages/overview/Ui_SelectView.h"

#include <QFont>
#include <QMetaObject>

#include "pages/overview/SelectViewFormNames.h"

namespace {
using namespace SelectViewForm;

// Qt's own upper limit for a widget's size, so passing it as a maximum leaves that direction
// uncapped.
constexpr int Unlimited = QWIDGETSIZE_MAX;

// The parent owns the result. A layout made with a widget as parent becomes that widget's layout,
// of which it can have only one. With a null parent the caller must hand the object on.
template <class T>
T *make(const QString &name, QWidget *parent)
{
    T *object = new T(parent);
    object->setObjectName(name);
    return object;
}

// A nested layout: no parent until it is added to its holder.
template <class T>
T *makeNested(const QString &name)
{
    // Giving the frame as parent would try to install a second layout on it, as it already has its
    // column.
    T *layout = new T();
    layout->setObjectName(name);
    return layout;
}

// Equal minimum and maximum fix a direction whatever the size policy says: 60, 30, 60, 30 is a
// rigid 60 by 30.
void setSizes(QWidget *widget, int minW, int minH, int maxW, int maxH)
{
    widget->setMinimumSize(QSize(minW, minH));
    widget->setMaximumSize(QSize(maxW, maxH));
}

void setFixedPolicy(QWidget *widget, QSizePolicy::Policy horizontal)
{
    QSizePolicy policy(horizontal, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // The new policy replaces the old one as a whole, so the widget's height-for-width flag has to
    // be carried over.
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

void setStyledPanel(QFrame *frame)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

// Which variant of the shared strip items a kind builds.
struct StripPlan
{
    // The names and the strip are held by reference, so a plan must not outlive them; the builders
    // keep it as a local.
    const KindNames &names;
    int number; // within the kind, from 1
    QWidget *frame;
    SelectViewStrip &strip;

    QString name(const char *pattern, int group = 0) const
    {
        return roleName(pattern, number, group, names.leftMeterBase);
    }
    // A right meter counts from its own base, while the other names of the strip are given the
    // left one.
    QString rightMeterName() const
    {
        return roleName(names.rightMeter, number, 0, names.rightMeterBase);
    }
};

// The size is rigid, so a longer translated title is cut off and does not widen the strip.
QLabel *makeTitle(const StripPlan &plan)
{
    QLabel *title = make<QLabel>(plan.name(plan.names.title), plan.frame);
    setSizes(title, 60, 30, 60, 30);
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    title->setFont(font);
    title->setStyleSheet(stripTitleSheet);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

// Leaves the caption unset: mute, PFL and enter get theirs from the switch table. The sheet is
// only a starting look, which a load replaces for the switches.
QToolButton *makeStripButton(const QString &name, QWidget *parent, const QString &sheet)
{
    auto *button = make<QToolButton>(name, parent);
    setFixedPolicy(button, QSizePolicy::Fixed);
    setSizes(button, 60, 30, 60, 30);
    button->setStyleSheet(sheet);
    button->setArrowType(Qt::NoArrow);
    return button;
}

// Title, enter, mute and PFL: the top of every strip and bus page.
void addHead(const StripPlan &plan, QBoxLayout *column)
{
    // The plan is const, but its strip is a reference, so the pointers stored here land in the
    // form. The column must exist already, and the order of adding is the order from top to
    // bottom.
    SelectViewStrip &s = plan.strip;
    s.title = makeTitle(plan);
    column->addWidget(s.title);
    s.enter = makeStripButton(plan.name(plan.names.enter), plan.frame, enterButtonSheet);
    column->addWidget(s.enter);
    s.mute = makeStripButton(plan.name(plan.names.mute), plan.frame, muteButtonLitSheet);
    column->addWidget(s.mute);
    s.pfl = makeStripButton(plan.name(plan.names.pfl), plan.frame, pflButtonLitSheet);
    column->addWidget(s.pfl);
}

// A filler for places where other strips have a control. It gets no text here, so the red colour
// shows only if a text is set later.
QLabel *makeRedLabel(const QString &name, QWidget *parent, int minW, int minH, int maxW, int maxH,
                     bool centred)
{
    auto *label = make<QLabel>(name, parent);
    setSizes(label, minW, minH, maxW, maxH);
    label->setStyleSheet(redLabelSheet);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

// As high as the 48V button (30), so the rows below line up with those of the input strips that
// have one.
QLabel *makePhantomPlaceholder(int labelNumber, QWidget *parent)
{
    return makeRedLabel(numbered("label", labelNumber), parent, 0, 30, Unlimited, 30, false);
}

// Pan sizes: text minimum and maximum, slider minimum and maximum.
struct PanLook
{
    // The height is 20 in each look, so only widths differ. Equal minimum and maximum, as in
    // fixedPan, stop the item from growing with the strip.
    QSize textMin, textMax, sliderMin, sliderMax;
};
const PanLook fixedPan{{60, 20}, {60, 20}, {60, 20}, {60, 20}};
const PanLook widePan{{20, 20}, {2000, 20}, {50, 20}, {Unlimited, 20}};
const PanLook wideTextPan{{20, 20}, {2000, 20}, {60, 20}, {60, 20}}; // CH10-CH24

// The pan column with the kind's pan text and slider; the caller adds it.
void makePanColumn(const StripPlan &plan, int panNumber, const PanLook &look, bool singleStep)
{
    // The column is made even for a kind without pan text, but then stays empty and the strip gets
    // no pan slider here; the caller puts placeholders in. Until the caller adds it, the column
    // has no parent.
    SelectViewStrip &s = plan.strip;
    s.panColumn = makeNested<QVBoxLayout>(numbered("verticalLayout", panNumber));
    s.panColumn->setSpacing(0);
    if (plan.names.panText) {
        s.panText = make<QLabel>(plan.name(plan.names.panText), plan.frame);
        s.panText->setMinimumSize(look.textMin);
        s.panText->setMaximumSize(look.textMax);
        s.panText->setStyleSheet(panLabelSheet);
        s.panText->setAlignment(Qt::AlignCenter);
        s.panColumn->addWidget(s.panText);

        s.pan = make<MSlider>(plan.name(plan.names.pan), plan.frame);
        s.pan->setMinimumSize(look.sliderMin);
        s.pan->setMaximumSize(look.sliderMax);
        s.pan->setFocusPolicy(Qt::WheelFocus);
        s.pan->setStyleSheet(panSliderSheet);
        s.pan->setMaximum(200);
        // Only a starting position, a quarter of the way up to 200; loading the page puts the
        // stored value here.
        s.pan->setValue(50);
        if (singleStep)
            s.pan->setSingleStep(1);
        s.pan->setOrientation(Qt::Horizontal);
        s.panColumn->addWidget(s.pan);
    }
}

// The two empty labels that hold the pan rows of the Return and effect strips.
void addPanPlaceholders(SelectViewStrip &s, const QString (&names)[2], QWidget *frame)
{
    // Needs panColumn to exist. Both labels are 20 high like the pan text and slider they stand
    // for, so the column keeps its height of 40.
    s.panPlaceholders[0] = makeRedLabel(names[0], frame, 20, 20, 2000, 20, true);
    s.panColumn->addWidget(s.panPlaceholders[0]);
    s.panPlaceholders[1] = makeRedLabel(names[1], frame, 50, 20, Unlimited, 20, true);
    s.panColumn->addWidget(s.panPlaceholders[1]);
}

// The policy asks to expand, but equal limits hold the button at 28 by 24. Other sizes here are
// worked out from these two numbers.
QToolButton *makeRouteButton(const QString &name, QWidget *parent, const QString &sheet,
                             bool setsArrow)
{
    auto *button = make<QToolButton>(name, parent);
    setFixedPolicy(button, QSizePolicy::Expanding);
    setSizes(button, 28, 24, 28, 24);
    button->setStyleSheet(sheet);
    if (setsArrow)
        button->setArrowType(Qt::NoArrow);
    return button;
}

// Five rows of two: L and R, then SUB1 to SUB8.
void addRoutingGrid(const StripPlan &plan, int gridNumber, const int (&rowNumbers)[5],
                    QBoxLayout *column)
{
    SelectViewStrip &s = plan.strip;
    s.routeGrid = makeNested<QGridLayout>(numbered("gridLayout", gridNumber));
    s.routeGrid->setSpacing(0);
    for (int row = 0; row < 5; ++row) {
        // The pair has no parent until addLayout gives it to the grid below, and the grid none
        // until it joins the column.
        QHBoxLayout *pair = makeNested<QHBoxLayout>(numbered("horizontalLayout", rowNumbers[row]));
        pair->setSpacing(1);
        s.routeRows[row] = pair;
        QToolButton *buttons[2];
        for (int side = 0; side < 2; ++side) {
            // Row 0 gives -1 and 0, which are never used as a group; row 1 gives 1 and 2, and row
            // 4 gives 7 and 8.
            const int group = row * 2 + side - 1; // -1: L, 0: R, 1-8: SUB1-SUB8 less one
            QString name;
            if (row == 0)
                name = plan.name(side == 0 ? plan.names.routeL : plan.names.routeR);
            else
                name = plan.name(plan.names.routeSub, group);
            buttons[side] = makeRouteButton(name, plan.frame, routeButtonSheet, true);
            pair->addWidget(buttons[side]);
        }
        if (row == 0) {
            s.routeL = buttons[0];
            s.routeR = buttons[1];
        } else {
            // The array counts from 0 while the names count from 1: in row 3 the buttons of groups
            // 5 and 6 go to routeSub[4] and routeSub[5]. The switch table reads the same index and
            // sends it as the sub-argument.
            s.routeSub[row * 2 - 2] = buttons[0];
            s.routeSub[row * 2 - 1] = buttons[1];
        }
        s.routeGrid->addLayout(pair, row, 0, 1, 1);
    }
    column->addLayout(s.routeGrid);
}

QLabel *makeFaderText(const StripPlan &plan)
{
    QLabel *label = make<QLabel>(plan.name(plan.names.faderText), plan.frame);
    setSizes(label, 60, 20, 60, 20);
    label->setStyleSheet(faderLabelSheet);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The range 0 to 250 is what the page stores, since a move writes the slider's value into the
// model as it is. The minimum height differs: 140 in the strip row, 180 on the bus pages.
MSlider *makeFader(const StripPlan &plan, int minimumHeight)
{
    MSlider *fader = make<MSlider>(plan.name(plan.names.fader), plan.frame);
    setSizes(fader, 60, minimumHeight, 60, 250);
    fader->setSizeIncrement(QSize(20, 0));
    fader->setFocusPolicy(Qt::WheelFocus);
    fader->setStyleSheet(faderSliderSheet);
    fader->setMinimum(0);
    fader->setMaximum(250);
    fader->setValue(50);
    fader->setOrientation(Qt::Vertical);
    fader->setTickPosition(QSlider::TicksBothSides);
    return fader;
}

// A meter column; meterName empty builds the aux pages' empty column, whose
// two fillers stand in rows 0 and 1.
SelectViewMeterColumn makeMeterColumn(const MeterNumbers &numbers, const QString &meterName,
                                      QWidget *frame)
{
    // The column is at most 7 wide and the grid keeps 1 free on each side, which leaves 5 for the
    // meter.
    SelectViewMeterColumn m;
    m.column = make<QWidget>(numbered("gridWidget", numbers.column), frame);
    setSizes(m.column, 0, 240, 7, 296);
    m.grid = make<QGridLayout>(numbered("gridLayout", numbers.grid), m.column);
    m.grid->setSpacing(0);
    m.grid->setContentsMargins(1, 1, 1, 1);
    m.upper = make<QWidget>(numbered("widget", numbers.upper), m.column);
    m.grid->addWidget(m.upper, 0, 0, 1, 1);
    // Returns before a meter is made, so code that walks the meters must not expect one in such a
    // column. Only row 0 has a stretch, so the upper filler takes the spare height.
    if (meterName.isEmpty()) {
        m.lower = make<QWidget>(numbered("widget", numbers.lower), m.column);
        m.grid->addWidget(m.lower, 1, 0, 1, 1);
        m.grid->setRowStretch(0, 2);
        return m;
    }
    m.meter = make<Vumeter2>(meterName, m.column);
    // The meter stays 160 high, as both limits agree; the 2:8:1 stretch below shares out the
    // height among the rows, and the fillers take up the rest.
    setSizes(m.meter, 0, 160, Unlimited, 160);
    m.grid->addWidget(m.meter, 1, 0, 1, 1);
    m.lower = make<QWidget>(numbered("widget", numbers.lower), m.column);
    m.grid->addWidget(m.lower, 2, 0, 1, 1);
    m.grid->setRowStretch(0, 2);
    m.grid->setRowStretch(1, 8);
    m.grid->setRowStretch(2, 1);
    return m;
}

// Which margins and spacing of the fader grid are set by hand; Unset leaves them to Qt.
enum class FaderGridLook { Unset, RightMarginZero, TopMarginZero };

// Fader text, then the fader grid with the fader and its meter columns.
void addFaderBlock(const StripPlan &plan, int gridNumber, FaderGridLook look, int faderMinHeight,
                   const MeterNumbers (&meters)[2], int columnCount, bool secondHasMeter,
                   QBoxLayout *column)
{
    SelectViewStrip &s = plan.strip;
    s.faderText = makeFaderText(plan);
    column->addWidget(s.faderText);
    s.faderGrid = makeNested<QGridLayout>(numbered("gridLayout", gridNumber));
    if (look == FaderGridLook::RightMarginZero) {
        s.faderGrid->setSpacing(0);
        // A margin of -1 leaves that side unset, so Qt's default applies; only the right side is
        // forced to 0.
        s.faderGrid->setContentsMargins(-1, -1, 0, -1);
    } else if (look == FaderGridLook::TopMarginZero) {
        s.faderGrid->setContentsMargins(-1, 0, -1, -1);
    }
    s.fader = makeFader(plan, faderMinHeight);
    s.faderGrid->addWidget(s.fader, 0, 0, 1, 1);
    s.meters[0] = makeMeterColumn(meters[0], plan.name(plan.names.leftMeter), plan.frame);
    s.faderGrid->addWidget(s.meters[0].column, 0, 1, 1, 1);
    // With one column, meters[1] is neither read nor built, so callers may pass an empty entry for
    // it.
    if (columnCount == 2) {
        // An empty name is the signal for makeMeterColumn to build fillers without a meter.
        const QString right = secondHasMeter ? plan.rightMeterName() : QString();
        s.meters[1] = makeMeterColumn(meters[1], right, plan.frame);
        s.faderGrid->addWidget(s.meters[1].column, 0, 2, 1, 1);
    }
    column->addLayout(s.faderGrid);
}

// The strip frame of the row with its column layout.
QFrame *makeRowFrame(int frameNumber, int columnNumber, int maximumWidth, QWidget *content,
                     SelectViewStrip &s)
{
    // Sets the frame and the column of the strip, so it has to run before addHead and the other
    // helpers. At the minimum width of 80, the margins of 8 leave 64 for items that are 60 wide.
    s.frame = make<QFrame>(numbered("frame", frameNumber), content);
    setSizes(s.frame, 80, 280, maximumWidth, Unlimited);
    s.frame->setStyleSheet(stripFrameSheet);
    setStyledPanel(s.frame);
    s.column = make<QVBoxLayout>(numbered("verticalLayout", columnNumber), s.frame);
    s.column->setSpacing(2);
    s.column->setContentsMargins(8, 8, 8, 8);
    return s.frame;
}

// n counts from 1 and the arrays from 0, so strip 1 uses entry 0. The order of the calls below is
// the order of the rows in the strip.
void buildMonoStrip(Ui_SelectView &ui, int n)
{
    const MonoNumbers &d = monoNumbers[n - 1];
    SelectViewStrip &s = ui.strips[n - 1];
    QFrame *frame = makeRowFrame(d.frame, d.column, 80, ui.scrollAreaWidgetContents, s);
    const StripPlan plan{monoNames, n, frame, s};
    addHead(plan, s.column);
    s.phantom = makeStripButton(plan.name(monoNames.phantom), frame, phantomButtonLitSheet);
    s.column->addWidget(s.phantom);
    makePanColumn(plan, d.pan, n <= 9 ? fixedPan : wideTextPan, true);
    s.column->addLayout(s.panColumn);
    addRoutingGrid(plan, d.routeGrid, d.routeRows, s.column);
    // The second entry only fills the array; the column count of 1 below keeps it unread.
    const MeterNumbers meters[2] = {d.meter, {}};
    addFaderBlock(plan, d.faderGrid, FaderGridLook::Unset, 140, meters, 1, false, s.column);
    ui.horizontalLayout->addWidget(frame);
}

// ST1, ST2, Digital and Return (index 0-3, channel FirstStereo + index).
void buildStereoStrip(Ui_SelectView &ui, int index)
{
    // ST1 and ST2 share one set of names and differ by number (1 and 2); Digital and Return have
    // names of their own and take number 1.
    static const KindNames *const kinds[4] = {&stereoNames, &stereoNames, &digitalNames,
                                              &returnNames};
    const StereoNumbers &d = stereoNumbers[index];
    SelectViewStrip &s = ui.strips[MixerChannel::FirstStereo + index];
    QFrame *frame = makeRowFrame(d.frame, d.column, 80, ui.scrollAreaWidgetContents, s);
    const KindNames &names = *kinds[index];
    const StripPlan plan{names, index < 2 ? index + 1 : 1, frame, s};
    addHead(plan, s.column);
    s.phantomPlaceholder = makePhantomPlaceholder(d.phantomLabel, frame);
    s.column->addWidget(s.phantomPlaceholder);
    // For the Return strip the look has no effect: it has no pan text, so makePanColumn leaves the
    // column empty and the placeholders fill it.
    makePanColumn(plan, d.pan, names.kind == StripKind::Digital ? fixedPan : widePan, false);
    if (!names.panText) {
        const QString placeholders[2] = {QString::fromLatin1(names.panPlaceholders[0]),
                                          QString::fromLatin1(names.panPlaceholders[1])};
        addPanPlaceholders(s, placeholders, frame);
    }
    s.column->addLayout(s.panColumn);
    addRoutingGrid(plan, d.routeGrid, d.routeRows, s.column);
    addFaderBlock(plan, d.faderGrid, FaderGridLook::RightMarginZero, 140, d.meters, 2, true,
                  s.column);
    ui.horizontalLayout->addWidget(frame);
}

void buildEffectStrip(Ui_SelectView &ui, int k)
{
    const EffectNumbers &d = effectNumbers[k - 1];
    // k counts from 1, so effect 1 lands on channel FirstFx.
    SelectViewStrip &s = ui.strips[MixerChannel::FirstFx - 1 + k];
    QFrame *frame = makeRowFrame(d.frame, d.column, k == 1 ? 80 : 100,
                                 ui.scrollAreaWidgetContents, s);
    const StripPlan plan{effectNames, k, frame, s};
    addHead(plan, s.column);
    // Made by hand, as an effect strip has neither pan text nor slider; addPanPlaceholders needs
    // the column in place.
    s.panColumn = makeNested<QVBoxLayout>(numbered("verticalLayout", d.pan));
    s.panColumn->setSpacing(0);
    const QString placeholders[2] = {numbered("label_DIGITAL_L", d.panPlaceholders[0]),
                                     numbered("label_DIGITAL_L", d.panPlaceholders[1])};
    addPanPlaceholders(s, placeholders, frame);
    // The pan filler (40 high) comes before the 48V filler (30), the reverse of the stereo strips.
    // The sum is the same, so the rows below still line up.
    s.column->addLayout(s.panColumn);
    s.phantomPlaceholder = makePhantomPlaceholder(d.phantomLabel, frame);
    s.column->addWidget(s.phantomPlaceholder);

    // Stands where the input strips have their routing grid; stays empty.
    s.routeFrame = make<QFrame>(numbered("frame_sned", d.routeFrame), frame);
    // As high as the routing grid of the other strips: five rows of 24 without spacing make 120.
    setSizes(s.routeFrame, 59, 120, 59, 120);
    s.routeFrame->setStyleSheet(clearFrameSheet);
    setStyledPanel(s.routeFrame);
    s.routeFrameLayout = make<QVBoxLayout>(numbered("verticalLayout", d.routeFrameLayout),
                                           s.routeFrame);
    s.routeFrameLayout->setSpacing(1);
    s.routeFrameLayout->setContentsMargins(1, 1, 1, 1);
    s.column->addWidget(s.routeFrame);

    addFaderBlock(plan, d.faderGrid, FaderGridLook::RightMarginZero, 140, d.meters, 2, true,
                  s.column);
    ui.horizontalLayout->addWidget(frame);
}

// page_MAIN (number 0) or page_AUX1 ... page_AUX10.
void buildBusPage(Ui_SelectView &ui, int number)
{
    const bool isMain = number == 0;
    // Entry 0 of busNumbers is bus 1, and the main output has numbers of its own, so the test for
    // number 0 must guard the index.
    const BusNumbers &d = isMain ? mainNumbers : busNumbers[number - 1];
    SelectViewStrip &s = ui.strips[Ui_SelectView::channelOfPage(number)];

    // Built without a parent; adding it to the stack at the end of this function gives it its
    // owner.
    s.page = make<QWidget>(isMain ? QStringLiteral("page_MAIN")
                                  : QStringLiteral("page_AUX%1").arg(number),
                           nullptr);
    if (isMain)
        s.page->setStyleSheet(emptySheet);
    QLayout *pageLayout;
    if (number == 10)
        pageLayout = make<QGridLayout>(QString::fromLatin1(d.pageLayout), s.page);
    else
        pageLayout = make<QVBoxLayout>(QString::fromLatin1(d.pageLayout), s.page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    s.pageLayout = pageLayout;

    s.frame = make<QFrame>(numbered("frame", d.frame), s.page);
    setSizes(s.frame, 80, 380, 80, Unlimited);
    s.frame->setStyleSheet(busPageFrameSheet);
    setStyledPanel(s.frame);
    s.column = make<QVBoxLayout>(numbered("verticalLayout", d.column), s.frame);
    s.column->setSpacing(8);
    s.column->setContentsMargins(8, 8, 8, 8);

    const StripPlan plan{isMain ? mainNames : busNames, isMain ? 1 : number, s.frame, s};
    addHead(plan, s.column);
    if (isMain) {
        // One table field serves two uses: the number of the pan column on the main page, and that
        // of the routing row on a bus page.
        makePanColumn(plan, d.routeRowOrPan, fixedPan, false);
        s.column->addLayout(s.panColumn);
    } else {
        s.routeFrame = make<QFrame>(QString::fromLatin1(d.routeFrame), s.frame);
        // Fits the two buttons exactly: 1 + 28 + 1 + 28 + 1 is 59 across, and 1 + 24 + 1 is 26
        // down. A change to the button size or the margins must be made here too.
        setSizes(s.routeFrame, 59, 26, 59, 26);
        s.routeFrame->setStyleSheet(busRouteFrameSheet);
        setStyledPanel(s.routeFrame);
        s.routeFrameLayout = make<QHBoxLayout>(numbered("horizontalLayout", d.routeRowOrPan),
                                               s.routeFrame);
        s.routeFrameLayout->setSpacing(1);
        s.routeFrameLayout->setContentsMargins(1, 1, 1, 1);
        s.routeL = makeRouteButton(plan.name(busNames.routeL), s.routeFrame, busRouteLeftSheet,
                                   false);
        s.routeFrameLayout->addWidget(s.routeL);
        s.routeR = makeRouteButton(plan.name(busNames.routeR), s.routeFrame, busRouteRightSheet,
                                   false);
        s.routeFrameLayout->addWidget(s.routeR);
        s.column->addWidget(s.routeFrame);
    }
    // Takes the spare height of a tall page, so the fader block stays at the bottom. The column
    // owns it once added.
    s.spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    s.column->addItem(s.spacer);

    // Page 3 gets one meter column. Page 9 gets two, but isMain is false, so its second holds only
    // fillers. The main page gets two with a meter in each.
    const bool twoColumns = isMain || number >= 9;
    const FaderGridLook look = twoColumns ? FaderGridLook::RightMarginZero
                                          : FaderGridLook::TopMarginZero;
    addFaderBlock(plan, d.faderGrid, look, 180, d.meters, twoColumns ? 2 : 1, isMain, s.column);

    // Page 10 has a grid and the others a box. The cast finds out which, because only the grid's
    // addWidget takes a cell.
    if (auto *grid = qobject_cast<QGridLayout *>(pageLayout))
        grid->addWidget(s.frame, 0, 0, 1, 1);
    else
        pageLayout->addWidget(s.frame);
    // Pages are appended, so the index in the stack equals the page number only while they are
    // built in rising order.
    ui.stackedWidget->addWidget(s.page);
}

void buildStripRow(Ui_SelectView &ui, QWidget *page)
{
    ui.scrollArea = make<QScrollArea>(QStringLiteral("scrollArea"), page);
    ui.scrollArea->setStyleSheet(stripScrollAreaSheet);
    ui.scrollArea->setWidgetResizable(true);
    // Built without a parent; the scroll area takes it once it is complete.
    ui.scrollAreaWidgetContents = make<QWidget>(QStringLiteral("scrollAreaWidgetContents"), nullptr);
    // Only a first geometry: the scroll area is resizable and sizes the contents itself once it
    // holds them.
    ui.scrollAreaWidgetContents->setGeometry(QRect(-1466, 0, 2652, 643));
    setSizes(ui.scrollAreaWidgetContents, 0, 0, Unlimited, Unlimited);
    ui.scrollAreaWidgetContents->setStyleSheet(stripRowSheet);
    ui.horizontalLayout = make<QHBoxLayout>(QStringLiteral("horizontalLayout"),
                                            ui.scrollAreaWidgetContents);
    ui.horizontalLayout->setSpacing(2);
    ui.horizontalLayout->setContentsMargins(3, 3, 3, 3);

    // The strips stand from left to right in the order they are added: mono, the separator,
    // stereo, digital and return, then the effects.
    for (int channel = MixerChannel::FirstMono; channel <= MixerChannel::LastMono; ++channel)
        buildMonoStrip(ui, channel - MixerChannel::FirstMono + 1);
    ui.label_13 = make<QLabel>(QStringLiteral("label_13"), ui.scrollAreaWidgetContents);
    setSizes(ui.label_13, 20, 0, 20, Unlimited);
    ui.label_13->setStyleSheet(separatorSheet);
    ui.horizontalLayout->addWidget(ui.label_13);
    for (int i = 0; i < 4; ++i)
        buildStereoStrip(ui, i);
    for (int k = 1; k <= 4; ++k)
        buildEffectStrip(ui, k);

    // Takes the width left over in a wide window, so the strips stay packed to the left.
    ui.rowSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui.horizontalLayout->addItem(ui.rowSpacer);
    ui.scrollArea->setWidget(ui.scrollAreaWidgetContents);
    // Spans rows 0 and 1, because column 2 splits into the selector above and the level block
    // below.
    ui.gridLayout_60->addWidget(ui.scrollArea, 0, 0, 2, 1);
}

void buildStack(Ui_SelectView &ui, QWidget *page)
{
    ui.stackedWidget = make<QStackedWidget>(QStringLiteral("stackedWidget"), page);
    setSizes(ui.stackedWidget, 80, 0, 80, Unlimited);
    ui.stackedWidget->setStyleSheet(busStackSheet);
    // Must count up from 0, since the pages' places in the stack follow from it.
    for (int number = 0; number < Ui_SelectView::BusPageCount; ++number)
        buildBusPage(ui, number);
    ui.gridLayout_60->addWidget(ui.stackedWidget, 0, 1, 2, 1);
}

void buildSelector(Ui_SelectView &ui, QWidget *page)
{
    ui.scrollArea_send = make<QScrollArea>(QStringLiteral("scrollArea_send"), page);
    setSizes(ui.scrollArea_send, 55, 100, 55, Unlimited);
    ui.scrollArea_send->setStyleSheet(selectorScrollAreaSheet);
    // A bar that is shown at all times keeps the width left for the buttons the same, however tall
    // the page is.
    ui.scrollArea_send->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.scrollArea_send->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.scrollArea_send->setWidgetResizable(true);
    ui.scrollAreaWidgetContents_2 = make<QWidget>(QStringLiteral("scrollAreaWidgetContents_2"),
                                                  nullptr);
    // The height of 363 is that of eleven buttons of 33, the main one and ten buses; the scroll
    // area resizes it later.
    ui.scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 48, 363));
    ui.scrollAreaWidgetContents_2->setStyleSheet(selectorContentsSheet);
    ui.verticalLayout_144 = make<QVBoxLayout>(QStringLiteral("verticalLayout_144"),
                                              ui.scrollAreaWidgetContents_2);
    ui.verticalLayout_144->setSpacing(0);
    ui.verticalLayout_144->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < Ui_SelectView::BusPageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("toolButton_MAIN_S")
                                    : QStringLiteral("toolButton_AUX%1_S").arg(i);
        auto *button = make<QToolButton>(name, ui.scrollAreaWidgetContents_2);
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
        button->setSizePolicy(policy);
        setSizes(button, selectorLooks[i].minimumWidth, 33, selectorLooks[i].maximumWidth, 33);
        QFont font;
        font.setPointSize(9);
        button->setFont(font);
        button->setStyleSheet(emptySheet);
        button->setArrowType(Qt::NoArrow);
        ui.verticalLayout_144->addWidget(button);
        // Index i belongs to page i of the stack, with 0 for the main output; the captions rely on
        // the same order.
        ui.selectorButtons[i] = button;
    }
    // Takes the height below the last button, so the buttons stay together at the top.
    ui.selectorSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui.verticalLayout_144->addItem(ui.selectorSpacer);
    ui.scrollArea_send->setWidget(ui.scrollAreaWidgetContents_2);
    ui.gridLayout_60->addWidget(ui.scrollArea_send, 0, 2, 1, 1);
}

// The sheet is held by reference and must outlive the look; the ones used are constants of the
// whole program.
struct BarLook
{
    int minimum, maximum, height;
    const QString &sheet;
};

QProgressBar *makeBar(const QString &name, QWidget *column, const BarLook &look)
{
    auto *bar = make<QProgressBar>(name, column);
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHeightForWidth(bar->sizePolicy().hasHeightForWidth());
    bar->setSizePolicy(policy);
    setSizes(bar, 15, look.height, 15, look.height);
    bar->setStyleSheet(look.sheet);
    bar->setMinimum(look.minimum);
    bar->setMaximum(look.maximum);
    // Has to follow the range: QProgressBar ignores a value outside its limits, so 120 would be
    // dropped under the default 0 to 100.
    bar->setValue(look.minimum);
    bar->setAlignment(Qt::AlignCenter);
    bar->setTextVisible(true);
    bar->setOrientation(Qt::Vertical);
    bar->setInvertedAppearance(false);
    bar->setTextDirection(QProgressBar::BottomToTop);
    return bar;
}

// One column of three bars, red on top: progressBar_L3, L2, L1 (or R).
QFrame *makeLevelColumn(const QString &side, const QString &layoutName, QWidget *parent,
                        QVBoxLayout **layout, QProgressBar *(&bars)[3])
{
    auto *column = make<QFrame>(QStringLiteral("progressBar_") + side, parent);
    setSizes(column, 17, 352, 17, 352);
    column->setStyleSheet(levelColumnSheet);
    column->setFrameShape(QFrame::NoFrame);
    column->setFrameShadow(QFrame::Raised);
    *layout = make<QVBoxLayout>(layoutName, column);
    (*layout)->setSpacing(0);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    // The ranges meet at 90 and 120 and cover 0 to 127 without a gap. A level of 100 lies a third
    // of the way up the middle bar, (100 - 90) / (120 - 90). The heights add up to 350 and fit the
    // column of 352.
    const BarLook looks[3] = {{120, 127, 40, levelTopBarSheet},
                              {90, 120, 110, levelMiddleBarSheet},
                              {0, 90, 200, levelBottomBarSheet}};
    for (int i = 0; i < 3; ++i) {
        // The index runs from the top and the name from the bottom: bars[0] is number 3 and
        // bars[2] number 1.
        bars[i] = makeBar(QStringLiteral("progressBar_%1%2").arg(side).arg(3 - i), column, looks[i]);
        (*layout)->addWidget(bars[i]);
    }
    return column;
}

void buildLevelBlock(Ui_SelectView &ui, QWidget *page)
{
    ui.frame_LR = make<QFrame>(QStringLiteral("frame_LR"), page);
    // Fixed at 360 high, so the selector above gets what remains of the page height.
    setSizes(ui.frame_LR, 55, 360, 55, 360);
    ui.frame_LR->setStyleSheet(levelFrameSheet);
    ui.frame_LR->setFrameShape(QFrame::NoFrame);
    ui.frame_LR->setFrameShadow(QFrame::Raised);
    ui.horizontalLayout_21 = make<QHBoxLayout>(QStringLiteral("horizontalLayout_21"), ui.frame_LR);
    ui.horizontalLayout_21->setSpacing(2);
    ui.horizontalLayout_21->setContentsMargins(10, 0, 10, 0);

    // Filled from the top bar down, so entry 0 goes to progressBar_L3 and entry 2 to
    // progressBar_L1.
    QProgressBar *left[3];
    ui.progressBar_L = makeLevelColumn(QStringLiteral("L"), QStringLiteral("verticalLayout_32"),
                                       ui.frame_LR, &ui.verticalLayout_32, left);
    ui.progressBar_L3 = left[0];
    ui.progressBar_L2 = left[1];
    ui.progressBar_L1 = left[2];
    ui.horizontalLayout_21->addWidget(ui.progressBar_L);
    QProgressBar *right[3];
    ui.progressBar_R = makeLevelColumn(QStringLiteral("R"), QStringLiteral("verticalLayout_33"),
                                       ui.frame_LR, &ui.verticalLayout_33, right);
    ui.progressBar_R3 = right[0];
    ui.progressBar_R2 = right[1];
    ui.progressBar_R1 = right[2];
    ui.horizontalLayout_21->addWidget(ui.progressBar_R);
    ui.gridLayout_60->addWidget(ui.frame_LR, 1, 2, 1, 1);
}
} // namespace

void Ui_SelectView::setupUi(QWidget *SelectView)
{
    // A name set by the caller is kept, but the background sheet matches only the name SelectView.
    if (SelectView->objectName().isEmpty())
        SelectView->setObjectName(QStringLiteral("SelectView"));
    SelectView->resize(1321, 653);
    SelectView->setStyleSheet(overviewBackgroundSheet);

    // Must come before the builders, as each of them adds its part to this grid.
    gridLayout_60 = make<QGridLayout>(QStringLiteral("gridLayout_60"), SelectView);
    gridLayout_60->setSpacing(0);
    gridLayout_60->setContentsMargins(0, 0, 0, 0);

    buildStripRow(*this, SelectView);
    buildStack(*this, SelectView);
    buildSelector(*this, SelectView);
    buildLevelBlock(*this, SelectView);

    retranslateUi(SelectView);
    // Without this the stack would show page 0, the first one added. It runs before the slots are
    // connected by name, so the change of page does not reach them.
    stackedWidget->setCurrentIndex(10);
    // Has to stay last: it matches slots to children by object name and sees only the children
    // that exist and are named at that moment.
    QMetaObject::connectSlotsByName(SelectView);
}
