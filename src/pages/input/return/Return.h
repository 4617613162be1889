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
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_Return *form;
};
