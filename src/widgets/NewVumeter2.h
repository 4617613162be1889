#pragma once

#include "widgets/MeterPainting.h"

#include <QColor>
#include <QWidget>

// Two-bar (left and right) meter of the strip across the main window.
class NewVumeter2 : public QWidget
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);
    ~NewVumeter2() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    using QWidget::setFont;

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
    // Point size of the caption.
    void setFont(int pointSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double leftValue = 0;
    double rightValue = 0;
    double minValue = 0;
    double maxValue = 127;
    int valueDim = 15;
    QColor colorBg = QColor(55, 55, 55);
    QColor colorValue = QColor(255, 255, 255);
    QColor colorHigh = QColor(255, 0, 0);
    QColor colorMid = QColor(255, 180, 0);
    QColor colorLow = QColor(80, 255, 0);
    QColor colorText = QColor(210, 210, 210);
    QString text = QStringLiteral("25");
    int labelFontSize = 38;
    // Panel, caption and gradients as last drawn.
    MeterPainting::StaticLayer layer;
};
