#pragma once

#include <QStringList>

class QWidget;

// Texts in controls of a fixed width. The room is the rectangle the style
// draws the text in; a control is of a fixed width when its minimum width is
// not below its maximum.
namespace textfit {

constexpr int SmallestPointSize = 7;

bool hasFixedWidth(const QWidget *control);
// Width the control's style leaves for its text.
int textRoom(QWidget *control);
// Texts the control shows: a label's, button's or edit's text, every item of
// a combo box. Empty for other widgets and for labels showing rich text,
// pictures or wrapped lines.
QStringList shownTexts(const QWidget *control);
// Widest of the texts at the control's font.
int textWidth(const QWidget *control, const QStringList &texts);

// Gives the control the largest font, from the size it was built with down to
// SmallestPointSize, at which its texts fit; grows back when they are shorter.
void fitFont(QWidget *control);
// fitFont on every control of a fixed width below root, root included;
// captions (labels ending in a colon) of one parent built at one size all
// take the smallest size that fits them all.
void fitFonts(QWidget *root);

// From now on every window fits its controls when it is shown and after each
// change of language, once its own handlers have set the new texts. Call
// once after the application exists; pages whose texts change at other
// times call fitFont or fitFonts themselves.
void fitEveryWindow();

} // namespace textfit
