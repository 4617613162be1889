#pragma once

#include "support/FormChecks.h"
#include "support/FormTree.h"

#include <QMap>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

// What one form must be, as data: the form test (tst_forms) runs each of
// these tables' rows through its checks, one file of tables per page.
namespace forms {

// A form built on its page: the page, the form's record, the walk of its
// tree and the walk's parent faults.
struct Built
{
    std::unique_ptr<QWidget> page;
    std::shared_ptr<void> record;
    QVector<formtree::Node> tree;
    QStringList parentFaults;
    // The slots a probe page heard, when the page is one.
    formchecks::SlotLog *log = nullptr;
};

// Builds Ui on page (named name first, when one is given).
template <class Ui, class Page>
std::unique_ptr<Built> buildOn(std::unique_ptr<Page> page, const QString &name = QString())
{
    auto built = std::make_unique<Built>();
    if (!name.isEmpty())
        page->setObjectName(name);
    auto ui = std::make_shared<Ui>();
    ui->setupUi(page.get());
    if constexpr (std::is_base_of<formchecks::SlotLog, Page>::value)
        built->log = page.get();
    built->record = ui;
    built->tree = formtree::walk(page.get(), &built->parentFaults);
    built->page = std::move(page);
    return built;
}

template <class Ui, class Page = QWidget>
std::unique_ptr<Built> build(const QString &name = QString())
{
    return buildOn<Ui>(std::make_unique<Page>(), name);
}

template <class Ui>
const Ui &recordOf(const Built &built)
{
    return *static_cast<const Ui *>(built.record.get());
}

// Golden entries whose places are not checked.
inline QVector<formchecks::Placed> unplaced(const QVector<formtree::Node> &nodes)
{
    QVector<formchecks::Placed> placed;
    for (const formtree::Node &node : nodes)
        placed << formchecks::Placed{node, nullptr};
    return placed;
}

// How a sheet compares: as written, with each run of white space as one
// blank, with no white space at all, or as a part of the widget's sheet.
enum class Compare { Exact, Simplified, WithoutBlanks, Contains, StartsWith };

struct SizeRow
{
    QString name;
    QSize minimum, maximum;
};
// ticks -1: not checked.
struct SliderRow
{
    QString name, cls;
    int minimum, maximum, singleStep, pageStep, value;
    Qt::Orientation orientation;
    Qt::FocusPolicy focus;
    int ticks;
};
// Spacing -1: not checked; a grid's two spacings apart, other layouts have
// one. A margin side -1 is unset, which a nested layout resolves to 0;
// margins not checked at all when marginsChecked is false.
struct LayoutRow
{
    QString name;
    int hSpacing, vSpacing;
    QMargins margins;
    bool marginsChecked;
};
// family empty: not set on the widget; weight -1: not checked.
struct FontRow
{
    QString name, family;
    int pointSize, weight;
};
struct SheetRow
{
    QString name, sheet;
    Compare compare;
};
struct TextRow
{
    QString name, text;
};
// A property of an object as text (see formchecks::propertyText).
struct PropertyRow
{
    QString object, property, value;
};
struct ItemsRow
{
    QString name;
    QStringList items;
    int currentIndex;
};
// The cells of a layout: "name layout index" and, in a grid, the cell.
struct CellsRow
{
    QString layout;
    QStringList cells;
};
// A control set to value on a probe page, and the one slot that hears it
// (empty: none does).
struct SlotRow
{
    QString tag, widget;
    int value;
    QString call;
};
// An image the sheets name; size invalid: only that it loads.
struct ImageRow
{
    QString tag, path;
    QSize size;
};
// The page shown at size: what each object then is, and what else holds.
struct ShownRow
{
    QString tag;
    QSize size;
    QVector<PropertyRow> expected;
    std::function<void(Built &)> more;
};
// A check only this page has, on a fresh build.
struct OwnCheck
{
    QString tag;
    std::function<void(Built &)> check;
};

// The cut type boxes: none, or comboBox_L plain or with its extra settings.
enum class CutBoxes { None, Plain, LowAdjusted };

// The checks of a form as a whole. Each runs on every page; a page where one
// does not hold names it in its table's exceptions, with the reason.
enum class Whole {
    // The record holds one pointer per node, in the walk's order.
    RecordInOrder,
    // Siblings stand in the walk's order among their parent's children.
    SiblingsInOrder,
    // Every widget and layout below the page is a named node of the walk.
    AllNamed,
    // Every widget of the walk carries its listed sheet, or none.
    TreeSheets,
    // Every label, button and edit of the walk shows its listed text, or none.
    TreeTexts,
    // No widget has a tool tip, none is disabled or hidden by the form.
    NoToolTips,
    // No tool button is checkable.
    NoButtonCheckable,
    // The cut boxes, band numbers and band edits as the form leaves them
    // (formchecks::checkFirstState, over bandLabels).
    FirstState,
    // connectSlotsByName finds a signal for each probe slot, building calls
    // none, each slot hears only its own control.
    SlotsOnce,
    // Every slider and tool button of the walk has a size row.
    SizesListed,
    // Every slider of the walk has a slider row (range, steps, value).
    RangesListed,
};

struct FormTable
{
    QString page; // the page's object name, the first part of each row's tag
    std::function<std::unique_ptr<Built>(const QString &name)> build;
    // The form on a page with the slots of the real page that the form
    // connects by name; empty when the page has none.
    std::function<std::unique_ptr<Built>()> buildOnProbe;

    // The walk in order (place null: not checked, nor the item when null),
    // or the dump with its sheet keys; the number of nodes.
    std::function<QVector<formchecks::Placed>(const Built &)> tree;
    QStringList dump;
    QMap<QString, QString> dumpSheetKeys;
    int count = 0;
    QList<QPair<const char *, int>> counts;
    // The named objects of the walk, the page left out; every object named
    // with one of them or one of Qt's own.
    int names = 0;

    QVector<PropertyRow> properties;
    QVector<CellsRow> cells;
    QVector<SizeRow> sizes;
    QVector<SliderRow> sliders;
    QVector<int> bands; // the bands whose entries are the equaliser's
    QStringList bandLabels; // the labels that number the bands, in band order
    QSize qIncrement;   // of their Q boxes; invalid: not checked
    CutBoxes cutBoxes = CutBoxes::None;
    QVector<LayoutRow> layouts;
    QVector<FontRow> fonts;
    QVector<SheetRow> sheets;
    // The sheets and texts of Whole::TreeSheets and Whole::TreeTexts; a
    // page without them lists them in its dump, or in its sheet and text
    // rows (a widget without a row: none).
    QMap<QString, QString> treeSheets;
    Compare treeSheetCompare = Compare::Exact;
    QVector<TextRow> texts;
    QMap<QString, QString> treeTexts;
    QVector<ItemsRow> items;
    QVector<SlotRow> slotRows;
    QVector<ImageRow> images;
    QVector<ShownRow> shown;
    QVector<OwnCheck> own;
    // The checks of the whole form that do not hold here, with the reason.
    QMap<Whole, QString> exceptions;

    bool runs(Whole check) const { return !exceptions.contains(check); }
    void except(Whole check, const char *reason) { exceptions.insert(check, QString::fromUtf8(reason)); }

    // Row helpers, shaped like the rows they add.
    void size(const QString &name, const QSize &minimum, const QSize &maximum)
    {
        sizes << SizeRow{name, minimum, maximum};
    }
    void fixed(const QString &name, int width, int height)
    {
        size(name, QSize(width, height), QSize(width, height));
    }
    void slider(const QString &name, int minimum, int maximum, int singleStep, int pageStep, int value,
                Qt::Orientation orientation, Qt::FocusPolicy focus = Qt::WheelFocus,
                const QString &cls = QStringLiteral("MSlider"), int ticks = -1)
    {
        sliders << SliderRow{name, cls, minimum, maximum, singleStep, pageStep, value, orientation, focus, ticks};
    }
    void layout(const QString &name, int spacing, const QMargins &margins)
    {
        layouts << LayoutRow{name, spacing, spacing, margins, true};
    }
    void gridLayout(const QString &name, int hSpacing, int vSpacing, const QMargins &margins)
    {
        layouts << LayoutRow{name, hSpacing, vSpacing, margins, true};
    }
    void font(const QString &name, const QString &family, int pointSize, int weight)
    {
        fonts << FontRow{name, family, pointSize, weight};
    }
    void sheet(const QString &name, const QString &text, Compare compare = Compare::Exact)
    {
        sheets << SheetRow{name, text, compare};
    }
    void text(const QString &name, const QString &text) { texts << TextRow{name, text}; }
    void property(const QString &object, const char *name, const QString &value)
    {
        properties << PropertyRow{object, QLatin1String(name), value};
    }
    void slotRow(const char *tag, const QString &widget, int value, const QString &call)
    {
        slotRows << SlotRow{QLatin1String(tag), widget, value, call};
    }
    // The title bar's rules: plain horizontal lines 3 px wide.
    void rule(const QString &line)
    {
        property(line, "frameShape", QStringLiteral("HLine"));
        property(line, "frameShadow", QStringLiteral("Plain"));
        property(line, "lineWidth", QStringLiteral("3"));
        property(line, "midLineWidth", QStringLiteral("3"));
    }
    // The scroll area holds its contents and sizes them to itself.
    void scrollArea()
    {
        property(QStringLiteral("scrollArea"), "scrollWidget", QStringLiteral("scrollAreaWidgetContents"));
        property(QStringLiteral("scrollArea"), "widgetResizable", QStringLiteral("true"));
    }
    // The title bar's six rules, line_3 to line_8.
    void titleRules()
    {
        for (int i = 3; i <= 8; ++i)
            rule(QStringLiteral("line_%1").arg(i));
    }
    void frame(const QString &name, const char *shape, const char *shadow = nullptr)
    {
        property(name, "frameShape", QLatin1String(shape));
        if (shadow)
            property(name, "frameShadow", QLatin1String(shadow));
    }
    // The page's own name, size, limits and title.
    void pageProperties(const QSize &size, const QSize &minimum, const QSize &maximum,
                        const char *title = "Form")
    {
        property(page, "objectName", page);
        property(page, "size", sizeText(size));
        property(page, "minimumSize", sizeText(minimum));
        property(page, "maximumSize", sizeText(maximum));
        property(page, "windowTitle", QLatin1String(title));
    }
    static QString sizeText(const QSize &size)
    {
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    // A control whose change reaches no slot by name.
    void silent(const QString &widget, int value = 1)
    {
        slotRows << SlotRow{widget + QStringLiteral(" silent"), widget, value, QString()};
    }
    void ownCheck(const char *tag, std::function<void(Built &)> check)
    {
        own << OwnCheck{QLatin1String(tag), std::move(check)};
    }
};

// Golden entries of member "ui.name" of class Class (ui: the form's record
// in scope), their places not checked.
#define FORM_NODE(depth, Class, name) formchecks::Placed{FORM_WIDGET(ui, depth, Class, name), nullptr}
#define FORM_GAP(depth, member, dir, w, h) formchecks::Placed{FORM_SPACER(ui, depth, member, dir, w, h), nullptr}

// The table's form: built as Ui on a Page, its walk against tree.
template <class Ui, class Page = QWidget>
void formOf(FormTable &t, const char *page, QVector<formchecks::Placed> (*tree)(const Ui &))
{
    t.page = QLatin1String(page);
    t.build = [](const QString &name) { return forms::build<Ui, Page>(name); };
    if (tree)
        t.tree = [tree](const Built &b) { return tree(recordOf<Ui>(b)); };
}
// The form on a page with the slots of the real page it connects by name.
template <class Ui, class Probe>
void probedBy(FormTable &t)
{
    t.buildOnProbe = [] { return forms::build<Ui, Probe>(); };
}

// Why the first state of the equaliser forms does not apply to a form.
inline const char *const noEqualiser = "no cut filter and no equaliser band";

// A probe page for a form that connects no slot by name.
class NoSlotProbe : public QWidget, public formchecks::SlotLog
{
};

// The pages' tables, one function a page.
FormTable auxOutputViewForm();
FormTable digitalViewForm();
FormTable effViewForm();
FormTable inputViewForm();
FormTable mainOutputViewForm();
FormTable mainViewForm();
FormTable outputViewForm();
FormTable returnForm();
FormTable selectViewForm();
FormTable stereoViewForm();
FormTable toneForm();

} // namespace forms
