/*
 * Turns parameter codes into label texts, and switch states into a button's style sheet and
 * caption. The parameter setters scale the code, format it and end in setText; the switch setters
 * end in setButton. Both helpers skip a null widget, so the callers need no check of their own.
 * The FX4 setters choose a scale by programIndex first.
 */
#include "widgets/helpers/LabelSetters.h"

#include "share/Codecs.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QToolButton>

const char *const OnButtonStyle =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char *const OffButtonStyle =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgb(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char *const PostButtonStyle =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char *const PreButtonStyle =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

namespace {
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void setText(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

void setButton(QToolButton *button, const char *style, const char *text)
{
    if (!button)
        return;
    setStyleSheetIfChanged(button, QString::fromLatin1(style));
    // The lookup context is "QLabel" although the text goes on a button; a translation filed under
    // another context is not found.
    button->setText(QCoreApplication::translate("QLabel", text));
}
}

void setFaderLevelText(QLabel *label, int v)
{
    if (!label)
        return;
    // Only the size is set on this fresh font, so family and weight come from what the label
    // inherits, not from a font set on it earlier.
    QFont font;
    font.setPointSize(v == 0 ? 12 : 9);
    label->setFont(font);
    label->setText(v == 0 ? QStringLiteral("- ∞") : faderLevelText(v));
}

void setRevColourText(QLabel *label, int v) { setText(label, QString::number(v) + QLatin1Char('%')); }
// The code counts tenths of a second: 25 shows "2.5s".
void setRevDecayText(QLabel *label, int v) { setText(label, fixed(v / 10.0, 1) + QLatin1Char('s')); }
// Five milliseconds a step: 30 shows "150.00ms".
void setEchoDelayText(QLabel *label, int v) { setText(label, fixed(v * 5.0, 2) + QStringLiteral("ms")); }
void setEchoRepeatText(QLabel *label, int v) { setText(label, QString::number(v) + QLatin1Char('%')); }
void setFrequenceText(QLabel *label, int v) { setText(label, QString::number(v) + QStringLiteral("Hz")); }
void setDepthText(QLabel *label, int v) { setText(label, QString::number(v)); }
void setDampText(QLabel *label, int v) { setText(label, QString::number(v) + QLatin1Char('%')); }

void setFx4RevDecayText(int programIndex, QLabel *label, int v)
{
    double seconds;
    // Index 1 must be tested before the range below 5, which would also take it. Over codes 0..127
    // it runs from 0.3 to 3.2 s, the other indexes below 5 from 0.3 to 10.0 s, and index 9 from
    // 0.1 to 10.0 s.
    if (programIndex == 1)
        seconds = v * 2.9 / 127 + 0.3;
    else if (programIndex < 5)
        seconds = v * 9.7 / 127 + 0.3;
    else if (programIndex == 9)
        seconds = v * 9.9 / 127 + 0.1;
    else
        return;
    setText(label, fixed(seconds, 1) + QLatin1Char('s'));
}

void setFx4EchoDelayText(int programIndex, QLabel *label, int v)
{
    if (programIndex <= 8 || programIndex == 15)
        setText(label, QString::number(v * 715 / 143) + QStringLiteral("ms"));
}

void setFx4FrequenceText(int programIndex, QLabel *label, int v)
{
    double hz;
    // Dividing by 100.0 keeps the fraction. Code 50 gives 20.00 Hz for index 10, 4.00 Hz for 11
    // and 12, and 16.50 Hz for 13 and 14.
    if (programIndex == 10)
        hz = v * 40 / 100.0;
    else if (programIndex == 11 || programIndex == 12)
        hz = v * 8 / 100.0;
    else if (programIndex == 13 || programIndex == 14)
        hz = v * 33 / 100.0;
    else
        return;
    setText(label, fixed(hz, 2) + QStringLiteral("Hz"));
}

void setPreDelayText(int programIndex, QLabel *label, int v)
{
    // Every index has a scale here, so the label is always written: code 50 shows "170.00ms" on
    // the first scale and "99.00ms" on the second.
    const double ms = (programIndex <= 4 || programIndex == 9) ? v * 340 / 100.0 : v * 198 / 100.0;
    setText(label, fixed(ms, 2) + QStringLiteral("ms"));
}

int setOnOffButton(int on, QToolButton *button)
{
    // The result is the opposite of the state shown, so passing it back in as the next value
    // toggles the button. It depends on the argument alone and is returned for a null button too.
    if (on != 0) {
        setButton(button, OnButtonStyle, "开");
        return 0;
    }
    setButton(button, OffButtonStyle, "关");
    return 1;
}

int setOutputOnOffButton(int on, QToolButton *button)
{
    return setOnOffButton(on, button);
}

void setPrePostButton(int post, QToolButton *button)
{
    if (post != 0)
        setButton(button, PostButtonStyle, "推子后");
    else
        setButton(button, PreButtonStyle, "推子前");
}
