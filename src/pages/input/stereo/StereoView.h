#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class InputSwitches;
class ValueSliders;
class Ui_StereoView;

// Detail page of the stereo inputs ST1 and ST2, channels 24 and 25: gain,
// pan, equaliser and cut filters, aux sends, gate, compressor and routing
// of one channel at a time.
class StereoView : public QWidget, public InputEqPage
{
    Q_OBJECT
public:
    StereoView(Chartview *graph, QWidget *parent = nullptr);
    ~StereoView() override;

    void setChannel(int ch) override;

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void allButtonSlot_SW(int num);
    void setSynchronized(int param, int channel, int sub = 0);

private:
    void send(int type, int a = -1);
    void showTitle();
    void retranslate();

    Chartview *chart;
    Ui_StereoView *form;
    std::unique_ptr<ValueSliders> values;
    std::unique_ptr<InputSwitches> switches;
};
