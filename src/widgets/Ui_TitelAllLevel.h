#pragma once

#include <QtGlobal>

class QGridLayout;
class QLabel;
class QWidget;

// Widget tree of the meter strip: 43 meters in one row of 50 grid cells,
// grouped under the captions IN, FX and OUT.
class Ui_TitelAllLevel
{
public:
    static constexpr int MeterCount = 43;

    // Two-bar meters: stereo, digital, return, effects and main output.
    static bool isStereoMeter(int k);

    QGridLayout *gridLayout_2 = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QGridLayout *gridLayout_9 = nullptr;
    QLabel *label_T_CH3 = nullptr;
    QWidget *widget_12 = nullptr;
    QGridLayout *gridLayout_10 = nullptr;
    QLabel *label_T_CH3_2 = nullptr;
    QWidget *widget_3 = nullptr;
    QGridLayout *gridLayout_11 = nullptr;
    QLabel *label_T_CH3_3 = nullptr;
    QWidget *widget_2 = nullptr;
    QWidget *widget_1 = nullptr;
    // widget_LEV_0 .. widget_LEV_42, a NewVumeter1 or NewVumeter2 each.
    QWidget *widget_LEV[MeterCount] = {};

    void setupUi(QWidget *TitelAllLevel);
    void retranslateUi(QWidget *TitelAllLevel);

private:
    QLabel *addCaption(QGridLayout *&holder, const char *layoutName, const char *labelName);
    QWidget *addBlank(const char *name);
};
