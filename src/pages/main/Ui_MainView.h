#pragma once

class Chartview;
class MComboBox;
class MSlider;
class Vumeter2;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Widget tree of the main page: the shared graph on top, below it the input
// strip, the detail page area, the output strip and the main bus bars.
// Members are in creation order; the widgets belong to the page widget.
class Ui_MainView
{
public:
    QVBoxLayout *verticalLayout_3;
    QWidget *widget_EQ_Frame;
    QHBoxLayout *horizontalLayout;
    Chartview *widget_EQ_View;
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer;
    QToolButton *toolButton_Reset;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame;
    QVBoxLayout *verticalLayout_4;
    MComboBox *comboBox_INCH;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    QGridLayout *gridLayout_74;
    MSlider *horizontalSlider_Input;
    QWidget *gridWidget_54;
    QGridLayout *gridLayout_91;
    QWidget *widget_157;
    Vumeter2 *vumeter_in_L;
    QWidget *widget_159;
    QWidget *gridWidget_55;
    QGridLayout *gridLayout_92;
    QWidget *widget_160;
    Vumeter2 *vumeter_in_R;
    QWidget *widget_162;
    QSpacerItem *horizontalSpacer_3;
    QWidget *widget_control;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_5;
    MComboBox *comboBox_OUTCH;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_4;
    QVBoxLayout *verticalLayout_2;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    QGridLayout *gridLayout_75;
    MSlider *horizontalSlider_Output;
    QWidget *gridWidget_56;
    QGridLayout *gridLayout_93;
    QWidget *widget_163;
    Vumeter2 *vumeter_out_L;
    QWidget *widget_165;
    QWidget *gridWidget_57;
    QGridLayout *gridLayout_94;
    QWidget *widget_166;
    Vumeter2 *vumeter_out_R;
    QWidget *widget_168;
    QSpacerItem *horizontalSpacer_5;
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_17;
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_7;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_8;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    // Builds the tree on page, sets the texts, then connects the page's
    // on_<object>_<signal> slots by name.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

private:
    void setupGraph(QWidget *page);
    void setupStrip(QWidget *page, int side);
    void setupLevelBars(QWidget *page);
};
