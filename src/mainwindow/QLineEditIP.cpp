#include "mainwindow/QLineEditIP.h"

#include "widgets/helpers/TextFit.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {
const QChar Blank = QLatin1Char(' ');
const QChar Dot = QLatin1Char('.');
constexpr int MaxOctets = 4;
constexpr int MaxOctetDigits = 3;
constexpr int MaxOctetValue = 255;
constexpr int SmallestFontPoints = 7;
const char *const WidestAddress = "255.255.255.255";

QString withoutBlanks(QString text)
{
    return text.remove(Blank);
}

bool isAllDigits(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// Digit strings too long for a number are above 255 as well.
bool isAboveOctet(const QString &piece)
{
    const QString trimmed = piece.trimmed();
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok, 10);
    return ok ? value > MaxOctetValue : isAllDigits(trimmed);
}

// Below 256 as a number; text that is no number counts as 0.
bool staysOctet(const QString &digits)
{
    return !isAboveOctet(digits);
}

// One octet in three cells: " 7 ", "42 ", "255".
QString formatOctet(const QString &piece)
{
    QString octet = piece;
    if (isAboveOctet(octet)) {
        octet = QString::number(MaxOctetValue);
    } else {
        // Leading zeros go only until three digits are left: "0012" becomes "012".
        while (octet.length() > MaxOctetDigits && octet.startsWith(QLatin1Char('0')))
            octet.remove(0, 1);
    }
    // An empty piece falls to the default and stays empty, as it does after a dot that has just
    // been typed.
    switch (octet.length()) {
    case 1:
        return Blank + octet + Blank;
    case 2:
        return octet + Blank;
    default:
        return octet;
    }
}

// Without the leading blank the text starts with a digit, " 7 " becoming "7 ", which is why
// cursorAfterInsertion can answer 1 when nothing stands to the left.
QString formatFirstOctet(const QString &piece)
{
    QString octet = formatOctet(piece);
    if (octet.startsWith(Blank))
        octet.remove(0, 1);
    return octet;
}

bool isSeparator(QChar c)
{
    return c == Blank || c == Dot;
}
}

QLineEditIP::QLineEditIP(QWidget *parent)
    : QLineEdit(parent)
{
}

void QLineEditIP::setFittingFont(QFont font)
{
    requestedFont = font;
    fittingFontSet = true;
    fitToWidth();
}

void QLineEditIP::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (fittingFontSet)
        fitToWidth();
}

// The blanks beside each dot that the room would take, fewer when the widest
// address with them would not fit; -1 when it does not fit even without.
int QLineEditIP::blanksThatFit(int room)
{
    // The widget's own metrics: its font resolved against its parents'.
    const QFontMetrics metrics = fontMetrics();
    const int dotWidth = std::max(1, metrics.horizontalAdvance(Dot));
    // An estimate to start from: at width 150 with a dot 4 wide, b is 138, a quarter is 34, less
    // 12 leaves 22, which is 5 dot widths and so 2 blanks a side. The loop below measures and only
    // goes down from there.
    const int b = width() - 3 * dotWidth;
    int blanks = std::max(0, ((b / 4 - 3 * dotWidth) / dotWidth) / 2);
    // formatAddress reads dotMargin, so each candidate is placed there for measuring; the old
    // value must come back because fitToWidth compares the result with it.
    const QString saved = dotMargin;
    for (; blanks >= 0; --blanks) {
        dotMargin = QString(blanks, Blank);
        if (metrics.horizontalAdvance(formatAddress(QString::fromLatin1(WidestAddress))) <= room)
            break;
    }
    dotMargin = saved;
    return blanks;
}

// The whole address, blanks and dots included, stays visible at the current
// width: the font shrinks (not below 7 points) before an octet would scroll
// out of sight.
void QLineEditIP::fitToWidth()
{
    // Starts from the requested size each time, so the font grows back when the editor gets wider.
    // A font sized in pixels reports a point size of -1 and is not fitted.
    QFont font = requestedFont;
    if (font.pointSize() <= 0)
        return;
    // Set before measuring, because blanksThatFit uses the widget's own metrics.
    setFont(font);
    int blanks = blanksThatFit(textfit::textRoom(this));
    while (blanks < 0 && font.pointSize() > SmallestFontPoints) {
        font.setPointSize(font.pointSize() - 1);
        setFont(font);
        blanks = blanksThatFit(textfit::textRoom(this));
    }
    const QString margin(std::max(0, blanks), Blank);
    if (margin == dotMargin)
        return;
    // Shown again with the new blanks, the cursor after the same characters.
    const QString shown = text();
    // Blanks change with the margin, so the cursor is remembered as a count of digits and dots to
    // its left.
    const int typedBefore = withoutBlanks(shown.left(cursorPosition())).length();
    const bool atEnd = cursorPosition() == shown.length();
    dotMargin = margin;
    setText(formatAddress(address()));
    if (atEnd)
        return;
    const QString now = text();
    int position = 0;
    for (int typed = 0; position < now.length() && typed < typedBefore; ++position) {
        if (now.at(position) != Blank)
            ++typed;
    }
    setCursorPosition(position);
}

QString QLineEditIP::formatAddress(const QString &ip) const
{
    if (ip.isEmpty())
        return QString();
    const QStringList pieces = ip.split(Dot);
    const QString separator = dotMargin + Dot + dotMargin;
    QString display = formatFirstOctet(pieces.first());
    for (int i = 1; i < std::min<int>(pieces.size(), MaxOctets); ++i)
        display += separator + formatOctet(pieces.at(i));
    if (display.endsWith(Blank))
        display.chop(1);
    return display;
}

void QLineEditIP::setAddress(const QString &ip)
{
    setText(formatAddress(ip));
}

QString QLineEditIP::address() const
{
    return withoutBlanks(text());
}

// Steps from a separator to the next digit, or past one dot to the first cell of the next octet.
// In "10 . 0" with no margin, 2 leads to 4.
int QLineEditIP::nextEditPosition(int from) const
{
    const QString shown = text();
    bool dotPassed = false;
    for (int i = from; i < shown.length(); ++i) {
        const QChar c = shown.at(i);
        if (c == Dot && !dotPassed) {
            dotPassed = true;
        } else if (c == Blank || c == Dot) {
            if (dotPassed)
                return std::min(i + dotMargin.length(), shown.length());
        } else {
            return i;
        }
    }
    return shown.length();
}

// The mirror of nextEditPosition: past one dot it stops behind the third cell of the octet before.
// In "10 . 0" with no margin, 5 leads to 3, and the next step, over the padding blank, to 2.
int QLineEditIP::previousEditPosition(int from) const
{
    const QString shown = text();
    bool dotPassed = false;
    int passed = 0;
    for (int i = from - 1; i >= 0; --i) {
        const QChar c = shown.at(i);
        if (c == Dot && !dotPassed) {
            dotPassed = true;
        } else if (c == Blank || c == Dot) {
            if (dotPassed)
                return std::max(0, from - dotMargin.length() - passed);
        } else {
            return from - passed;
        }
        ++passed;
    }
    return 0;
}

// Takes blank-free text and answers a position in the padded text. With no margin, left "10.4" and
// inserted "2" give a prefix "10 ." of 4 and an octet "42", so the cursor goes to 6, right behind
// the 2.
int QLineEditIP::cursorAfterInsertion(const QString &left, const QString &right,
                                      const QString &inserted) const
{
    if (left.isEmpty())
        return 1;
    const QStringList pieces = left.split(Dot);
    QString prefix;
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        prefix += i == 0 ? formatFirstOctet(pieces.at(i)) : formatOctet(pieces.at(i));
        prefix += dotMargin + Dot + dotMargin;
    }
    const int n = prefix.length();
    const QString octet = pieces.last() + inserted;
    // A full octet sends the cursor on to the next one: three digits, the dot and both margins
    // make 2 * margin + 4.
    if (right.startsWith(Dot) && octet.length() >= MaxOctetDigits)
        return n + 2 * dotMargin.length() + 4;
    // A single digit sits in the middle cell, behind one blank.
    if (octet.length() == 1)
        return n + 2;
    return n + octet.length();
}

void QLineEditIP::showBlankFree(const QString &blankFree, int cursor)
{
    setText(formatAddress(blankFree));
    // Formatting can shorten the text, for instance when an octet is cut to 255, so the computed
    // cursor may lie past the end.
    setCursorPosition(std::clamp(cursor, 0, text().length()));
}

// A selection reaching over a dot takes the dot with it and joins the octets on both sides.
void QLineEditIP::replaceSelection(const QString &with)
{
    const QString shown = text();
    const int start = selectionStart();
    const QString left = withoutBlanks(shown.left(start));
    const QString right = withoutBlanks(shown.mid(start + selectedText().length()));
    showBlankFree(left + with + right, cursorAfterInsertion(left, right, with));
}

void QLineEditIP::eraseSelection()
{
    if (selectedText() != Dot)
        replaceSelection(QString());
}

// Typing 2, 5, 6 gives "25.6", since 256 is too large for one octet. The length test also starts a
// new octet after "001", although 0012 is still a small number. setText leaves the cursor at the
// end, ready for the next digit.
void QLineEditIP::appendDigit(QChar digit)
{
    const QString typed = address();
    const int lastDot = typed.lastIndexOf(Dot);
    // The octet being typed; a dot at the very start does not end one.
    const QString octet = lastDot > 0 ? typed.mid(lastDot + 1) : typed;
    QString next = typed;
    if (staysOctet(octet + digit) && octet.length() < MaxOctetDigits)
        next += digit;
    else if (lastDot <= 0 || typed.count(Dot) + 1 < MaxOctets)
        next += Dot + QString(digit);
    else
        next += digit; // a fourth octet is never followed by a fifth
    setText(formatAddress(next));
}

// Only typing at the end can open a new octet. A digit put inside the text stays in its octet, so
// a 5 between the digits of "99" makes 959, which is shown as 255.
void QLineEditIP::typeDigit(QChar digit)
{
    if (hasSelectedText()) {
        if (selectedText() != Dot)
            replaceSelection(digit);
        return;
    }
    const QString shown = text();
    const int cursor = cursorPosition();
    if (cursor == shown.length()) {
        appendDigit(digit);
        return;
    }
    const QString left = withoutBlanks(shown.left(cursor));
    const QString right = withoutBlanks(shown.mid(cursor));
    showBlankFree(left + digit + right, cursorAfterInsertion(left, right, digit));
}

// Works only at the end and while fewer than three dots are shown. A skipped octet becomes 0, so a
// dot after "192." gives "192.0."; in an empty editor nothing appears.
void QLineEditIP::typeDot()
{
    const QString shown = text();
    if (shown.count(Dot) >= MaxOctets - 1 || cursorPosition() != shown.length())
        return;
    const QStringList octets = address().split(Dot);
    QString rebuilt;
    for (int i = 0; i < octets.size(); ++i) {
        QString octet = octets.at(i);
        if (octet.isEmpty()) {
            if (i == 0)
                continue;
            octet = QStringLiteral("0");
        }
        rebuilt += octet + Dot;
    }
    setText(formatAddress(rebuilt));
}

void QLineEditIP::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString shown = text();
    const int cursor = cursorPosition();
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(QLatin1Char(char('0' + key - Qt::Key_0)));
        return;
    }
    switch (key) {
    case Qt::Key_Period:
        typeDot();
        break;
    case Qt::Key_Backspace:
        // Blanks and dots are not erased singly, as they belong to the layout. The base class
        // removes a digit without padding the octet again; that happens with the next typed digit
        // or dot.
        if (hasSelectedText())
            eraseSelection();
        else if (cursor > 0 && !isSeparator(shown.at(cursor - 1)))
            QLineEdit::keyPressEvent(event);
        break;
    case Qt::Key_Delete:
        if (hasSelectedText())
            eraseSelection();
        else if (cursor < shown.length() && !isSeparator(shown.at(cursor)))
            QLineEdit::keyPressEvent(event);
        break;
    case Qt::Key_Left:
        if (cursor > 1 && isSeparator(shown.at(cursor - 1)))
            setCursorPosition(previousEditPosition(cursor));
        else
            QLineEdit::keyPressEvent(event);
        break;
    case Qt::Key_Right:
        if (cursor < shown.length() && isSeparator(shown.at(cursor)))
            setCursorPosition(nextEditPosition(cursor));
        else
            QLineEdit::keyPressEvent(event);
        break;
    case Qt::Key_Escape:
        // The dialog closes on Escape.
        event->ignore();
        break;
    // The event stays accepted, as key events are by default, so it does not travel on to the
    // dialog.
    default:
        // Letters, paste, Home, End, Return and the rest are swallowed.
        break;
    }
}
