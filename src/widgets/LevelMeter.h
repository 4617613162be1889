#pragma once

#include "widgets/MeterPainting.h"

#include <QColor>
#include <QString>
#include <QWidget>

// Value model, colours and setters of the level meters. Each meter class
// draws its own panel, bars and caption and says what a moved bar repaints.
class LevelMeter : public QWidget
{
    Q_OBJECT
public:
    ~LevelMeter() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(const QColor &color);
    void setColorValue(const QColor &color);
    void setColorHigh(const QColor &color);
    void setColorLow(const QColor &color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(const QString &text);

protected:
    // barHeight is the bars' full height in logical units.
    LevelMeter(QWidget *parent, int barHeight, const QColor &background, const QString &caption);

    // A bar's lit height changed: schedule the repaint of what it moved.
    virtual void leftBarMoved(const MeterPainting::LitChange &change) = 0;
    // One-bar meters keep the right value without drawing it.
    virtual void rightBarMoved(const MeterPainting::LitChange &change);

    double leftValue = 0;
    double rightValue = 0;
    double minValue = MeterPainting::DefaultMin;
    double maxValue = MeterPainting::DefaultMax;
    int valueDim = 15;
    QColor colorBg;
    QColor colorValue = QColor(255, 255, 255);
    QColor colorHigh = QColor(255, 0, 0);
    QColor colorMid = QColor(255, 180, 0);
    QColor colorLow = QColor(80, 255, 0);
    QColor colorText = QColor(210, 210, 210);
    QString text;
    // Panel, caption and gradients as last drawn.
    MeterPainting::StaticLayer layer;

private:
    // A colour the static layer is drawn in.
    void setLayerColor(QColor &member, const QColor &color);

    const int barHeight;
};
