#pragma once

#include "share/Codecs.h"
#include "share/MixerModel.h"
#include "support/SentFrames.h"
#include "widgets/Chartview.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

// Shared by the group and aux output page tests, whose control tables run
// the same way: one action moves one word of one record, and a cut slider's
// row names only its parameter id, its step is read from the label.
namespace outputrecords {

// The output records as a test found them.
class Snapshot
{
public:
    Snapshot()
    {
        std::copy(std::begin(MixerModel::output), std::end(MixerModel::output), std::begin(before));
    }
    // "record:word" of the first word that differs from the snapshot once
    // word of record is taken as value; empty when none does.
    QString otherChange(int record, int word, int value) const
    {
        for (int r = 0; r < MixerModel::OutputCount; ++r) {
            OutputChannelRecord was = before[r];
            if (r == record)
                recordWords(was)[word] = value;
            for (int i = 0; i < recordWordCount<OutputChannelRecord>(); ++i) {
                if (recordWords(MixerModel::output[r])[i] != recordWords(was)[i])
                    return QStringLiteral("%1:%2").arg(r).arg(i);
            }
        }
        return QString();
    }

private:
    OutputChannelRecord before[MixerModel::OutputCount];
};

// For a cut slider's row (word 6 low cut, else high cut): checks the label
// shows whole hertz and the graph selected the cut, then sets value to the
// label's step and bodies to the frame with the row's parameter id.
inline void resolveCutRow(const QWidget *page, const Chartview *chart, int channel, int wordIndex,
                          QStringList &bodies, int &value)
{
    const QString name = wordIndex == 6 ? QStringLiteral("label_LCut") : QStringLiteral("label_HCut");
    const QLabel *label = page->findChild<QLabel *>(name);
    QVERIFY(label);
    const int hz = label->text().chopped(2).toInt();
    QCOMPARE(label->text(), QString::number(hz) + QLatin1String("Hz"));
    value = hzToFreqIndex(hz);
    const int id = bodies.at(0).mid(4).toInt();
    bodies = QStringList{hexBytes({id, channel, value >> 8, value & 0xFF})};
    QCOMPARE(chart->selectedPoint(), wordIndex == 6 ? 100 : 200);
}

} // namespace outputrecords
