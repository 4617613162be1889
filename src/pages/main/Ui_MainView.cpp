/*
 * Builds the widget tree of the main page: the graph with its Reset button on top and, below it, a
 * row of input strip, page area, output strip and main bus bars. setupUi creates the two outer
 * layouts first, because the helper steps append to them and their call order becomes the order on
 * screen. Both strips come from one routine that pairs a table of object names with an array of
 * references to the class's pointers, and the bars are built in much the same way. The object
 * names matter beyond this code, since style sheet selectors and MainView's on_... slots find
 * widgets by them.
 */
#include "pages/main/Ui_MainView.h"

#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// This is 2^24 - 1, Qt's own default maximum for a widget side, so passing it as a maximum leaves
// that direction unconstrained.
constexpr int NoLimit = 16777215;

// Style sheets of the form, one constant each.
const char MainSheet[] =
    "QWidget#MainView{background-color: rgb(60, 60, 60);}"
    "QLineEdit{border: 1px solid rgb(194, 194, 194);border-radius: 2px;}"
    "QLineEdit:hover,QLineEdit:focus{border: 1px solid rgb(0, 179, 255);border-radius: 2px;}";
// The rule names one object because a plain QWidget rule would also put the border on the graph
// and the button inside the frame.
const char EqFrameSheet[] =
    "QWidget#widget_EQ_Frame{background-color: rgb(60, 60,60);border: 1px solid rgb(100,100,100);"
    "border-radius: 6px;}";
// Without a selector the declaration also reaches child widgets; Reset sits inside the graph and
// keeps its look through ResetSheet.
const char GraphSheet[] = "background-color: rgb(0, 0, 0);";
const char ResetSheet[] =
    "QToolButton{border: 1px solid rgb(255,255,255,30);border-radius: 3px;"
    "color: rgb(255,255,255,180);background-color: rgb(255,255,255,30);}"
    "QToolButton:hover{border: 1px solid rgb(255,255,255,180);background-color: rgb(255,255,255,200);"
    "color: rgb(0, 0, 0);}"
    "QToolButton:pressed{border: 1px solid rgb(255,255,255,180);background-color: rgb(255,255,255,200);"
    "color: rgb(0, 0, 0);}";
// Matches only the object called "frame", which is the input strip. The output strip is called
// "frame_3", so this rule would leave it unstyled; it takes PanelSheet.
const char StripFrameSheet[] =
    "QFrame#frame{background-color: rgb(60, 60,60);border: 1px solid rgb(100,100,100);border-radius: 6px;}";
// A type selector, so it also reaches QFrame descendants such as QLabel. Children that need
// another border must override it in their own sheet, as ValueLabelSheet and BarFrameSheet do.
const char PanelSheet[] =
    "QFrame{background-color: rgb(60, 60,60);border: 1px solid rgb(100,100,100);border-radius: 6px;}";
// A macro rather than a constant, because adjacent string literals are joined at compile time:
// PageAreaSheet can then append these rules to its own in a single array.
#define K47M_COMBO_RULES \
    "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);" \
    "border: 1px solid rgb(50,50,50);}" \
    "QComboBox:!editable{background-color: rgb(0, 47, 83);}" \
    "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}" \
    "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}" \
    "QComboBox:on{padding-top: 3px;padding-left: 4px;}" \
    "QComboBox::down-arrow:on{top: 1px;left: 1px;}" \
    "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;" \
    "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}" \
    "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}" \
    "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;" \
    "border-radius: 3px;}"
const char ComboSheet[] = K47M_COMBO_RULES;
// The page area styles every combo box of the detail pages as well.
const char PageAreaSheet[] =
    "QWidget#widget_control{background-color: rgb(60, 60,60);border: 1px solid rgb(100,100,100);"
    "border-radius: 6px;}" K47M_COMBO_RULES;
#undef K47M_COMBO_RULES
const char EnterSheet[] =
    "QToolButton{border: 1px solid rgb(50,50,50);border-radius: 4px;color: rgb(150,150, 150);"
    "background-color: rgb(0, 47, 83);}"
    "QToolButton:hover{background-color: rgb(0, 56, 100);}"
    "QToolButton:pressed{background-color: rgb(0, 56, 100);}";
const char MuteSheet[] =
    "QToolButton{border: 1px solid gray;border-radius: 3px;color: rgb(0, 0,0);"
    "background-color: rgb(229, 74, 74);}"
    "QToolButton:hover{background-color: rgb(255, 79, 79);}"
    "QToolButton:pressed{background-color: rgb(221, 242, 255,0);}";
const char PflSheet[] =
    "QToolButton{border: 1px solid gray;border-radius: 3px;color: rgb(0,0,0);"
    "background-color: rgb(223, 223, 89);}"
    "QToolButton:hover{background-color: rgb(241, 241, 96);}"
    "QToolButton:pressed{background-color: rgb(221, 242, 255,0);}";
const char ValueLabelSheet[] =
    "QLabel{border: 1px solid rgb(194, 194, 194);color: rgb(255,255,255);border-radius: 2px;}";
// The handle image name really contains a blank.
const char FaderSheet[] =
    "QSlider::groove:vertical{width: 4px;background: rgb(0,0,0);border-radius: 2px;margin: 20 0px;}"
    "QSlider::handle:vertical{height: 40px;width: 10px;margin: -20 -11px;"
    "border-image: url(:/new/prefix1/image/Fader.png);}"
    "QSlider::handle:vertical:focus{border-image: url(:/new/prefix1/image/Fader_hover .png);}"
    "QSlider::handle:vertical:hover{border-image: url(:/new/prefix1/image/Fader_hover .png);}";
const char BarFrameSheet[] = "QFrame{border: 0px;}";
// The three bar sheets are drawn to look like one column: red rounds the top and drops its bottom
// border, yellow has neither top nor bottom border, and green drops its top border. Changing the
// order of the segments would break that outline.
const char BarRedSheet[] =
    "QProgressBar{text-align: center;border: 1px solid grey;border-top-right-radius: 7px;"
    "border-top-left-radius: 7px;border-bottom: 0px;background-color: rgb(255, 0, 0,50);}"
    "QProgressBar::chunk{background-color: rgb(220, 0, 0);border-top-right-radius: 6px;"
    "border-top-left-radius: 6px;}";
const char BarYellowSheet[] =
    "QProgressBar{text-align: center;border: 1px solid grey;border-top: 0px;border-bottom: 0px;"
    "border-radius: 0px;background-color: rgb(255, 255, 0,50);}"
    "QProgressBar::chunk{background-color: rgb(220, 220, 0);}";
const char BarGreenSheet[] =
    "QProgressBar{text-align: center;border: 1px solid grey;border-radius: 0px;border-top: 0px;"
    "background-color: rgb(0, 255, 0 , 50);}"
    "QProgressBar::chunk{background-color: rgb(0, 220, 0);}";

// The two channel strips: the same build, different names.
struct MeterColumnNames {
    const char *column;
    const char *grid;
    const char *above;
    const char *meter;
    const char *below;
};

// Object names of one strip. They mirror, field by field, the references in the local Strip of
// setupStrip; a name put in the wrong field would end up on the wrong widget without a compile
// error.
struct StripNames {
    const char *frame;
    const char *frameSheet;
    const char *box;
    const char *picker;
    const char *row;
    const char *buttons;
    const char *enter;
    const char *mute;
    const char *pfl;
    const char *level;
    const char *faderGrid;
    const char *fader;
    MeterColumnNames columns[2];
    int spacerHeight;
};

// Index 0 is the input strip and 1 the output strip, as in the strips array of setupStrip. Qt
// connects slots by these names: "comboBox_INCH" is what ties the picker to
// on_comboBox_INCH_currentIndexChanged. Renaming an entry still compiles but loses that connection
// at run time.
const StripNames kStrips[2] = {
    {"frame", StripFrameSheet, "verticalLayout_4", "comboBox_INCH", "horizontalLayout_3",
     "verticalLayout", "toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Input",
     "label_Input_Vol", "gridLayout_74", "horizontalSlider_Input",
     {{"gridWidget_54", "gridLayout_91", "widget_157", "vumeter_in_L", "widget_159"},
      {"gridWidget_55", "gridLayout_92", "widget_160", "vumeter_in_R", "widget_162"}},
     17},
    {"frame_3", PanelSheet, "verticalLayout_5", "comboBox_OUTCH", "horizontalLayout_4",
     "verticalLayout_2", "toolButton_Output_enter", "toolButton_Mute_Output", "toolButton_PFL_Output",
     "label_Output_Vol", "gridLayout_75", "horizontalSlider_Output",
     {{"gridWidget_56", "gridLayout_93", "widget_163", "vumeter_out_L", "widget_165"},
      {"gridWidget_57", "gridLayout_94", "widget_166", "vumeter_out_R", "widget_168"}},
     20},
};

// Main bus bars: two columns of three bars, listed top to bottom.
struct BarColumnNames {
    const char *frame;
    const char *layout;
    const char *bars[3];
};

// The bars run 3, 2, 1 because the highest number is the top segment. The order must agree with
// kBarSegments and with the pointers in setupLevelBars.
const BarColumnNames kBarColumns[2] = {
    {"progressBar_L", "verticalLayout_7", {"progressBar_L3", "progressBar_L2", "progressBar_L1"}},
    {"progressBar_R", "verticalLayout_8", {"progressBar_R3", "progressBar_R2", "progressBar_R1"}},
};

// One segment of a bar column: its pixel height, the part of the level scale it covers, and its
// colours.
struct BarSegment {
    int height;
    int minimum;
    int maximum;
    const char *sheet;
};

// Neighbouring ranges share their limit, so the three bars form one scale from 0 to 127. A level
// of 100 means green full at 90, yellow at 100 (a third of its 90 to 120) and red empty at 120.
// QProgressBar ignores a value outside its range, so a level has to be clamped for each bar:
// sending 100 to the green bar would leave it unchanged. The heights add up to 370 pixels.
const BarSegment kBarSegments[3] = {
    {40, 120, 127, BarRedSheet},
    {110, 90, 120, BarYellowSheet},
    {220, 0, 90, BarGreenSheet},
};

// For object names and style sheets, which are plain ASCII. The Chinese captions must go through
// tr, since reading their UTF-8 bytes as Latin-1 would garble them.
QString text(const char *latin1) { return QString::fromLatin1(latin1); }

// Returns the object with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(text(name));
    return object;
}

// The fixed 60 x 25 size keeps the three buttons of a strip aligned with each other and with the
// level label, which is 60 wide too.
QToolButton *stripButton(QWidget *parent, const char *name, const char *sheet)
{
    QToolButton *button = named(new QToolButton(parent), name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(60, 25);
    button->setStyleSheet(text(sheet));
    button->setArrowType(Qt::NoArrow);
    return button;
}

// Looks up the "MainView" context and returns the source text when the catalogue has no entry.
// MainView::retranslate uses the "QToolButton" context for the same button captions, so a caption
// translated in one context is not thereby translated in the other.
QString tr(const char *source) { return QCoreApplication::translate("MainView", source); }

QStringList translated(std::initializer_list<const char *> sources)
{
    QStringList list;
    for (const char *s : sources)
        list << tr(s);
    return list;
}

} // namespace

// Meant to run once per page: a widget that already has a layout does not accept a second one.
// Widgets get a parent on creation, and that parent deletes them.
void Ui_MainView::setupUi(QWidget *page)
{
    // A name set earlier is kept, but the background rule in MainSheet applies only to an object
    // called "MainView".
    if (page->objectName().isEmpty())
        page->setObjectName(text("MainView"));
    page->resize(958, 656);
    page->setStyleSheet(text(MainSheet));

    verticalLayout_3 = named(new QVBoxLayout(page), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    // Needs verticalLayout_3, to which it adds the graph frame as the upper item.
    setupGraph(page);

    // Created without a parent; the addLayout call below hands it to verticalLayout_3. Until then
    // it cannot give widgets a parent, which is why the strips, page area and bars are created
    // with page as theirs.
    horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);

    setupStrip(page, 0);

    widget_control = named(new QWidget(page), "widget_control");
    // Equal minimum and maximum heights pin the area to the 380 pixels of the strips and bars,
    // while its width may grow. The row needs at least 90 + 690 + 90 + 50 plus three gaps of 2,
    // which is 926; with the outer margins that is 936 of the initial 958. Of the initial height
    // of 656, the graph frame gets 656 - 10 - 2 - 380 = 264.
    widget_control->setMinimumSize(690, 380);
    widget_control->setMaximumSize(NoLimit, 380);
    widget_control->setStyleSheet(text(PageAreaSheet));
    horizontalLayout_2->addWidget(widget_control);

    setupStrip(page, 1);
    setupLevelBars(page);

    verticalLayout_3->addLayout(horizontalLayout_2);

    // Must come before the slots are connected: filling a picker moves its index from -1 to 0, and
    // MainView's index slots would take that for a choice.
    retranslateUi(page);
    // Connects by object name, so it has to follow the creation and naming of all the children it
    // should find.
    QMetaObject::connectSlotsByName(page);
}

void Ui_MainView::setupGraph(QWidget *page)
{
    widget_EQ_Frame = named(new QWidget(page), "widget_EQ_Frame");
    widget_EQ_Frame->setMinimumSize(0, 200);
    widget_EQ_Frame->setStyleSheet(text(EqFrameSheet));

    horizontalLayout = named(new QHBoxLayout(widget_EQ_Frame), "horizontalLayout");
    horizontalLayout->setSpacing(2);

    widget_EQ_View = named(new Chartview(widget_EQ_Frame), "widget_EQ_View");
    widget_EQ_View->setMinimumSize(0, 0);
    widget_EQ_View->setMaximumSize(NoLimit, NoLimit);
    widget_EQ_View->setSizeIncrement(0, 300);
    widget_EQ_View->setStyleSheet(text(GraphSheet));

    // Keeps Reset in the graph's lower right corner at any size.
    horizontalLayout_5 = named(new QHBoxLayout(widget_EQ_View), "horizontalLayout_5");
    // A margin of -1 leaves the left and top sides to the style; 20 and 25 hold the button off the
    // right and bottom edges.
    horizontalLayout_5->setContentsMargins(-1, -1, 20, 25);
    // The 840 is only a preferred width. The Expanding policy lets the spacer shrink as well as
    // grow, so it does not force a minimum width on the graph.
    horizontalSpacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer);

    verticalLayout_6 = named(new QVBoxLayout(), "verticalLayout_6");
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(verticalSpacer);

    toolButton_Reset = named(new QToolButton(widget_EQ_View), "toolButton_Reset");
    toolButton_Reset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButton_Reset->setFixedSize(50, 25);
    QFont resetFont;
    resetFont.setPointSize(11);
    resetFont.setBold(true);
    // On the 0 to 99 weight scale 75 is bold, so this agrees with setBold above. Being the later
    // call, it decides the weight.
    resetFont.setWeight(75);
    toolButton_Reset->setFont(resetFont);
    toolButton_Reset->setStyleSheet(text(ResetSheet));
    toolButton_Reset->setArrowType(Qt::NoArrow);
    verticalLayout_6->addWidget(toolButton_Reset);

    horizontalLayout_5->addLayout(verticalLayout_6);
    horizontalLayout->addWidget(widget_EQ_View);
    verticalLayout_3->addWidget(widget_EQ_Frame);
}

// Builds one strip and appends it to horizontalLayout_2, so the calls must come in left-to-right
// order. side must be 0 for input or 1 for output; it indexes two arrays without a check.
void Ui_MainView::setupStrip(QWidget *page, int side)
{
    struct MeterColumn {
        QWidget *&column;
        QGridLayout *&grid;
        QWidget *&above;
        Vumeter2 *&meter;
        QWidget *&below;
    };
    // Holds references to the class's own pointers, so assigning to s.fader sets
    // horizontalSlider_Input or horizontalSlider_Output directly. Binding a reference does not
    // read the pointer, so the members need not be set beforehand.
    struct Strip {
        QFrame *&frame;
        QVBoxLayout *&box;
        MComboBox *&picker;
        QHBoxLayout *&row;
        QSpacerItem *&leftSpacer;
        QVBoxLayout *&buttons;
        QToolButton *&enter;
        QToolButton *&mute;
        QToolButton *&pfl;
        QLabel *&level;
        QGridLayout *&faderGrid;
        MSlider *&fader;
        MeterColumn columns[2];
        QSpacerItem *&rightSpacer;
    };
    // Filled by position, in the field order of Strip and in step with kStrips. Swapping two
    // pointers of the same type, such as mute and pfl, would compile and mix up the buttons.
    Strip strips[2] = {
        {frame, verticalLayout_4, comboBox_INCH, horizontalLayout_3, horizontalSpacer_2, verticalLayout,
         toolButton_Input_enter, toolButton_Mute_Input, toolButton_PFL_Input, label_Input_Vol,
         gridLayout_74, horizontalSlider_Input,
         {{gridWidget_54, gridLayout_91, widget_157, vumeter_in_L, widget_159},
          {gridWidget_55, gridLayout_92, widget_160, vumeter_in_R, widget_162}},
         horizontalSpacer_3},
        {frame_3, verticalLayout_5, comboBox_OUTCH, horizontalLayout_4, horizontalSpacer_4, verticalLayout_2,
         toolButton_Output_enter, toolButton_Mute_Output, toolButton_PFL_Output, label_Output_Vol,
         gridLayout_75, horizontalSlider_Output,
         {{gridWidget_56, gridLayout_93, widget_163, vumeter_out_L, widget_165},
          {gridWidget_57, gridLayout_94, widget_166, vumeter_out_R, widget_168}},
         horizontalSpacer_5},
    };
    Strip &s = strips[side];
    const StripNames &n = kStrips[side];

    s.frame = named(new QFrame(page), n.frame);
    s.frame->setFixedSize(90, 380);
    s.frame->setStyleSheet(text(n.frameSheet));
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.frame->setFrameShadow(QFrame::Raised);

    s.box = named(new QVBoxLayout(s.frame), n.box);
    s.box->setContentsMargins(4, 3, 4, 2);

    s.picker = named(new MComboBox(s.frame), n.picker);
    s.picker->setFixedSize(80, 30);
    QFont pickerFont;
    pickerFont.setPointSize(10);
    s.picker->setFont(pickerFont);
    s.picker->setFocusPolicy(Qt::StrongFocus);
    s.picker->setStyleSheet(text(ComboSheet));
    s.box->addWidget(s.picker);

    s.row = named(new QHBoxLayout(), n.row);
    s.row->setSpacing(0);
    s.leftSpacer = new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    s.row->addItem(s.leftSpacer);

    s.buttons = named(new QVBoxLayout(), n.buttons);
    s.buttons->setSpacing(2);
    s.enter = stripButton(s.frame, n.enter, EnterSheet);
    s.buttons->addWidget(s.enter);
    s.mute = stripButton(s.frame, n.mute, MuteSheet);
    s.buttons->addWidget(s.mute);
    s.pfl = stripButton(s.frame, n.pfl, PflSheet);
    s.buttons->addWidget(s.pfl);

    s.level = named(new QLabel(s.frame), n.level);
    s.level->setFixedSize(60, 20);
    s.level->setStyleSheet(text(ValueLabelSheet));
    s.level->setAlignment(Qt::AlignCenter);
    s.buttons->addWidget(s.level);

    s.faderGrid = named(new QGridLayout(), n.faderGrid);
    s.faderGrid->setSpacing(0);
    s.faderGrid->setContentsMargins(-1, -1, 0, -1);

    s.fader = named(new MSlider(s.frame), n.fader);
    s.fader->setMinimumSize(60, 100);
    s.fader->setMaximumSize(60, 296);
    s.fader->setSizeIncrement(20, 0);
    s.fader->setFocusPolicy(Qt::WheelFocus);
    s.fader->setStyleSheet(text(FaderSheet));
    s.fader->setRange(0, 250);
    // A starting position only. The change signal cannot reach the page's on_horizontalSlider_...
    // slots yet, because they are connected at the end of setupUi.
    s.fader->setValue(50);
    s.fader->setOrientation(Qt::Vertical);
    s.fader->setTickPosition(QSlider::TicksBothSides);
    s.faderGrid->addWidget(s.fader, 0, 0);

    // Column 0 is the left meter and 1 the right; they go into grid columns 1 and 2, beside the
    // fader in column 0.
    for (int c = 0; c < 2; ++c) {
        MeterColumn &m = s.columns[c];
        const MeterColumnNames &mn = n.columns[c];
        m.column = named(new QWidget(s.frame), mn.column);
        m.column->setMinimumSize(0, 100);
        // The same maximum height as the fader, so both can span the same length. At 296 the
        // margins leave 294 pixels, which the row stretches below divide into 84, 147 and 63 if
        // the widgets' minimum sizes allow it.
        m.column->setMaximumSize(7, 296);
        m.grid = named(new QGridLayout(m.column), mn.grid);
        m.grid->setSpacing(0);
        m.grid->setContentsMargins(1, 1, 1, 1);
        // An empty widget that only takes up space, like the one below the meter, so that the
        // meter covers just part of the fader's travel.
        m.above = named(new QWidget(m.column), mn.above);
        m.grid->addWidget(m.above, 0, 0);
        m.meter = named(new Vumeter2(m.column), mn.meter);
        m.meter->setMinimumSize(0, 0);
        m.meter->setMaximumSize(NoLimit, NoLimit);
        m.grid->addWidget(m.meter, 1, 0);
        m.below = named(new QWidget(m.column), mn.below);
        m.grid->addWidget(m.below, 2, 0);
        // The meter takes 7/14 of the column, 4/14 above and 3/14 below it.
        m.grid->setRowStretch(0, 4);
        m.grid->setRowStretch(1, 7);
        m.grid->setRowStretch(2, 3);
        s.faderGrid->addWidget(m.column, 0, c + 1);
    }
    s.buttons->addLayout(s.faderGrid);
    s.row->addLayout(s.buttons);

    s.rightSpacer = new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    s.row->addItem(s.rightSpacer);
    s.box->addLayout(s.row);

    horizontalLayout_2->addWidget(s.frame);
}

// Runs after the second setupStrip call, which puts the bars at the right end of the row.
void Ui_MainView::setupLevelBars(QWidget *page)
{
    frame_LR = named(new QFrame(page), "frame_LR");
    frame_LR->setFixedSize(50, 380);
    frame_LR->setStyleSheet(text(PanelSheet));
    frame_LR->setFrameShape(QFrame::NoFrame);
    frame_LR->setFrameShadow(QFrame::Raised);

    horizontalLayout_17 = named(new QHBoxLayout(frame_LR), "horizontalLayout_17");
    horizontalLayout_17->setSpacing(2);
    horizontalLayout_17->setContentsMargins(8, 0, 8, 0);

    // The bars are held as pointers to the member pointers because C++ has no arrays of
    // references; the single fields can stay references.
    struct BarColumn {
        QFrame *&frame;
        QVBoxLayout *&layout;
        QProgressBar **bars[3];
    };
    BarColumn columns[2] = {
        {progressBar_L, verticalLayout_7, {&progressBar_L3, &progressBar_L2, &progressBar_L1}},
        {progressBar_R, verticalLayout_8, {&progressBar_R3, &progressBar_R2, &progressBar_R1}},
    };
    for (int c = 0; c < 2; ++c) {
        BarColumn &col = columns[c];
        const BarColumnNames &names = kBarColumns[c];
        // progressBar_L and progressBar_R are plain frames around the bars, in spite of their
        // names; the actual progress bars carry a digit.
        col.frame = named(new QFrame(frame_LR), names.frame);
        // 372 pixels hold the three segments of 40, 110 and 220 with 2 to spare. With no layout
        // spacing they meet without a gap.
        col.frame->setFixedSize(17, 372);
        col.frame->setStyleSheet(text(BarFrameSheet));
        col.frame->setFrameShape(QFrame::NoFrame);
        col.frame->setFrameShadow(QFrame::Raised);
        col.layout = named(new QVBoxLayout(col.frame), names.layout);
        col.layout->setSpacing(0);
        col.layout->setContentsMargins(0, 0, 0, 0);
        for (int b = 0; b < 3; ++b) {
            const BarSegment &seg = kBarSegments[b];
            QProgressBar *bar = named(new QProgressBar(col.frame), names.bars[b]);
            bar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            bar->setFixedSize(15, seg.height);
            bar->setStyleSheet(text(seg.sheet));
            bar->setRange(seg.minimum, seg.maximum);
            // The lowest value of the segment's range draws an empty bar. It has to follow
            // setRange: 120 lies outside the default range of 0 to 100 and would be ignored.
            bar->setValue(seg.minimum);
            bar->setAlignment(Qt::AlignCenter);
            bar->setTextVisible(true);
            bar->setOrientation(Qt::Vertical);
            bar->setInvertedAppearance(false);
            bar->setTextDirection(QProgressBar::BottomToTop);
            col.layout->addWidget(bar);
            *col.bars[b] = bar;
        }
        horizontalLayout_17->addWidget(col.frame);
    }
    horizontalLayout_2->addWidget(frame_LR);
}

// Does not block signals, unlike fillPicker. Calling it again after setupUi would send the index
// changes of both pickers to MainView's slots and drop the current selection.
void Ui_MainView::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    toolButton_Reset->setText(tr("重置"));
    // Clearing first keeps a repeated call from doubling the entries. MainView::retranslate later
    // replaces these 18 inputs and the 7 outputs below with its own lists of 32 and 11, so picker
    // indexes must be read against those lists once it has run.
    comboBox_INCH->clear();
    comboBox_INCH->insertItems(0, translated({"通道1", "通道2", "通道3", "通道4", "通道5", "通道6",
                                              "通道7", "通道8", "通道9", "通道10", "通道11", "通道12",
                                              "立体声1", "立体声2", "立体声3", "数字", "效果1",
                                              "效果2"}));
    toolButton_Input_enter->setText(tr("进入"));
    toolButton_Mute_Input->setText(tr("静音"));
    toolButton_PFL_Input->setText(tr("监听"));
    label_Input_Vol->setText(QString());
    comboBox_OUTCH->clear();
    comboBox_OUTCH->insertItems(0, translated({"主通道", "辅助1", "辅助2", "辅助3", "辅助4", "辅助5/6",
                                               "辅助7/8"}));
    toolButton_Output_enter->setText(tr("进入"));
    toolButton_Mute_Output->setText(tr("静音"));
    toolButton_PFL_Output->setText(tr("监听"));
    label_Output_Vol->setText(QString());
    // Text is switched on for the bars, and Qt's default format prints a percentage; the empty
    // format keeps the segments free of numbers.
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3,
                              progressBar_R2, progressBar_R1})
        bar->setFormat(QString());
}
