#pragma once

#include <QSlider>

// Fader slider: the wheel moves one unit, a double-click recentres at 120,
// and an optional ceiling pulls the value down when the slider next paints.
class MSlider : public QSlider
{
    Q_OBJECT
public:
    explicit MSlider(QWidget *parent = nullptr);

    // -1 removes the ceiling.
    void setLimit(int limit);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawScale(QPainter &painter, const QRect &groove);

    int m_limit = -1;
};
