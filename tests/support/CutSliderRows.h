#pragma once

#include "support/PageEvents.h"
#include "support/SentFrames.h"
#include "widgets/Chartview.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QString>
#include <QTest>

// The cut-slider table the input strips and the main output page share:
// the key pressed on a cut slider, the step it stores, its label's text,
// the graph point selected and the body sent for the page's channel.
inline void addCutSliderRows(int channel)
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("body");
    auto body = [channel](const char *withChannel) {
        return QString::fromLatin1(withChannel).arg(channel, 2, 16, QLatin1Char('0'));
    };
    QTest::newRow("low cut top") << "horizontalSlider_LCut" << int(Qt::Key_End) << 2855 << "label_LCut"
                                 << "20000Hz" << 100 << body("04 %1 0B 27");
    QTest::newRow("low cut bottom") << "horizontalSlider_LCut" << int(Qt::Key_Home) << 0 << "label_LCut"
                                    << "20Hz" << 100 << body("04 %1 00 00");
    QTest::newRow("high cut bottom") << "horizontalSlider_HCut" << int(Qt::Key_Home) << 0 << "label_HCut"
                                     << "20Hz" << 200 << body("05 %1 00 00");
    QTest::newRow("high cut top") << "horizontalSlider_HCut" << int(Qt::Key_End) << 2855 << "label_HCut"
                                  << "20000Hz" << 200 << body("05 %1 0B 27");
}

// Runs the current row on page: the key on the slider, then the step in
// the record's cut word (hpf for the low cut, else lpf), the label, the
// graph's selection and the one frame spy caught.
inline void pressCutSlider(QWidget *page, const Chartview *chart, const QSignalSpy &spy, const int &hpf,
                           const int &lpf, int firstSequence)
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, step);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, point);
    QFETCH(QString, body);
    auto *s = pageevents::child<MSlider>(page, slider);
    s->setFocus();
    QTest::keyClick(s, Qt::Key(key));
    QCOMPARE(point == 100 ? hpf : lpf, step);
    QCOMPARE(pageevents::child<QLabel>(page, label)->text(), text);
    QCOMPARE(chart->selectedPoint(), point);
    QCOMPARE(sentFrames(spy), framesFor({body}, firstSequence));
}
