/*
 * Supplies the expected nodes of three equaliser columns and the expected style sheet texts, so
 * that several form tables can draw on one copy. The columns come from a template because each
 * form's record is its own type: the template finds the members by name and returns entries to
 * splice into a longer tree list. The sheets are constants, or are built for one frame name, and
 * are written for a comparison that folds white space.
 */
#pragma once

#include "forms/FormTable.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>

// What the input pages' forms (mono, stereo, digital, return) share.
namespace forms {

// The equaliser's first three band columns, the same on every input form.
template <class Ui>
QVector<formchecks::Placed> inputBandColumns(const Ui &ui)
{
    // Depths are absolute, so the caller must splice these entries in under a layout at depth 6.
    // The first band takes 17 entries and the other two 9 each, because only the first has the two
    // button rows; that adds 35 to the form's node count.
    return {
        FORM_NODE(7, QFrame, frame_EQ1),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_17),
        FORM_NODE(9, QVBoxLayout, verticalLayout_7),
        FORM_NODE(10, QLabel, label_18),
        FORM_GAP(10, spacer_EQ1_top, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_7),
        FORM_GAP(11, spacer_pass1_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_pass1),
        FORM_GAP(11, spacer_pass1_right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_4),
        FORM_GAP(11, spacer_ls1_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_ls1),
        FORM_GAP(11, spacer_ls1_right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB1),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq1),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q1),
        FORM_NODE(9, MSlider, horizontalSlider_DB1),
        FORM_NODE(7, QFrame, frame_EQ2),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_5),
        FORM_NODE(9, QVBoxLayout, verticalLayout_8),
        FORM_NODE(10, QLabel, label_19),
        FORM_GAP(10, spacer_EQ2_top, "v", 50, 13),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB2),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq2),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q2),
        FORM_NODE(9, MSlider, horizontalSlider_DB2),
        FORM_NODE(7, QFrame, frame_EQ3),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_6),
        FORM_NODE(9, QVBoxLayout, verticalLayout_9),
        FORM_NODE(10, QLabel, label_20),
        FORM_GAP(10, spacer_EQ3_top, "v", 50, 13),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB3),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq3),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q3),
        FORM_NODE(9, MSlider, horizontalSlider_DB3),
    };
}

// The input forms' sheets, each run of white space as one blank: the
// horizontal slider rules, a section panel's frame, the green switch with
// its two radii, the grey switch, the band slider, the clear label.
inline const QString sliderRules = QStringLiteral(
    "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
    "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png); }");
// The id selector keeps the border on this one frame. QLabel derives from QFrame, so a bare QFrame
// rule would also frame the labels inside the panel.
inline QString sectionSheet(const char *frame)
{
    // Folding white space does not add or remove a blank, so uneven spacing such as "60, 60,60"
    // must stay as the form has it.
    return QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); "
                          "border:1px solid rgb(100,100,100); }").arg(QLatin1String(frame));
}

inline const QString green6 = QStringLiteral(
    "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
// QString::replace changes its object, hence the copy of the const green6. The text "6px" occurs
// there once, so just the radius changes. This line must stay below green6, which has to be
// initialised first.
inline const QString green3 = QString(green6).replace(QStringLiteral("6px"), QStringLiteral("3px"));
inline const QString grey = QStringLiteral(
    "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
    "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, 230); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
inline const QString bandSlider = QStringLiteral(
    "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 0px; } "
    "QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png); }");
inline const QString clear = QStringLiteral("background-color: rgb(211, 211, 211,0);");

} // namespace forms
