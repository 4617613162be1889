/*
 * Shrinks the fonts of fixed-width controls until their texts fit. fitEveryWindow installs one
 * application-wide event filter, which queues fitFonts when a window is shown or the language
 * changes. fitFonts gets a size for each control from fittingSize, which weighs the width of
 * shownTexts against textRoom, then evens out the captions and applies the sizes. Two dynamic
 * properties on the control remember its starting size and the last fitted one, so a repeated fit
 * starts afresh and a font can grow back when its text gets shorter.
 */
#include "widgets/helpers/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolButton>
#include <QRegularExpression>
#include <QVariant>
#include <QVector>

#include <algorithm>

namespace textfit {

namespace {
// The point size the control was given by its builder, and the one the last
// fit set: a font set by other code since then becomes the new starting size.
const char *const FormPointSize = "textfitFormPointSize";
const char *const FittedPointSize = "textfitFittedPointSize";
// QLineEdit keeps this margin inside its contents rectangle on each side.
constexpr int LineEditInnerMargin = 2;

// Fills the style option by hand, because QLineEdit's own initStyleOption is protected.
int lineEditRoom(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // With contents 100 wide and no text margins, 96 remain for the text.
    return contents.width() - margins.left() - margins.right() - 2 * LineEditInnerMargin;
}

int buttonRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    // A tool button's label sits one frame width inside its contents, as the
    // common style draws it; without it a text may touch the border.
    if (qobject_cast<QToolButton *>(button))
        room -= 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // An icon costs its width plus a gap of 4: with 80 of room and a 16 pixel icon, 60 are left.
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

int comboRoom(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}
int widestAt(const QFont &font, const QWidget *control, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    // The pattern drops an "&" that no other "&" follows, so "&Open" is measured as "Open" and
    // "A&&B" as "A&B", as they are drawn.
    const bool mnemonics = qobject_cast<const QAbstractButton *>(control) != nullptr;
    int widest = 0;
    for (QString text : texts) {
        // A button's "&" marks its shortcut and is not drawn.
        if (mnemonics)
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // size() breaks lines at newlines, so a text of several lines counts with its widest line.
        widest = std::max(widest, metrics.size(0, text).width());
    }
    return widest;
}
} // namespace

bool hasFixedWidth(const QWidget *control)
{
    // A fixed width sets both limits to the same value.
    return control->minimumWidth() >= control->maximumWidth();
}

int textRoom(QWidget *control)
{
    // Polishing first applies the style sheet, whose borders and padding change the rectangles
    // read below.
    control->ensurePolished();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return lineEditRoom(edit);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return buttonRoom(button);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return comboRoom(combo);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const int margin = label->margin();
        // A negative indent tells Qt to choose one; the clamp keeps it from adding room. Contents
        // of 100, margin 2 and indent -1 leave 96.
        return label->contentsRect().width() - 2 * margin - std::max(0, label->indent());
    }
    return control->width();
}

QStringList shownTexts(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        // Wrapped, picture and rich-text labels give an empty list, which fittingSize takes as
        // "leave alone".
        if (label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull()
            || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        return {label->text()};
    }
    // Has to precede the general button case, which would match a tool button too and measure a
    // text that an icon-only button does not draw.
    if (auto *tool = qobject_cast<const QToolButton *>(control)) {
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return {tool->text()};
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text()};
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return {edit->displayText()};
    if (auto *combo = qobject_cast<const QComboBox *>(control)) {
        // All items count, not just the current one, so the font need not change with the
        // selection.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    return {};
}

int textWidth(const QWidget *control, const QStringList &texts)
{
    return widestAt(control->font(), control, texts);
}

namespace {
// The size the control's texts fit at, from the size it was built with; 0
// when the control is left alone.
int fittingSize(QWidget *control)
{
    const QStringList texts = shownTexts(control);
    if (texts.isEmpty())
        return 0;
    const int current = control->font().pointSize();
    if (current <= 0)
        return 0; // a pixel-sized font is left alone
    const QVariant fitted = control->property(FittedPointSize);
    // A control built at 9 and fitted to 7 is found at 7 on the next run, matches, and starts
    // again from 9. If other code has set 10 meanwhile, 10 becomes the starting size.
    if (!fitted.isValid() || fitted.toInt() != current)
        control->setProperty(FormPointSize, current);
    const int formSize = control->property(FormPointSize).toInt();
    const int room = textRoom(control);
    QFont font = control->font();
    int size = formSize;
    // The smallest size is accepted without measuring, so a text may still be too wide there. A
    // starting size at or below it is returned unchanged.
    for (; size > SmallestPointSize; --size) {
        font.setPointSize(size);
        if (widestAt(font, control, texts) <= room)
            break;
    }
    return size;
}

void setFittedSize(QWidget *control, int size)
{
    // Recorded even when the font stays as it is, so the next fittingSize can tell this size from
    // one set elsewhere.
    control->setProperty(FittedPointSize, size);
    if (control->font().pointSize() == size)
        return;
    QFont font = control->font();
    font.setPointSize(size);
    control->setFont(font);
}

// A label ending in a colon names the value beside it; the captions of one
// panel, built at one size, are read together and keep one size.
bool isCaption(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label)
        return false;
    const QString text = label->text();
    // 0xff1a is the full-width colon used in Chinese text.
    return text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a));
}

// Key for captions that share a size: same parent and same starting size, so a larger heading in
// the panel is not drawn into the group.
struct CaptionPanel
{
    const QWidget *parent;
    int formSize;
    bool operator==(const CaptionPanel &other) const
    {
        return parent == other.parent && formSize == other.formSize;
    }
};

uint qHash(const CaptionPanel &panel, uint seed = 0)
{
    // The "::" is needed because this overload hides the global qHash functions. It mixes the same
    // two fields that operator== compares, so equal keys hash alike.
    return ::qHash(panel.parent, seed) ^ ::qHash(panel.formSize, seed);
}
} // namespace

void fitFont(QWidget *control)
{
    const int size = fittingSize(control);
    if (size > 0)
        setFittedSize(control, size);
}

void fitFonts(QWidget *root)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    // findChildren leaves out the root itself.
    controls.prepend(root);
    QVector<QPair<QWidget *, int>> sizes;
    QHash<CaptionPanel, int> panelSizes;
    for (QWidget *control : qAsConst(controls)) {
        if (!hasFixedWidth(control))
            continue;
        const int size = fittingSize(control);
        if (size <= 0)
            continue;
        sizes.append({control, size});
        if (isCaption(control)) {
            const CaptionPanel panel{control->parentWidget(), control->property(FormPointSize).toInt()};
            const auto it = panelSizes.constFind(panel);
            // Keeps the smallest size in the panel: captions that fit at 9, 7 and 8 all end at 7.
            panelSizes[panel] = it == panelSizes.cend() ? size : std::min(*it, size);
        }
    }
    // Sizes are applied in a second pass because a panel's minimum is known only after its last
    // caption is measured. setFittedSize leaves the starting size alone, so the same key finds the
    // entry again.
    for (const auto &entry : qAsConst(sizes)) {
        QWidget *control = entry.first;
        int size = entry.second;
        if (isCaption(control))
            size = panelSizes.value({control->parentWidget(), control->property(FormPointSize).toInt()});
        setFittedSize(control, size);
    }
}

namespace {
class WindowFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::LanguageChange && type != QEvent::Show)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        // Child widgets get these events too; only the window counts, as fitFonts walks its
        // children itself.
        if (!window || !window->isWindow())
            return false;
        // Queued: the window and its pages set their texts first.
        QPointer<QWidget> guarded(window);
        // The window may be deleted before the queued call runs; the QPointer is then null and
        // nothing is done.
        QMetaObject::invokeMethod(this, [guarded] {
            if (guarded)
                fitFonts(guarded);
        }, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

void fitEveryWindow()
{
    static WindowFitter *fitter = nullptr;
    // Repeated calls keep the one filter. A call made before the application exists does nothing,
    // and a later one can still install it.
    if (fitter || !qApp)
        return;
    fitter = new WindowFitter(qApp);
    qApp->installEventFilter(fitter);
}

} // namespace textfit
