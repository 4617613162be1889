#pragma once

#include "share/MixerModel.h"
#include "support/PageEvents.h"
#include "support/SentFrames.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Clicks on the switches of the input-family pages, one data row each: a
// click on button stores value in word wordIndex of the channel's input
// record, gives the button sheet and text, and sends body alone.
namespace switchclicks {

inline void addColumns()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
}

// Runs the current row on page, whose frames spy watches.
inline void click(QWidget *page, const QSignalSpy &spy, int channel, int firstSequence)
{
    QFETCH(QString, button);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    QFETCH(QString, body);
    auto *b = pageevents::child<QToolButton>(page, button);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(recordWords(MixerModel::input[channel])[wordIndex], value);
    QCOMPARE(b->styleSheet(), sheet);
    QCOMPARE(b->text(), text);
    QCOMPARE(sentFrames(spy), framesFor({body}, firstSequence));
}

} // namespace switchclicks
