/*
 * Builds the widget tree of the SelectView form as a flat list of entries, parents before their
 * children, with depth, layout slot, sizes, captions and style sheet keys. goldenEntries() walks
 * the form from the outer grid inwards and hands one Golden builder to the strip and page
 * functions, which append to it in turn. The tables supply the irregular object names and numbers,
 * and a Holder per layout carries the running item index from one call to the next. The order of
 * calls is therefore part of the result: moving a call moves its entry and shifts the indexes
 * after it. The functions at the end serve the style sheets, which the entries refer to by key
 * only.
 */
#include "forms/SelectViewGolden.h"

#include "pages/overview/SelectViewFormNames.h"

namespace selectviewgolden {

namespace {

using formtree::Node;
// QWIDGETSIZE_MAX is Qt's default maximum for a widget's width and height, so a maximum of Max
// stands for no limit in that direction.
constexpr int Max = QWIDGETSIZE_MAX;

// Where the next item goes: a layout and its next index.
struct Holder
{
    // Must equal the name given to the layout's own entry, since the name is the only link between
    // an item and its layout.
    QString layout;
    // Widgets, nested layouts and spacers draw from the same count, so every item of a layout has
    // to go through the same Holder object, not a copy.
    int next = 0;
};

// Fluent builder. widget(), layout() and spacer() append an entry; the other public methods change
// the entry appended last. A setter must therefore follow its own item before the next one is
// added, or it lands on the wrong entry.
class Golden
{
public:
    QVector<Entry> entries;

    // parent is the object name of the parent widget, while holder is the layout that places the
    // item. The two differ for nested layouts, where the parent is still the enclosing frame. A
    // null holder means that no layout places the item; row -1 means that the item has no grid
    // cell.
    Golden &widget(int depth, const char *cls, const QString &name, const QString &parent,
                   Holder *holder, int row = -1, int column = -1, int rowSpan = 1, int colSpan = 1)
    {
        Entry e;
        e.node = Node{depth, QString::fromLatin1(cls), name, nullptr, QSize()};
        e.parent = parent;
        place(e, holder, row, column, rowSpan, colSpan);
        entries << e;
        return *this;
    }
    // A layout is stored like a widget with an empty parent name. Without a holder it is the top
    // layout of the widget listed just before it; with one it is nested and uses up a slot of the
    // outer layout.
    Golden &layout(int depth, const char *cls, const QString &name, Holder *holder = nullptr,
                   int row = -1, int column = -1)
    {
        return widget(depth, cls, name, QString(), holder, row, column);
    }
    // A spacer item has no object name, so the direction, "h" or "v", goes into the field where
    // widget() puts the name. It still takes an index from the holder.
    Golden &spacer(int depth, const char *dir, int w, int h, Holder *holder)
    {
        Entry e;
        e.node = Node{depth, QStringLiteral("QSpacerItem"), QString::fromLatin1(dir), nullptr,
                      QSize(w, h)};
        place(e, holder, -1, -1, 1, 1);
        entries << e;
        return *this;
    }
    Golden &sizes(int minW, int minH, int maxW, int maxH)
    {
        last().minimum = QSize(minW, minH);
        last().maximum = QSize(maxW, maxH);
        return *this;
    }
    // Equal minimum and maximum, the state that QWidget::setFixedSize() leaves behind.
    Golden &fixed(int w, int h) { return sizes(w, h, w, h); }
    // Stores the key of the sheet, not its text. The key has to match one in sheetPrints and
    // sheetsByName() to be resolved.
    Golden &sheet(const char *name)
    {
        last().sheet = QString::fromLatin1(name);
        return *this;
    }
    // The flag keeps an explicitly empty caption apart from an entry for which no caption was
    // given, so caption(QString()) is not the same as leaving the call out.
    Golden &caption(const QString &text)
    {
        last().hasCaption = true;
        last().caption = text;
        return *this;
    }
    Golden &spacing(int value)
    {
        last().spacing = value;
        return *this;
    }
    Golden &margins(int l, int t, int r, int b)
    {
        last().margins = QMargins(l, t, r, b);
        return *this;
    }

private:
    // Needs at least one entry; QVector::last() must not be called on an empty vector.
    Entry &last() { return entries.last(); }
    // Fills in the layout name, the index and, for grids, the cell. The first item of a holder
    // gets index 0, the second 1, and so on.
    static void place(Entry &e, Holder *holder, int row, int column, int rowSpan, int colSpan)
    {
        // Without a holder the row and column arguments are ignored as well, and no index is used
        // up.
        if (!holder)
            return;
        e.node.layout = holder->layout;
        e.node.index = holder->next++;
        // Box and stacked layouts pass row -1, which leaves the cell fields of the node at their
        // defaults.
        if (row >= 0) {
            e.node.row = row;
            e.node.column = column;
            e.node.rowSpan = rowSpan;
            e.node.columnSpan = colSpan;
        }
    }
};

// Builds an object name from prefix and number: num("frame", 3) gives "frame_3", num("gridLayout",
// 0) gives "gridLayout".
QString num(const char *prefix, int n)
{
    return n == 0 ? QString::fromLatin1(prefix) : QStringLiteral("%1_%2").arg(prefix).arg(n);
}

// Designer numbers of the object list; 0 is the bare name.
struct Meter { int w, m, a, b; };
// f numbers the strip's frame, v its main vertical layout, p the pan layout, r the routing grid,
// rows its five horizontal layouts and g the fader grid. In Meter, w is the gridWidget, m its
// gridLayout, and a and b the plain widgets above and below the meter.
struct MonoRow { int f, v, p, r, rows[5], g; Meter meter; };
// Channel n uses row n - 1. The numbers follow no formula, so they are listed. Channel 1 has v = 0
// and g = 0, which gives the bare names "verticalLayout" and "gridLayout", while its frame is
// "frame_3".
const MonoRow monoRows[24] = {
    {3, 0, 5, 125, {70, 71, 72, 73, 74}, 0, {4, 6, 6, 7}},
    {4, 6, 13, 63, {39, 52, 56, 53, 57}, 4, {3, 5, 4, 5}},
    {6, 7, 22, 64, {40, 122, 123, 124, 125}, 2, {5, 33, 8, 9}},
    {5, 8, 23, 65, {41, 126, 127, 128, 129}, 3, {6, 34, 10, 11}},
    {8, 9, 24, 66, {42, 130, 131, 132, 133}, 7, {7, 35, 12, 13}},
    {9, 10, 34, 129, {75, 149, 150, 151, 155}, 8, {8, 36, 14, 15}},
    {10, 11, 35, 68, {44, 138, 139, 140, 141}, 9, {9, 37, 16, 17}},
    {11, 12, 36, 69, {45, 142, 143, 144, 145}, 10, {10, 38, 18, 19}},
    {12, 14, 37, 70, {46, 158, 159, 160, 161}, 11, {11, 39, 20, 21}},
    {13, 15, 38, 71, {47, 162, 163, 164, 165}, 12, {12, 40, 22, 23}},
    {14, 16, 39, 72, {48, 166, 167, 168, 169}, 13, {13, 41, 24, 25}},
    {15, 17, 40, 73, {49, 170, 171, 172, 173}, 14, {14, 42, 26, 27}},
    {29, 52, 53, 74, {50, 174, 175, 176, 177}, 15, {15, 43, 28, 29}},
    {30, 54, 55, 84, {51, 178, 179, 180, 181}, 16, {16, 44, 30, 31}},
    {32, 60, 63, 86, {54, 182, 183, 184, 185}, 17, {17, 45, 32, 33}},
    {31, 56, 57, 110, {55, 186, 187, 188, 189}, 18, {18, 46, 34, 35}},
    {33, 64, 71, 111, {58, 190, 191, 192, 193}, 19, {19, 47, 36, 37}},
    {36, 76, 77, 114, {59, 194, 195, 196, 197}, 20, {20, 48, 38, 39}},
    {35, 74, 75, 115, {60, 198, 199, 200, 201}, 21, {21, 49, 40, 41}},
    {34, 72, 73, 116, {61, 202, 203, 204, 205}, 22, {22, 50, 42, 43}},
    {37, 80, 81, 117, {62, 206, 207, 208, 209}, 23, {23, 51, 44, 45}},
    {38, 82, 83, 118, {63, 210, 211, 212, 213}, 24, {24, 52, 46, 47}},
    {39, 84, 85, 119, {64, 214, 215, 216, 217}, 25, {25, 53, 48, 49}},
    {40, 86, 87, 120, {65, 218, 219, 220, 221}, 26, {26, 54, 50, 51}},
};

// ST1, ST2, Digital, Return: names by item and designer numbers.
struct StereoRow
{
    // Full names are kept because these strips do not share one naming pattern: the pan slider of
    // ST1 is a "horizontalSlider_ST1_Pan", but the same field of Return names a label.
    const char *title, *enter, *mute, *pfl, *phantom, *panText, *pan, *left, *right, *subPrefix,
        *faderText, *fader, *titleText;
    // Same meaning as in MonoRow.
    int f, v, p, r, rows[5], g;
    // The left block goes to column 1 of the fader grid, the right one to column 2.
    Meter meters[2];
};
// The order matters: stereoStrip() derives the meter numbers from the row index and treats rows 2
// and 3 as special cases. The title texts are decoded as UTF-8, so the source has to stay in that
// encoding.
const StereoRow stereoRows[4] = {
    {"label_T_ST1", "toolButton_enter_ST1", "toolButton_mute_ST1", "toolButton_PFL_ST1",
     "label_19", "label_ST1_PAN", "horizontalSlider_ST1_Pan", "toolButton_ST1_L",
     "toolButton_ST1_R", "toolButton_ST1_SUB", "label_ST1", "horizontalSlider_ST1", "立体声1",
     16, 18, 41, 121, {66, 222, 223, 224, 225}, 79, {{58, 95, 161, 162}, {59, 96, 163, 164}}},
    {"label_T_ST2", "toolButton_enter_ST2", "toolButton_mute_ST2", "toolButton_PFL_ST2",
     "label_20", "label_ST2_PAN", "horizontalSlider_ST2_Pan", "toolButton_ST2_L",
     "toolButton_ST2_R", "toolButton_ST2_SUB", "label_ST2", "horizontalSlider_ST2", "立体声2",
     41, 65, 66, 122, {67, 146, 147, 148, 152}, 83, {{67, 104, 179, 180}, {72, 109, 189, 190}}},
    {"label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital",
     "toolButton_PFL_Digital", "label_18", "label_DIGITAL_PAN", "horizontalSlider_DIGITAL_Pan",
     "toolButton_DIGITAL_L", "toolButton_DIGITAL_R", "toolButton_DIG_SUB", "label_digital",
     "horizontalSlider_Digital", "数字通道",
     18, 21, 43, 123, {68, 153, 154, 226, 227}, 80, {{60, 97, 165, 166}, {61, 98, 167, 168}}},
    {"label_T_RETURN", "toolButton_enter_Return", "toolButton_mute_Return",
     "toolButton_PFL_Return", "label_34", "label_DIGITAL_L_4", "label_DIGITAL_L_8",
     "toolButton_Return_L", "toolButton_Return_R", "toolButton_Return_SUB", "label_Return",
     "horizontalSlider_Return", "返回通道",
     42, 69, 67, 124, {69, 228, 229, 230, 231}, 85, {{75, 112, 195, 196}, {76, 113, 197, 198}}},
};

// x and y number the two "label_DIGITAL_L" labels in the pan layout, l the red label below it, s
// the "frame_sned" frame and e the layout inside that frame. The other letters are used as in the
// rows above.
struct EffectRow { int f, v, p, x, y, l, s, e, g; Meter meters[2]; };
// Effect k uses row k - 1.
const EffectRow effectRows[4] = {
    {20, 25, 58, 3, 5, 32, 35, 139, 75, {{50, 87, 145, 147}, {51, 88, 148, 150}}},
    {21, 62, 59, 6, 7, 33, 36, 143, 76, {{52, 89, 146, 149}, {53, 90, 151, 152}}},
    {50, 114, 115, 48, 49, 46, 37, 141, 77, {{54, 91, 153, 154}, {55, 92, 155, 156}}},
    {48, 112, 113, 44, 45, 45, 38, 142, 78, {{56, 93, 157, 158}, {57, 94, 159, 160}}},
};

// The page layout is given as a full name because its prefix differs between pages. h numbers the
// horizontal layout inside the route frame.
struct BusRow { const char *pageLayout; int f, v; const char *routeFrame; int h, g; Meter meters[2]; };
// AUX b uses row b - 1. The second meter is left empty for AUX1 to AUX8, whose pages have a single
// meter column; busPage() reads it from AUX9 on.
const BusRow busRows[10] = {
    {"verticalLayout_46", 23, 26, "frame_54", 19, 27, {{66, 103, 177, 178}, {}}},
    {"verticalLayout_47", 24, 27, "frame_19", 17, 28, {{29, 59, 56, 57}, {}}},
    {"verticalLayout_48", 25, 28, "frame_17", 16, 29, {{28, 58, 54, 55}, {}}},
    {"verticalLayout_49", 26, 29, "frame_7", 15, 30, {{68, 105, 181, 182}, {}}},
    {"verticalLayout_51", 27, 30, "frame_2", 8, 31, {{69, 106, 183, 184}, {}}},
    {"verticalLayout_50", 28, 31, "frame_55", 20, 32, {{70, 107, 185, 186}, {}}},
    {"verticalLayout_19", 51, 42, "frame_56", 22, 55, {{71, 108, 187, 188}, {}}},
    {"verticalLayout_4", 52, 140, "frame_57", 23, 56, {{27, 57, 52, 53}, {}}},
    {"verticalLayout_148", 53, 146, "Frame_AUX1", 24, 82, {{64, 101, 173, 174}, {65, 102, 175, 176}}},
    {"gridLayout_61", 59, 147, "Frame_AUX2", 25, 126, {{73, 127, 191, 192}, {74, 128, 193, 194}}},
};

// Title, enter, mute and PFL of every strip and page.
void head(Golden &g, int depth, const QString &frame, Holder &column, const QString &title,
          const QString &titleText, const QString &enter, const QString &mute, const QString &pfl)
{
    // Callers run head() first on a new column, so these four items take indexes 0 to 3 and
    // whatever follows starts at 4.
    g.widget(depth, "QLabel", title, frame, &column).fixed(60, 30).sheet("stripTitleSheet")
        .caption(titleText);
    g.widget(depth, "QToolButton", enter, frame, &column).fixed(60, 30).sheet("enterButtonSheet")
        .caption(QStringLiteral("进入"));
    g.widget(depth, "QToolButton", mute, frame, &column).fixed(60, 30).sheet("muteButtonLitSheet")
        .caption(QStringLiteral("静音"));
    g.widget(depth, "QToolButton", pfl, frame, &column).fixed(60, 30).sheet("pflButtonLitSheet")
        .caption(QStringLiteral("监听"));
}

// Lists a grid of five rows, each a horizontal layout with two buttons. Row 0 holds L and R, rows
// 1 to 4 hold S1 to S8. The buttons are two layouts deep, yet their parent is the frame, because
// Qt parents widgets to the widget that owns the layouts.
void routing(Golden &g, int depth, const QString &frame, Holder &column, int grid,
             const int (&rows)[5], const QString &l, const QString &r, const QString &subPrefix)
{
    // The whole grid takes one slot of the column; its rows count in gridHolder and the buttons in
    // a new pair for each row.
    g.layout(depth, "QGridLayout", num("gridLayout", grid), &column).spacing(0);
    Holder gridHolder{num("gridLayout", grid)};
    for (int row = 0; row < 5; ++row) {
        const QString rowName = num("horizontalLayout", rows[row]);
        g.layout(depth + 1, "QHBoxLayout", rowName, &gridHolder, row, 0).spacing(1);
        Holder pair{rowName};
        // Odd numbers stand on the left, even ones on the right: row 3 gives subPrefix + "5" and
        // subPrefix + "6", with the captions S5 and S6.
        const QString names[2] = {row == 0 ? l : subPrefix + QString::number(row * 2 - 1),
                                  row == 0 ? r : subPrefix + QString::number(row * 2)};
        const QString texts[2] = {row == 0 ? QStringLiteral("L") : QStringLiteral("S%1").arg(row * 2 - 1),
                                  row == 0 ? QStringLiteral("R") : QStringLiteral("S%1").arg(row * 2)};
        for (int side = 0; side < 2; ++side)
            g.widget(depth + 2, "QToolButton", names[side], frame, &pair).fixed(28, 24)
                .sheet("routeButtonSheet").caption(texts[side]);
    }
}

// A meter block at column c of the fader grid; meter empty: the empty block.
void meterBlock(Golden &g, int depth, const QString &frame, Holder &faderGrid, int c,
                const Meter &m, const QString &meter)
{
    // The block widget is both the item in the fader grid and the parent of everything inside, so
    // the inner items name block, not frame, as their parent.
    const QString block = num("gridWidget", m.w);
    g.widget(depth, "QWidget", block, frame, &faderGrid, 0, c).sizes(0, 240, 7, 296);
    // No holder here: this is the block's own top layout, not an item of another one.
    g.layout(depth + 1, "QGridLayout", num("gridLayout", m.m)).spacing(0).margins(1, 1, 1, 1);
    Holder grid{num("gridLayout", m.m)};
    g.widget(depth + 2, "QWidget", num("widget", m.a), block, &grid, 0, 0);
    // With a meter the rows are 0 for the upper widget, 1 for the meter and 2 for the lower
    // widget. Without one the lower widget moves up to row 1 and there are two items instead of
    // three.
    int row = 1;
    if (!meter.isEmpty())
        g.widget(depth + 2, "Vumeter2", meter, block, &grid, row++, 0).sizes(0, 160, Max, 160);
    g.widget(depth + 2, "QWidget", num("widget", m.b), block, &grid, row, 0);
}

// The label is listed with an explicit empty caption.
void faderText(Golden &g, int depth, const QString &frame, Holder &column, const QString &name)
{
    g.widget(depth, "QLabel", name, frame, &column).fixed(60, 20).sheet("faderLabelSheet")
        .caption(QString());
}

// The fader sits in cell (0, 0), and the meter blocks follow from column 1. Call it before
// meterBlock() on the same grid so that it gets index 0. The minimum height is 140 in the strips
// and 180 on the bus pages.
void fader(Golden &g, int depth, const QString &frame, Holder &grid, const QString &name,
           int minimumHeight)
{
    g.widget(depth, "MSlider", name, frame, &grid, 0, 0).sizes(60, minimumHeight, 60, 250)
        .sheet("faderSliderSheet");
}

// Starts a strip: adds its frame to the row and the frame's main layout below it. Returns the
// frame name, which the caller passes on as the parent of the strip's widgets, and sets column for
// the items to come.
QString rowFrame(Golden &g, Holder &row, int f, int v, int maxWidth, Holder &column)
{
    const QString frame = num("frame", f);
    g.widget(4, "QFrame", frame, QStringLiteral("scrollAreaWidgetContents"), &row)
        .sizes(80, 280, maxWidth, Max).sheet("stripFrameSheet");
    g.layout(5, "QVBoxLayout", num("verticalLayout", v)).spacing(2).margins(8, 8, 8, 8);
    // column is an output. Whatever it held is replaced, so counting starts again at 0 for each
    // strip.
    column = Holder{num("verticalLayout", v)};
    return frame;
}

// Lists one channel strip from top to bottom; n runs from 1 to 24, and other values would read
// outside monoRows.
void monoStrip(Golden &g, Holder &row, int n)
{
    const MonoRow &d = monoRows[n - 1];
    Holder column;
    const QString frame = rowFrame(g, row, d.f, d.v, 80, column);
    const QString ch = QStringLiteral("CH%1").arg(n);
    head(g, 6, frame, column, "label_T_" + ch, QStringLiteral("通道%1").arg(n),
         "toolButton_enter_" + ch, "toolButton_mute_" + ch, "toolButton_PFL_" + ch);
    g.widget(6, "QToolButton", "toolButton_48V_" + ch, frame, &column).fixed(60, 30)
        .sheet("phantomButtonLitSheet").caption(QStringLiteral("48V"));
    g.layout(6, "QVBoxLayout", num("verticalLayout", d.p), &column).spacing(0);
    Holder pan{num("verticalLayout", d.p)};
    // Channels 1 to 9 have a pan label fixed at 60 wide, the later ones a range from 20 to 2000.
    // The height is 20 in both cases.
    g.widget(7, "QLabel", "label_" + ch + "_PAN", frame, &pan)
        .sizes(n <= 9 ? 60 : 20, 20, n <= 9 ? 60 : 2000, 20).sheet("panLabelSheet")
        .caption(QStringLiteral("L"));
    g.widget(7, "MSlider", "horizontalSlider_" + ch + "_Pan", frame, &pan).fixed(60, 20)
        .sheet("panSliderSheet");
    routing(g, 6, frame, column, d.r, d.rows, "toolButton_" + ch + "_L", "toolButton_" + ch + "_R",
            "toolButton_" + ch + "_SUB");
    faderText(g, 6, frame, column, "label_" + ch);
    // No spacing is set on this grid, unlike in the stereo and effect strips, so the entry keeps
    // its default there.
    g.layout(6, "QGridLayout", num("gridLayout", d.g), &column);
    Holder grid{num("gridLayout", d.g)};
    fader(g, 7, frame, grid, "horizontalSlider_" + ch, 140);
    // Meter names count from 0: channel 1 has "vumeter_in_L_0" and channel 24 "vumeter_in_L_23".
    meterBlock(g, 7, frame, grid, 1, d.meter, QStringLiteral("vumeter_in_L_%1").arg(n - 1));
}

// A label with an empty caption that fills a place where other strips have a control, such as the
// 48V button or the pan slider. It varies in size only, so the limits are passed in.
void redLabel(Golden &g, int depth, const QString &name, const QString &frame, Holder &holder,
              int minW, int minH, int maxW, int maxH)
{
    g.widget(depth, "QLabel", name, frame, &holder).sizes(minW, minH, maxW, maxH)
        .sheet("redLabelSheet").caption(QString());
}

// Follows the order of monoStrip(), with a red label at index 4 in place of the 48V button and two
// meter blocks instead of one. i is the row in stereoRows, 0 to 3.
void stereoStrip(Golden &g, Holder &row, int i)
{
    const StereoRow &d = stereoRows[i];
    Holder column;
    const QString frame = rowFrame(g, row, d.f, d.v, 80, column);
    head(g, 6, frame, column, d.title, QString::fromUtf8(d.titleText), d.enter, d.mute, d.pfl);
    redLabel(g, 6, d.phantom, frame, column, 0, 30, Max, 30);
    g.layout(6, "QVBoxLayout", num("verticalLayout", d.p), &column).spacing(0);
    Holder pan{num("verticalLayout", d.p)};
    // Return has no pan control: both places in the pan layout are taken by red labels, though the
    // layout itself stays.
    if (i == 3) {
        redLabel(g, 7, d.panText, frame, pan, 20, 20, 2000, 20);
        redLabel(g, 7, d.pan, frame, pan, 50, 20, Max, 20);
    } else {
        // The digital strip has the fixed width of 60 for pan label and slider, while ST1 and ST2
        // let both grow.
        const bool digital = i == 2;
        g.widget(7, "QLabel", d.panText, frame, &pan)
            .sizes(digital ? 60 : 20, 20, digital ? 60 : 2000, 20).sheet("panLabelSheet")
            .caption(QStringLiteral("L"));
        g.widget(7, "MSlider", d.pan, frame, &pan)
            .sizes(digital ? 60 : 50, 20, digital ? 60 : Max, 20).sheet("panSliderSheet");
    }
    routing(g, 6, frame, column, d.r, d.rows, d.left, d.right, QString::fromLatin1(d.subPrefix));
    faderText(g, 6, frame, column, d.faderText);
    g.layout(6, "QGridLayout", num("gridLayout", d.g), &column).spacing(0);
    Holder grid{num("gridLayout", d.g)};
    fader(g, 7, frame, grid, d.fader, 140);
    // The left meters carry on after the 24 channels, 24 to 27, while the right meters start their
    // own count at 0 and run to 3.
    meterBlock(g, 7, frame, grid, 1, d.meters[0], QStringLiteral("vumeter_in_L_%1").arg(24 + i));
    meterBlock(g, 7, frame, grid, 2, d.meters[1], QStringLiteral("vumeter_in_R_%1").arg(i));
}

// k runs from 1 to 4. These strips have no routing grid; a frame of fixed size stands in its
// place. The first strip may be at most 80 wide, the others 100.
void effectStrip(Golden &g, Holder &row, int k)
{
    const EffectRow &d = effectRows[k - 1];
    Holder column;
    const QString frame = rowFrame(g, row, d.f, d.v, k == 1 ? 80 : 100, column);
    head(g, 6, frame, column, QStringLiteral("label_T_Fx%1").arg(k), QStringLiteral("效果%1").arg(k),
         QStringLiteral("toolButton_enter_EFF%1").arg(k), QStringLiteral("toolButton_mute_EFF%1").arg(k),
         QStringLiteral("toolButton_PFL_EFF%1").arg(k));
    g.layout(6, "QVBoxLayout", num("verticalLayout", d.p), &column).spacing(0);
    Holder pan{num("verticalLayout", d.p)};
    // The pan layout comes before the red label here, at indexes 4 and 5, the reverse of the
    // stereo strips.
    redLabel(g, 7, num("label_DIGITAL_L", d.x), frame, pan, 20, 20, 2000, 20);
    redLabel(g, 7, num("label_DIGITAL_L", d.y), frame, pan, 50, 20, Max, 20);
    redLabel(g, 6, num("label", d.l), frame, column, 0, 30, Max, 30);
    g.widget(6, "QFrame", num("frame_sned", d.s), frame, &column).fixed(59, 120)
        .sheet("clearFrameSheet");
    // This layout belongs to the small frame and is listed without items.
    g.layout(7, "QVBoxLayout", num("verticalLayout", d.e)).spacing(1).margins(1, 1, 1, 1);
    faderText(g, 6, frame, column, QStringLiteral("label_EFF%1").arg(k));
    g.layout(6, "QGridLayout", num("gridLayout", d.g), &column).spacing(0);
    Holder grid{num("gridLayout", d.g)};
    fader(g, 7, frame, grid, QStringLiteral("horizontalSlider_EFF%1").arg(k), 140);
    // Both counts continue from the stereo strips: left 28 to 31, right 4 to 7.
    meterBlock(g, 7, frame, grid, 1, d.meters[0], QStringLiteral("vumeter_in_L_%1").arg(27 + k));
    meterBlock(g, 7, frame, grid, 2, d.meters[1], QStringLiteral("vumeter_in_R_%1").arg(3 + k));
}

// page_MAIN (b = 0) or page_AUX{b}; depth 3 is the page.
void busPage(Golden &g, Holder &stack, int b)
{
    const bool isMain = b == 0;
    // Main has its own row because busRows starts at AUX1. The route frame can be null, as its
    // name is read only in the branch for the AUX pages.
    const BusRow mainRow{"verticalLayout_45", 22, 3, nullptr, 61, 81,
                         {{62, 99, 169, 170}, {63, 100, 171, 172}}};
    // Both operands are const lvalues of one type, so d refers to a row without copying it. The
    // test also keeps b = 0 from indexing busRows[-1].
    const BusRow &d = isMain ? mainRow : busRows[b - 1];
    const QString page = isMain ? QStringLiteral("page_MAIN") : QStringLiteral("page_AUX%1").arg(b);
    const QString key = isMain ? QStringLiteral("Main") : QStringLiteral("AUX%1").arg(b);
    // Pages are added in the order of b, so a page's index in the stack equals b: 0 for Main, 10
    // for AUX10.
    g.widget(3, "QWidget", page, QStringLiteral("stackedWidget"), &stack);
    if (isMain)
        g.sheet("emptySheet");
    // AUX10 alone has a grid as page layout, which is why its frame below needs a cell and the
    // other frames do not.
    g.layout(4, b == 10 ? "QGridLayout" : "QVBoxLayout", QString::fromLatin1(d.pageLayout))
        .spacing(0).margins(0, 0, 0, 0);
    Holder pageHolder{QString::fromLatin1(d.pageLayout)};
    const QString frame = num("frame", d.f);
    if (b == 10)
        g.widget(5, "QFrame", frame, page, &pageHolder, 0, 0);
    else
        g.widget(5, "QFrame", frame, page, &pageHolder);
    // Applies to the frame added by either branch above; nothing may be added in between.
    g.sizes(80, 380, 80, Max).sheet("busPageFrameSheet");
    g.layout(6, "QVBoxLayout", num("verticalLayout", d.v)).spacing(8).margins(8, 8, 8, 8);
    Holder column{num("verticalLayout", d.v)};
    head(g, 7, frame, column, isMain ? QStringLiteral("label_T_MAIN") : "label_T_" + key,
         isMain ? QStringLiteral("主输出") : QStringLiteral("编组%1").arg(b),
         "toolButton_enter_" + key, "toolButton_mute_" + key, "toolButton_PFL_" + key);
    // Each branch takes exactly one slot of the column, index 4: the pan layout for Main, the
    // route frame for AUX. The spacer after it is therefore at index 5 on every page.
    if (isMain) {
        g.layout(7, "QVBoxLayout", QStringLiteral("verticalLayout_61"), &column).spacing(0);
        Holder pan{QStringLiteral("verticalLayout_61")};
        g.widget(8, "QLabel", QStringLiteral("label_MAIN_PAN"), frame, &pan).fixed(60, 20)
            .sheet("panLabelSheet").caption(QStringLiteral("L"));
        g.widget(8, "MSlider", QStringLiteral("horizontalSlider_MAIN_Pan"), frame, &pan)
            .fixed(60, 20).sheet("panSliderSheet");
    } else {
        // The L and R buttons sit in the route frame's own layout, so their parent is that frame
        // and not the page frame.
        const QString routeFrame = QString::fromLatin1(d.routeFrame);
        g.widget(7, "QFrame", routeFrame, frame, &column).fixed(59, 26).sheet("busRouteFrameSheet");
        g.layout(8, "QHBoxLayout", num("horizontalLayout", d.h)).spacing(1).margins(1, 1, 1, 1);
        Holder pair{num("horizontalLayout", d.h)};
        g.widget(9, "QToolButton", QStringLiteral("toolButton_SUB%1_L").arg(b), routeFrame, &pair)
            .fixed(28, 24).sheet("busRouteLeftSheet").caption(QStringLiteral("L"));
        g.widget(9, "QToolButton", QStringLiteral("toolButton_SUB%1_R").arg(b), routeFrame, &pair)
            .fixed(28, 24).sheet("busRouteRightSheet").caption(QStringLiteral("R"));
    }
    g.spacer(7, "v", 20, 40, &column);
    faderText(g, 7, frame, column, "label_" + key);
    // True for Main, AUX9 and AUX10. It decides both the explicit spacing of 0 and whether a
    // second meter block is listed.
    const bool twoColumns = isMain || b >= 9;
    g.layout(7, "QGridLayout", num("gridLayout", d.g), &column);
    if (twoColumns)
        g.spacing(0);
    Holder grid{num("gridLayout", d.g)};
    fader(g, 8, frame, grid, "horizontalSlider_" + key, 180);
    // AUX1 to AUX10 use the output meters 0 to 9, and Main follows with 10.
    meterBlock(g, 8, frame, grid, 1, d.meters[0],
               QStringLiteral("vumeter_out_L_%1").arg(isMain ? 10 : b - 1));
    // Main shows "vumeter_in_R_8" in its second block. AUX9 and AUX10 pass an empty name, which
    // makes meterBlock() list the block without a meter.
    if (twoColumns)
        meterBlock(g, 8, frame, grid, 2, d.meters[1],
                   isMain ? QStringLiteral("vumeter_in_R_8") : QString());
}

} // namespace

// Builds a new list on each call. The outer grid has three columns: the strips, the bus pages, and
// the selector buttons above the level display.
QVector<Entry> goldenEntries()
{
    Golden g;
    const QString page = QStringLiteral("SelectView");
    g.layout(0, "QGridLayout", QStringLiteral("gridLayout_60")).spacing(0).margins(0, 0, 0, 0);
    Holder root{QStringLiteral("gridLayout_60")};
    g.widget(1, "QScrollArea", QStringLiteral("scrollArea"), page, &root, 0, 0, 2, 1)
        .sheet("stripScrollAreaSheet");
    // QScrollArea moves its content widget into an internal viewport of this name, so the viewport
    // is the parent. No layout places the content, hence the null holder.
    g.widget(2, "QWidget", QStringLiteral("scrollAreaWidgetContents"),
             QStringLiteral("qt_scrollarea_viewport"), nullptr)
        .sizes(0, 0, Max, Max).sheet("stripRowSheet");
    g.layout(3, "QHBoxLayout", QStringLiteral("horizontalLayout")).spacing(2).margins(3, 3, 3, 3);
    // One count runs through the whole row: channels 0 to 23, the separator 24, stereo strips 25
    // to 28, effects 29 to 32 and the closing spacer 33.
    Holder row{QStringLiteral("horizontalLayout")};
    for (int n = 1; n <= 24; ++n)
        monoStrip(g, row, n);
    g.widget(4, "QLabel", QStringLiteral("label_13"), QStringLiteral("scrollAreaWidgetContents"), &row)
        .sizes(20, 0, 20, Max).sheet("separatorSheet").caption(QString());
    for (int i = 0; i < 4; ++i)
        stereoStrip(g, row, i);
    for (int k = 1; k <= 4; ++k)
        effectStrip(g, row, k);
    g.spacer(4, "h", 40, 20, &row);

    g.widget(1, "QStackedWidget", QStringLiteral("stackedWidget"), page, &root, 0, 1, 2, 1)
        .sizes(80, 0, 80, Max).sheet("busStackSheet");
    // The layout that QStackedWidget creates for itself. It has no object name, and the holder
    // below repeats that so the pages still match it.
    g.layout(2, "QStackedLayout", QString());
    Holder stack{QString()};
    for (int b = 0; b <= 10; ++b)
        busPage(g, stack, b);

    // Takes row 0 of column 2 only; frame_LR fills row 1, next to the two columns that span both
    // rows.
    g.widget(1, "QScrollArea", QStringLiteral("scrollArea_send"), page, &root, 0, 2)
        .sizes(55, 100, 55, Max).sheet("selectorScrollAreaSheet");
    g.widget(2, "QWidget", QStringLiteral("scrollAreaWidgetContents_2"),
             QStringLiteral("qt_scrollarea_viewport"), nullptr)
        .sheet("selectorContentsSheet");
    g.layout(3, "QVBoxLayout", QStringLiteral("verticalLayout_144")).spacing(0).margins(0, 0, 0, 0);
    Holder selector{QStringLiteral("verticalLayout_144")};
    // Index 0 is the Main button, 1 to 10 the AUX buttons. For 9 and 10 the minimum of 48 meets a
    // maximum of 48, so their width is fixed; the others can grow to 50.
    const int minimumWidths[11] = {40, 40, 40, 40, 40, 40, 40, 40, 46, 48, 48};
    for (int i = 0; i < 11; ++i) {
        const QString name = i == 0 ? QStringLiteral("toolButton_MAIN_S")
                                    : QStringLiteral("toolButton_AUX%1_S").arg(i);
        g.widget(4, "QToolButton", name, QStringLiteral("scrollAreaWidgetContents_2"), &selector)
            .sizes(minimumWidths[i], 33, i >= 9 ? 48 : 50, 33).sheet("emptySheet")
            .caption(i == 0 ? QStringLiteral("主") : QStringLiteral("辅%1").arg(i));
    }
    g.spacer(4, "v", 20, 40, &selector);

    g.widget(1, "QFrame", QStringLiteral("frame_LR"), page, &root, 1, 2).fixed(55, 360)
        .sheet("levelFrameSheet");
    g.layout(2, "QHBoxLayout", QStringLiteral("horizontalLayout_21")).spacing(2)
        .margins(10, 0, 10, 0);
    Holder level{QStringLiteral("horizontalLayout_21")};
    // Left and right columns are alike apart from their names; the left one uses
    // verticalLayout_32, the right one verticalLayout_33.
    for (const char *side : {"L", "R"}) {
        const QString column = QStringLiteral("progressBar_%1").arg(side);
        const QString layout = QString::fromLatin1(*side == 'L' ? "verticalLayout_32" : "verticalLayout_33");
        g.widget(3, "QFrame", column, QStringLiteral("frame_LR"), &level).fixed(17, 352)
            .sheet("levelColumnSheet");
        g.layout(4, "QVBoxLayout", layout).spacing(0).margins(0, 0, 0, 0);
        Holder bars{layout};
        const char *sheets[3] = {"levelTopBarSheet", "levelMiddleBarSheet", "levelBottomBarSheet"};
        // Listed from top to bottom while the bar numbers fall: i = 0 gives "progressBar_L3" with
        // height 40, i = 2 gives "progressBar_L1" with height 200. Together they are 350 high in a
        // column fixed at 352.
        const int heights[3] = {40, 110, 200};
        for (int i = 0; i < 3; ++i)
            g.widget(5, "QProgressBar", QStringLiteral("progressBar_%1%2").arg(side).arg(3 - i),
                     column, &bars).fixed(15, heights[i]).sheet(sheets[i]);
    }
    return g.entries;
}

// Length and MD5 (of the UTF-8 text) of each sheet as the object list gives it.
const SheetPrint sheetPrints[sheetPrintCount] = {
    {"overviewBackgroundSheet", 58, "af6522e727d322ed56ce222dd81d0ccc"},
    {"stripScrollAreaSheet", 951, "209c7e4528ea5d269600a31666f52642"},
    {"stripRowSheet", 74, "bd3ae1dc855ba1d52beed0fc58f5e00c"},
    {"stripFrameSheet", 102, "7fbd2d9ee7ec466446cb04418c78bda6"},
    {"stripTitleSheet", 64, "c4c911630723808016c01206211057f6"},
    {"enterButtonSheet", 254, "d6ec4e032a8ab573e73b97749a23fc3a"},
    {"muteButtonLitSheet", 250, "e9bfef420a71e96017e3a5715cd30929"},
    {"pflButtonLitSheet", 252, "85a3a8165969f54edf67c0248da1860d"},
    {"phantomButtonLitSheet", 234, "1e4e8fa97df264724f13eb5dd389aa9b"},
    {"panLabelSheet", 109, "4277d19333b0c73a7d6f3d3f4cb0c1ef"},
    {"panSliderSheet", 484, "74830e053cce89522ffafc2f5099a10a"},
    {"routeButtonSheet", 221, "7bb2dc8b0d6ef234e488a54637f039b1"},
    {"faderLabelSheet", 68, "a9c7672f3704a2deec675a3e0413108d"},
    {"faderSliderSheet", 452, "e2c122d4713af423aef326a847410459"},
    {"separatorSheet", 107, "8b660a9513a1aabd466ae2c23c66acb2"},
    {"redLabelSheet", 107, "84d7f423d745bbb6b4e0cc750b10d14f"},
    {"clearFrameSheet", 78, "800c23a48bb4acc4b3aea7f0fc7af03b"},
    {"busStackSheet", 63, "caa405d0427bd154109f67d81c23fa77"},
    {"emptySheet", 0, "d41d8cd98f00b204e9800998ecf8427e"},
    {"busPageFrameSheet", 98, "4cc6fa294523ea178a6fa59411ea274c"},
    {"busRouteFrameSheet", 76, "72d8d10e2a6b7a94cc8a58a1ff374e88"},
    {"busRouteLeftSheet", 253, "b94060dc6e9baea2d242b1a743c0e726"},
    {"busRouteRightSheet", 252, "2c597c2c5df4691e64d877392efb9fae"},
    {"selectorScrollAreaSheet", 101, "27febff5ed9865fd63a28818fedd69d5"},
    {"selectorContentsSheet", 318, "99e90ccf13460dec304cb563f95d5644"},
    {"levelFrameSheet", 131, "186b33f95e6fa1e7d85fec496f531465"},
    {"levelColumnSheet", 23, "ce73c4cc30f2ec6fe2c409d8e24e34f6"},
    {"levelTopBarSheet", 302, "d2334afe64b82d61493ab07ec1599b1a"},
    {"levelMiddleBarSheet", 219, "6a6d2fd1540f8109ae5d610744cfd1b2"},
    {"levelBottomBarSheet", 199, "5ad29058fe54ee8540f80fffb6a0675c"},
};

// Resolves the keys stored by Golden::sheet() to the strings of the form. A new sheet needs an
// entry here and in sheetPrints under the same key.
const QHash<QString, const QString *> &sheetsByName()
{
    using namespace SelectViewForm;
    // Built once, on the first call. It holds addresses rather than copies, so the strings must
    // outlive every use of the table.
    static const QHash<QString, const QString *> sheets{
        {"overviewBackgroundSheet", &overviewBackgroundSheet},
        {"stripScrollAreaSheet", &stripScrollAreaSheet},
        {"stripRowSheet", &stripRowSheet},
        {"stripFrameSheet", &stripFrameSheet},
        {"stripTitleSheet", &stripTitleSheet},
        {"enterButtonSheet", &enterButtonSheet},
        {"muteButtonLitSheet", &muteButtonLitSheet},
        {"pflButtonLitSheet", &pflButtonLitSheet},
        {"phantomButtonLitSheet", &phantomButtonLitSheet},
        {"panLabelSheet", &panLabelSheet},
        {"panSliderSheet", &panSliderSheet},
        {"routeButtonSheet", &routeButtonSheet},
        {"faderLabelSheet", &faderLabelSheet},
        {"faderSliderSheet", &faderSliderSheet},
        {"separatorSheet", &separatorSheet},
        {"redLabelSheet", &redLabelSheet},
        {"clearFrameSheet", &clearFrameSheet},
        {"busStackSheet", &busStackSheet},
        {"emptySheet", &emptySheet},
        {"busPageFrameSheet", &busPageFrameSheet},
        {"busRouteFrameSheet", &busRouteFrameSheet},
        {"busRouteLeftSheet", &busRouteLeftSheet},
        {"busRouteRightSheet", &busRouteRightSheet},
        {"selectorScrollAreaSheet", &selectorScrollAreaSheet},
        {"selectorContentsSheet", &selectorContentsSheet},
        {"levelFrameSheet", &levelFrameSheet},
        {"levelColumnSheet", &levelColumnSheet},
        {"levelTopBarSheet", &levelTopBarSheet},
        {"levelMiddleBarSheet", &levelMiddleBarSheet},
        {"levelBottomBarSheet", &levelBottomBarSheet},
    };
    return sheets;
}

// The families the form has in several white-space layouts.
bool comparesWithoutBlanks(const QString &sheet)
{
    // The argument is the key of a sheet, not its text. Any other key, known or not, gives false.
    return sheet == QLatin1String("stripFrameSheet") || sheet == QLatin1String("panSliderSheet")
        || sheet == QLatin1String("routeButtonSheet") || sheet == QLatin1String("faderSliderSheet");
}

} // namespace selectviewgolden
