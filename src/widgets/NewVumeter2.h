#pragma once

#include "widgets/LevelMeter.h"

// Two-bar (left and right) meter of the strip across the main window.
class NewVumeter2 : public LevelMeter
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);
    ~NewVumeter2() override;

    using QWidget::setFont;

public slots:
    // Point size of the caption.
    void setFont(int pointSize);

protected:
    void paintEvent(QPaintEvent *event) override;
    void leftBarMoved(const MeterPainting::LitChange &change) override;
    void rightBarMoved(const MeterPainting::LitChange &change) override;

private:
    int labelFontSize = 38;
};
