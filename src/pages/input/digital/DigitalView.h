#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

class Ui_DigitalView;

// Detail page of the digital input, channel 26: pan, equaliser and cut
// filters, aux sends, compressor and routing.
class DigitalView : public InputEqPage
{
    Q_OBJECT
public:
    DigitalView(Chartview *graph, QWidget *parent = nullptr);
    ~DigitalView() override;

private:
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_DigitalView *form;
};
