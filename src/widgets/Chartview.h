/*
 * Holds one equaliser's values and shows them as a graph whose points can be dragged. Setters and
 * mouse handlers belong to the same widget state, and edits go out as signals carrying a GEQ_Param
 * or a point index. Finished pictures are kept in pixmaps beside the curve lists and hit
 * rectangles. The selected index is static, so all instances share it.
 */
#pragma once

#include "widgets/ChartGeometry.h"
#include "widgets/GeqTypes.h"

#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QVector>
#include <QWidget>

class QPainter;

// The interactive equaliser and cut-filter graph.
class Chartview : public QWidget
{
    Q_OBJECT
public:
    explicit Chartview(QWidget *parent = nullptr);

    void setDrawEnabled(bool on);
    void setCutSelectable(bool on);
    void selectPoint(int index);
    void setBypass(bool on);
    void setSelectedQ(float q);
    void setLowCutVisible(bool on);
    void setHighCutVisible(bool on);
    int cutSliderValue(int which) const;
    int setCutFromSlider(int which, int position);
    void setSelectedCutFreq(int which, int hz);
    void setSelectedFreq(float hz);
    void setSelectedGain(float db);
    int selectedPoint() const;
    void setBandType(int band, int type);
    void setHighCutType(int type);
    void setLowCutType(int type);
    void setEqData(GEQ_Data data);
    GEQ_Data eqData() const;

    // While one lives, the operations store their values and the graph
    // draws once, when the last one ends, the picture the last operation
    // asked for.
    class RedrawBatch
    {
    public:
        // The batch keeps a plain pointer and does not own the chart, so the chart has to outlive
        // it.
        explicit RedrawBatch(Chartview *chart);
        ~RedrawBatch();
        // A copy would run the destructor twice for one construction and end the batch too early.
        RedrawBatch(const RedrawBatch &) = delete;
        RedrawBatch &operator=(const RedrawBatch &) = delete;

    private:
        Chartview *m_chart;
    };

signals:
    void valueChange(GEQ_Param value);
    void RangeChange();
    void selectChang(int point);
    void sizeChange();

private slots:
    void timerPaintIcon();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int bandCount() const;
    bool bandSelected() const;
    void setCutSections(int type, int which);
    void redraw();
    void fullRedraw();
    void selectionRedraw();
    void paintFull();
    void paintSelection();
    void rebuildCachedPicture();
    void drawBandArea(QPainter &p, int band);
    void drawSummedCurve(QPainter &p);
    void drawBand(QPainter &p, int band, bool selected);
    void drawCut(QPainter &p, int which, bool selected);
    bool cutShown(int which) const;
    void showPicture(QPixmap picture);
    int hitTest(const QPoint &pos);
    void extendHitArea(const QRectF &r);
    int frequencyAtX(int x) const;
    void moveSelectedPoint(const QPoint &pos);
    GEQ_Param pointParam(int index) const;

    GEQ_Data m_data;
    float m_bandMin = 20, m_bandMax = 20000;
    // Index 0 is the low cut and 1 the high cut, as in GEQ_Data::cutFreq.
    float m_cutMin[2] = {20, 20};
    float m_cutMax[2] = {20000, 20000};
    bool m_cutVisible[2] = {true, true};
    bool m_cutSelectable = false;
    bool m_drawEnabled = true;
    bool m_bypass = false;
    bool m_rightQActive = false;
    bool m_leftQActive = false;
    // A section Q of 0 means no section, and EqCurves::cutResponse skips it. With all four at 0
    // the cut adds 0 dB; type 4 has the sections 1.306, 0.5412, 0, 0.
    float m_lowSections[4] = {0, 0, 0, 0};
    float m_highSections[4] = {0, 0, 0, 0};
    // Room for 15 bands, while the GEQ_Data arrays hold 31, so an index must be below 15 here.
    float m_savedGain[ChartPoint::MaxBands] = {};
    float m_savedQ = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    QVector<int> m_hitList;
    QRectF m_hitArea;

    ChartGeometry m_geo;
    bool m_resized = false;
    QPixmap m_gridPicture;
    QPixmap m_cachedPicture;
    QPixmap m_finalPicture;
    // EqCurves::computeBandCurve leaves its list untouched for a band outside the usable count, so
    // old points can remain.
    QVector<QPointF> m_bandCurve;
    QVector<QPointF> m_sumCurve;
    bool m_cacheStale = true; // unselected band areas changed since the rebuild
    enum class Pending { Nothing, Full, Selection };
    // A count instead of a flag lets batches nest.
    int m_batchDepth = 0;
    Pending m_pending = Pending::Nothing;
    QRect m_bandRect[ChartPoint::MaxBands];
    QRect m_rightQRect;
    QRect m_leftQRect;
    QRect m_cutRect[2];

    static int s_selected; // one selection for the whole process
};
