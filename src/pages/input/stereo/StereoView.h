#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

class Ui_StereoView;

// Detail page of the stereo inputs ST1 and ST2, channels 24 and 25: gain,
// pan, equaliser and cut filters, aux sends, gate, compressor and routing
// of one channel at a time.
class StereoView : public InputEqPage
{
    Q_OBJECT
public:
    StereoView(Chartview *graph, QWidget *parent = nullptr);
    ~StereoView() override;

private:
    void showTitle();
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_StereoView *form;
};
