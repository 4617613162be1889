/*
 * Holds one sent frame until an acknowledgement equals its key, counting sendings and the ticks
 * since the last one. An empty frame means idle.
 */
#include "communication/PendingFrame.h"

namespace communication {

bool PendingFrame::set(const QByteArray &newFrame, const QByteArray &newKey, int newMaxTicks)
{
    if (newFrame.isEmpty() || newKey.isEmpty())
        return false;
    frame = newFrame;
    key = newKey;
    sendCount = 0;
    ticks = 0;
    maxTicks = newMaxTicks;
    return true;
}

int PendingFrame::next(QByteArray &out)
{
    out = frame;
    ++sendCount;
    ticks = 0;
    return sendCount;
}

void PendingFrame::clear()
{
    key.clear();
    frame.clear();
    sendCount = 0;
    maxTicks = 0;
    ticks = 0;
}

// Timing out takes maxTicks + 2 calls: with maxTicks 2 the count goes 1, 2, 3, and the fourth call
// sets -1, which stays until set, next or clear.
void PendingFrame::tick()
{
    if (frame.isEmpty())
        ticks = 0;
    else if (ticks == -1 || ticks > maxTicks)
        ticks = -1;
    else
        ++ticks;
}

bool PendingFrame::match(const QByteArray &ack)
{
    if (key.isEmpty() || ack != key)
        return false;
    clear();
    return true;
}

bool PendingFrame::isIdle() const { return frame.isEmpty(); }

bool PendingFrame::isTimedOut() const
{
    return ticks == -1 && !frame.isEmpty() && !key.isEmpty();
}

}
