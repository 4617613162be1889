/*
 * Turns a form's long style sheets into short names and spells out the expected dump lines of one
 * equalizer band, so that a built form can be compared with golden text. sheetKeys() supplies
 * names such as BAND and GAIN, and bandLines() writes the same names after styleSheet=, so the two
 * must agree. bandNumbers holds the irregular object numbers, by which checkFirstState() finds the
 * band labels. The other functions declare test columns and rows or check what they fetch, and so
 * belong inside a running QTest function.
 */
#include "support/OutputFormGolden.h"

#include "support/FormChecks.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSize>

namespace outputformgolden {

namespace {
// The sheets as the form has them, line breaks and tabs included.
const char *const sliderRules =
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n";

// Both switch sheets are one text that differs in the corner radius alone. The radius fills %1,
// the sole marker in the text, so no other percent sign followed by a digit may be added.
QString greenSwitch(const char *radius)
{
    return QStringLiteral("QToolButton\n{\n    border-radius: %1;\n\tborder: 1px solid gray;\n"
                          "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
                          "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
                          "\tbackground-color: rgb(230, 230, 230,0);\n}")
        .arg(QLatin1String(radius));
}

} // namespace

// The whole sheet text is the key and the short name the value, so a lookup succeeds on an exact
// match alone: one changed space, tab or line break in the form leaves its sheet without a name.
// Two equal texts would share one entry, the later name replacing the earlier.
QMap<QString, QString> sheetKeys()
{
    QMap<QString, QString> keys;
    auto key = [&keys](const QString &sheet, const char *name) { keys.insert(sheet, QLatin1String(name)); };
    key(QStringLiteral("color: rgb(0, 0, 0);"), "LINE");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}"), "TITLE");
    key(QStringLiteral(
            "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
            "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n"
            "{\n\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}"),
        "COPY");
    key(greenSwitch("6px"), "SWITCH6");
    key(greenSwitch("3px"), "SWITCH3");
    key(QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n"), "SCROLL");
    key(QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                       "\tborder:1px rgb(0, 0, 0);\n}"),
        "CONTENT");
    key(QStringLiteral("QFrame#frame_CH{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}\n"),
        "CH");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n"), "CHLABEL");
    key(QString::fromLatin1(sliderRules), "SLIDER");
    // Differs from SLIDER by one final line break, which is enough to make it a separate key.
    key(QString::fromLatin1(sliderRules) + QLatin1Char('\n'), "CUTSLIDER");
    key(QStringLiteral("QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}"),
        "EQ");
    key(QStringLiteral("QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\n"
                       "QLabel\n{\n\tborder:0px ;\n}"),
        "BAND");
    key(QStringLiteral("QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
                       "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n"
                       "    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
                       "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }"),
        "GAIN");
    // The limiter frame's own rule and the slider rules form one sheet here, so a change to
    // sliderRules alters SLIDER, CUTSLIDER and LIMITER together.
    key(QStringLiteral("QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}\n\n")
            + QString::fromLatin1(sliderRules),
        "LIMITER");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n}"), "HEADING");
    return keys;
}

// Band n's seven objects: frame, column layout, number label and the four
// entry widgets, with the irregular frame, layout and label numbers.
QStringList bandLines(int first, int band, int frame, int layout, int label)
{
    // For band 1 with frame 2, layout 5 and label 18 the lines name frame_2, verticalLayout_5 and
    // label_18, and the frame's layout position is band + 2, here 3. The band number itself is the
    // label's text and the ending of the entry widgets' names.
    const QString b = QString::number(band);
    const QString f = QStringLiteral("frame_%1").arg(frame);
    int i = first;
    auto n = [&i]() { return QString::number(i++); };
    return {
        n() + QStringLiteral(" QFrame %1 parent=frame_EQ at=horizontalLayout_5 %2 minimumSize=60x260 "
                             "maximumSize=60x260 styleSheet=BAND frameShape=StyledPanel frameShadow=Raised")
                  .arg(f).arg(band + 2),
        n() + QStringLiteral(" QVBoxLayout verticalLayout_%1 parent=%2 at=- spacing=6 margins=4,4,4,4")
                  .arg(layout).arg(f),
        n() + QStringLiteral(" QLabel label_%1 parent=%2 at=verticalLayout_%3 0 minimumSize=30x20 "
                             "maximumSize=100x20 text=\"%4\" alignment=AlignCenter")
                  .arg(label).arg(f).arg(layout).arg(b),
        n() + QStringLiteral(" MSlider horizontalSlider_DB%1 parent=%2 at=verticalLayout_%3 1 "
                             "minimumSize=0x150 maximumSize=100x150 focusPolicy=WheelFocus styleSheet=GAIN "
                             "maximum=240 value=50")
                  .arg(b, f).arg(layout),
        n() + QStringLiteral(" QLineEdit lineEdit_EQ_DB%1 parent=%2 at=verticalLayout_%3 2 minimumSize=50x20 "
                             "maximumSize=50x20 alignment=AlignCenter maxLength=5")
                  .arg(b, f).arg(layout),
        n() + QStringLiteral(" QLineEdit lineEdit_EQ_Freq%1 parent=%2 at=verticalLayout_%3 3 minimumSize=50x20 "
                             "maximumSize=50x20 alignment=AlignCenter")
                  .arg(b, f).arg(layout),
        n() + QStringLiteral(" MDoubleSpinBox doubleSpinBox_Q%1 parent=%2 at=verticalLayout_%3 4 "
                             "minimumSize=50x0 maximumSize=50x16777215 sizeIncrement=60x20 baseSize=60x20 "
                             "focusPolicy=StrongFocus text=\"0.3\" minimum=0.3 maximum=15 singleStep=0.1 "
                             "value=0.3 decimals=1")
                  .arg(b, f).arg(layout),
    };
}

// Entry 0 belongs to band 1. Frames run on as band + 1, but layouts jump from 11 to 13 and from 15
// to 24, and labels from 21 to 27, so those two can't be computed from the band. The header's
// extern declaration gives this const array external linkage.
const BandNumbers bandNumbers[15] = {
    {2, 5, 18},   {3, 6, 19},   {4, 7, 20},   {5, 8, 21},   {6, 9, 27},
    {7, 10, 28},  {8, 11, 29},  {9, 13, 30},  {10, 14, 31}, {11, 15, 32},
    {12, 24, 33}, {13, 25, 34}, {14, 26, 35}, {15, 27, 36}, {16, 28, 37},
};

void checkFirstState(QWidget *root)
{
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *box = formchecks::named<QComboBox>(root, QLatin1String(name));
        QVERIFY(box);
        QCOMPARE(formchecks::itemsOf(box), formchecks::cutTypes());
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }
    QStringList numbers, edits;
    // Labels are looked up by their table number, so the texts arrive in band order and the
    // comparison below also shows that table and form agree.
    for (const BandNumbers &n : bandNumbers)
        numbers << root->findChild<QLabel *>(QStringLiteral("label_%1").arg(n.label))->text();
    for (int band = 1; band <= 15; ++band) {
        edits << root->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB%1").arg(band))->text();
        edits << root->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_Freq%1").arg(band))->text();
    }
    QCOMPARE(numbers, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
    // Two edits for each of 15 bands make 30 strings, all expected to be empty.
    QCOMPARE(edits, QStringList(QVector<QString>(30).toList()));
}

void handleImageRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("horizontal handle") << ":/new/prefix1/image/RUVAD_Fader_H.png" << QSize(32, 16);
    QTest::newRow("gain handle") << ":/new/prefix1/image/RUVAD_Fader_Red.png" << QSize(16, 32);
}

void checkHandleImage()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // An image that can't be loaded has the size 0x0, so a missing resource fails here, before the
    // alpha check.
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

// checkSlotByName() fetches these columns by name and type, so both places must change together.
void slotColumns()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("call");
}

} // namespace outputformgolden
