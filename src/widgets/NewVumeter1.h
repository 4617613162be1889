#pragma once

#include "widgets/LevelMeter.h"

// One-bar meter of the strip across the main window, with scale lines and a
// caption under the bar.
class NewVumeter1 : public LevelMeter
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);
    ~NewVumeter1() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void leftBarMoved(const MeterPainting::LitChange &change) override;
};
