/*
 * Turns wheel and double-click input into value changes and paints a slider with an optional scale
 * and ceiling. The scale goes down first and the groove and handle on top of it, drawn either by a
 * direct style call or by the base class. The ceiling is enforced during painting, so a value
 * above it stands until the next paint.
 */
#include "widgets/MSlider.h"


#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace {
constexpr int DoubleClickPosition = 120;
constexpr int ScaleMargin = 20;
constexpr int MajorIntervals = 8;
constexpr int MinorPerMajor = 4;
constexpr int GrooveClearance = 10;
}

MSlider::MSlider(QWidget *parent)
    : QSlider(parent)
{
    // Forms name handle and arrow images in these controls' style sheets.
}

void MSlider::setLimit(int limit)
{
    m_limit = limit;
}

void MSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // The base class bounds the position to the slider's range, so a maximum of 100 gives 100
    // here.
    setSliderPosition(DoubleClickPosition);
}

void MSlider::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // The axis that turned further decides, and only its sign counts: 120 and 360 both add one.
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    setValue(value() + (delta > 0 ? 1 : -1));
    // Left unaccepted so a scrollable parent still scrolls.
    event->ignore();
}

void MSlider::drawScale(QPainter &painter, const QRect &groove)
{
    const float major = float(height() - 2 * ScaleMargin) / MajorIntervals;
    const float minor = major / MinorPerMajor;
    const QPen majorPen(QColor(150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen minorPen(QColor(100, 100, 100), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int i = 0; i <= MajorIntervals; ++i) {
        const float y = ScaleMargin + i * major;
        painter.setPen(majorPen);
        painter.drawLine(1, int(y), width() - 1, int(y));
        // The last major line closes the scale, so no minor lines follow it.
        if (i == MajorIntervals)
            break;
        painter.setPen(minorPen);
        for (int j = 1; j < MinorPerMajor; ++j) {
            const int yj = int(y + j * minor);
            painter.drawLine(1, yj, groove.left() - GrooveClearance, yj);
            painter.drawLine(groove.left() + groove.width() + GrooveClearance, yj, width() - 1, yj);
        }
    }
}

void MSlider::paintEvent(QPaintEvent *event)
{
    const bool limited = m_limit != -1 && value() > m_limit;
    {
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        if (tickPosition() == QSlider::TicksBothSides) {
            const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderGroove, this);
            drawScale(painter, groove);
        }
        if (limited) {
            setValue(m_limit);
            // The option was filled while the value was still too high, so the handle's place is
            // corrected by hand for this paint.
            option.sliderPosition = m_limit;
            option.sliderValue = m_limit;
            option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
            style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
            return;
        }
    }
    // The base painting opens its own painter, so ours must be closed first.
    QSlider::paintEvent(event);
}
