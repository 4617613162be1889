/*
 * Builds the meter strip's widget tree from one table. setupUi nests the grids, then walks Cells
 * from left to right and puts each caption, meter or blank into the next free column of
 * gridLayout_8. The table holds member pointers, so the loop can store each caption, holder layout
 * and blank in its own field. retranslateUi writes through the three caption pointers and so needs
 * setupUi to have run. Widgets and layouts end up under the form passed in, so Qt's parent chain
 * deletes them.
 */
#include "widgets/Ui_TitelAllLevel.h"

#include "widgets/NewVumeter1.h"
#include "widgets/NewVumeter2.h"
#include "share/MixerModel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {
using Ui = Ui_TitelAllLevel;
enum class CellKind { Caption, Meters, Blank };

// One cell of gridLayout_8, left to right; a Meters entry stands for one
// column per meter first..last.
struct Cell {
    // Decides which other fields are read: Caption uses both names, label and layout; Blank uses
    // objectName and blank; Meters uses first and last. The rest stay null or 0.
    CellKind kind;
    const char *objectName;
    const char *layoutName;
    QLabel *Ui::*label;
    QGridLayout *Ui::*layout;
    QWidget *Ui::*blank;
    int first;
    int last;
    // Applies to each column, not to the entry as a whole: meters 0..23 with stretch 2 take 48
    // shares together.
    int stretch;
};

// Entry order is column order. The Meters ranges must cover 0..42 without gap or overlap, because
// k indexes widget_LEV: a gap leaves a null pointer there, and a number past 42 writes beyond the
// array.
const Cell Cells[] = {
    {CellKind::Caption, "label_T_CH3", "gridLayout_9", &Ui::label_T_CH3, &Ui::gridLayout_9, nullptr, 0, 0, 4},
    {CellKind::Meters, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 23, 2},
    {CellKind::Meters, nullptr, nullptr, nullptr, nullptr, nullptr, 24, 27, 3},
    {CellKind::Blank, "widget_12", nullptr, nullptr, nullptr, &Ui::widget_12, 0, 0, 3},
    {CellKind::Caption, "label_T_CH3_2", "gridLayout_10", &Ui::label_T_CH3_2, &Ui::gridLayout_10, nullptr, 0, 0, 5},
    {CellKind::Meters, nullptr, nullptr, nullptr, nullptr, nullptr, 28, 31, 3},
    {CellKind::Blank, "widget_3", nullptr, nullptr, nullptr, &Ui::widget_3, 0, 0, 3},
    {CellKind::Caption, "label_T_CH3_3", "gridLayout_11", &Ui::label_T_CH3_3, &Ui::gridLayout_11, nullptr, 0, 0, 4},
    {CellKind::Meters, nullptr, nullptr, nullptr, nullptr, nullptr, 32, 41, 2},
    {CellKind::Meters, nullptr, nullptr, nullptr, nullptr, nullptr, 42, 42, 3},
    {CellKind::Blank, "widget_2", nullptr, nullptr, nullptr, &Ui::widget_2, 0, 0, 20},
    {CellKind::Blank, "widget_1", nullptr, nullptr, nullptr, &Ui::widget_1, 0, 0, 0},
};

// The id selector keeps the background and border off the child widgets. It matches the object
// name "widget" that setupUi gives the panel, so the two must change together.
const char *const PanelSheet = "QWidget#widget{\n"
                               "\tbackground-color: rgb(40, 40,40);\n"
                               "\tborder-bottom:2px solid rgb(100, 100, 100);\n"
                               "}";
}

bool Ui_TitelAllLevel::isStereoMeter(int k)
{
    // Both ends of the range count. setupUi picks the meter's class by this test, so a change here
    // changes the type behind widget_LEV[k].
    return (k >= MixerChannel::FirstStereo && k <= MixerChannel::LastFx) || k == MixerChannel::Main;
}

QLabel *Ui_TitelAllLevel::addCaption(QGridLayout *&holder, const char *layoutName,
                                     const char *labelName)
{
    // The reference lets this fill the caller's layout field. The layout starts without a parent
    // and gets one when setupUi adds it to gridLayout_8; the label needs the panel as parent,
    // since a layout cannot own a widget.
    holder = new QGridLayout();
    holder->setObjectName(QString::fromLatin1(layoutName));
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(0);
    auto *label = new QLabel(widget);
    label->setObjectName(QString::fromLatin1(labelName));
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(247, 247, 247);"));
    label->setAlignment(Qt::AlignCenter);
    holder->addWidget(label, 0, 0, 1, 1);
    return label;
}

QWidget *Ui_TitelAllLevel::addBlank(const char *name)
{
    auto *blank = new QWidget(widget);
    blank->setObjectName(QString::fromLatin1(name));
    blank->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return blank;
}

void Ui_TitelAllLevel::setupUi(QWidget *TitelAllLevel)
{
    if (TitelAllLevel->objectName().isEmpty())
        TitelAllLevel->setObjectName(QStringLiteral("TitelAllLevel"));
    TitelAllLevel->resize(1306, 135);

    gridLayout_2 = new QGridLayout(TitelAllLevel);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(TitelAllLevel);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QString::fromLatin1(PanelSheet));

    gridLayout_3 = new QGridLayout(widget);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(3, 3, 2, 3);

    gridLayout_6 = new QGridLayout();
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setSpacing(0);
    gridLayout_6->setContentsMargins(0, 0, 0, 0);

    gridLayout_8 = new QGridLayout();
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gridLayout_8->setSpacing(0);
    gridLayout_8->setContentsMargins(0, 0, 0, 0);

    // Each entry is placed at the current column, and the post-increment in setColumnStretch then
    // moves on. IN lands in column 0, meters 0..23 in 1..24, meters 24..27 in 25..28 and widget_12
    // in 29; the last blank ends in 49.
    int column = 0;
    for (const Cell &cell : Cells) {
        switch (cell.kind) {
        case CellKind::Caption:
            this->*cell.label = addCaption(this->*cell.layout, cell.layoutName, cell.objectName);
            gridLayout_8->addLayout(this->*cell.layout, 0, column, 1, 1);
            gridLayout_8->setColumnStretch(column++, cell.stretch);
            break;
        case CellKind::Meters:
            for (int k = cell.first; k <= cell.last; ++k) {
                // The cast gives both branches one type, as pointers to the two meter classes do
                // not convert to each other.
                QWidget *meter = isStereoMeter(k) ? static_cast<QWidget *>(new NewVumeter2(widget))
                                                  : new NewVumeter1(widget);
                meter->setObjectName(QStringLiteral("widget_LEV_%1").arg(k));
                widget_LEV[k] = meter;
                gridLayout_8->addWidget(meter, 0, column, 1, 1);
                gridLayout_8->setColumnStretch(column++, cell.stretch);
            }
            break;
        case CellKind::Blank:
            this->*cell.blank = addBlank(cell.objectName);
            gridLayout_8->addWidget(this->*cell.blank, 0, column, 1, 1);
            gridLayout_8->setColumnStretch(column++, cell.stretch);
            break;
        }
    }

    gridLayout_6->addLayout(gridLayout_8, 0, 0, 1, 1);
    gridLayout_3->addLayout(gridLayout_6, 0, 0, 1, 1);
    gridLayout_3->setColumnStretch(0, 3);
    gridLayout_2->addWidget(widget, 0, 0, 1, 1);

    // Comes last because the caption labels have to exist by now.
    retranslateUi(TitelAllLevel);
}

void Ui_TitelAllLevel::retranslateUi(QWidget *TitelAllLevel)
{
    TitelAllLevel->setWindowTitle(QCoreApplication::translate("TitelAllLevel", "Form"));
    label_T_CH3->setText(QCoreApplication::translate("TitelAllLevel", "IN"));
    label_T_CH3_2->setText(QCoreApplication::translate("TitelAllLevel", "FX"));
    label_T_CH3_3->setText(QCoreApplication::translate("TitelAllLevel", "OUT"));
}
