#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

class Ui_Return;

// Detail page of the effect return, channel 27: routing, phase, equaliser
// and cut filters.
class Return : public InputEqPage
{
    Q_OBJECT
public:
    Return(Chartview *graph, QWidget *parent = nullptr);
    ~Return() override;

private:
    // The phase button is the page's own; the rest are the shared rows.
    void clickSwitch(int id) override;
    void syncEcho(int param, int ch, int sub) override;
    void updateSwitch(int id);
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_Return *form;
};
