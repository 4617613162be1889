#pragma once

#include "support/PageEvents.h"
#include "support/PageHost.h"
#include "widgets/Chartview.h"

#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <memory>

// The checks the mono and the stereo input pages share: both are the same
// strip (four bands and cut filters on the graph, gate, compressor, sends,
// routing), on their own channels. Each page's test derives from
// StripPageTestOf<Page>, names its channel and texts, and adds what only
// its page has; every check below runs on both.
class StripPageTest : public QObject
{
    Q_OBJECT
protected:
    struct Setup {
        int channel;          // the page's channel
        int otherPageChannel; // one shown by another page
        int otherChannel;     // another channel of the mixer
        QString title;        // the page's title on its channel
        QString compSuffix;   // the compressor labels' suffix
    };
    explicit StripPageTest(const Setup &setup);

    // A page of the graph and window, not yet on a channel.
    virtual QWidget *newPage() const = 0;
    virtual void setChannelOf(QWidget *page, int ch) = 0;
    virtual void updateChartOf(QWidget *page) = 0;
    virtual void chartSizeChangedOf(QWidget *page) = 0;
    virtual void chartValueChangedOf(QWidget *page, GEQ_Param value) = 0;
    virtual void chartBandSelectedOf(QWidget *page, int point) = 0;

    // What only the page has: checked after a load, on a page that has had
    // no channel yet, and rows added to the shared data tables.
    virtual void checkLoadedPageParts() = 0;
    virtual void checkFreshPage(QWidget *fresh) = 0;
    // Gives other channels' records values the page must not show; returns
    // the channels the page must refuse.
    virtual QList<int> plantOtherChannels() = 0;
    virtual void addPageStripSliderRows() = 0;
    virtual void addPageEchoRows() = 0;
    virtual void addPageOtherChannelEchoRows() = 0;

    template <typename T>
    T *w(const QString &name) const
    {
        return pageevents::child<T>(m_view, name);
    }
    // A body written with %1 for the page's channel byte.
    QString b(const char *body) const;
    QString comp(const char *label) const { return QLatin1String(label) + m_compSuffix; }
    static int &word(int ch, int index);
    void echo(int param, int ch, int sub);
    void reload();
    void typeInto(QWidget *edit, const QString &text, Qt::Key finish = Qt::Key_Return);
    void setChannel(int ch) { setChannelOf(m_view, ch); }
    void updateChart() { updateChartOf(m_view); }
    void chartSizeChanged() { chartSizeChangedOf(m_view); }
    void chartValueChanged(GEQ_Param value) { chartValueChangedOf(m_view, value); }
    void chartBandSelected(int point) { chartBandSelectedOf(m_view, point); }

    static constexpr int FirstSeq = 10;
    const int m_ch;
    const int m_otherPageChannel;
    const int m_otherChannel;
    const QString m_title;
    const QString m_compSuffix;
    std::unique_ptr<PageHost> m_host;
    Chartview *m_chart = nullptr;
    QWidget *m_view = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionFittings();
    void loadingSendsNothing();
    void loadsTheChannel();
    void outOfRangeChannelLoadsNothing();
    void noChannelYetDoesNothing();
    void guardStartsClearedBeforeFirstChannel();

    void bandGainSlider();
    void bandGainEdit_data();
    void bandGainEdit();
    void bandFreqEdit_data();
    void bandFreqEdit();
    void bandQSpin_data();
    void bandQSpin();
    void unfinishedEditDroppedOnLoad();
    void shapes_data();
    void shapes();
    void eqSwitch();
    void cutTypes_data();
    void cutTypes();
    void cutSliders_data();
    void cutSliders();

    void chartDragBand();
    void chartDragCut_data();
    void chartDragCut();
    void chartDragClampsFrequency_data();
    void chartDragClampsFrequency();
    void chartOtherPointIgnored();
    void chartBandSelectedMovesFocus();
    void focusSelectsGraphPoint_data();
    void focusSelectsGraphPoint();
    void updateChartReloadsBands();
    void chartSizeChangedRewritesCuts();

    void stripSliders_data();
    void stripSliders();
    void gateAttackPullsReleaseDown();
    void gateReleaseAboveAttackFallsBack();
    void switches_data();
    void switches();

    void echoes_data();
    void echoes();
    void echoOfOtherPageIgnored();
    void echoForOtherChannel_data();
    void echoForOtherChannel();
    void echoSubIndexOutOfRangeIgnored_data();
    void echoSubIndexOutOfRangeIgnored();
};

// The page calls of one page class.
template <class Page>
class StripPageTestOf : public StripPageTest
{
protected:
    using StripPageTest::StripPageTest;

    Page *page() const { return static_cast<Page *>(m_view); }
    QWidget *newPage() const override { return new Page(m_chart, m_host->window()); }
    void setChannelOf(QWidget *p, int ch) override { static_cast<Page *>(p)->setChannel(ch); }
    void updateChartOf(QWidget *p) override { static_cast<Page *>(p)->updateChart(); }
    void chartSizeChangedOf(QWidget *p) override { static_cast<Page *>(p)->chartSizeChanged(); }
    void chartValueChangedOf(QWidget *p, GEQ_Param value) override
    {
        static_cast<Page *>(p)->chartValueChanged(value);
    }
    void chartBandSelectedOf(QWidget *p, int point) override
    {
        static_cast<Page *>(p)->chartBandSelected(point);
    }
};
