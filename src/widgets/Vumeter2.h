#pragma once

#include "widgets/LevelMeter.h"

// Single rounded level bar of the main and overview pages.
class Vumeter2 : public LevelMeter
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);
    ~Vumeter2() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void leftBarMoved(const MeterPainting::LitChange &change) override;

private:
    MeterPainting::Backdrop *backdrop;
};
