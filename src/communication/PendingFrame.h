#pragma once

#include <QByteArray>

namespace communication {

// The one frame that was sent and waits for its acknowledgement key.
class PendingFrame
{
public:
    bool set(const QByteArray &frame, const QByteArray &key, int maxTicks);
    int next(QByteArray &out);
    void clear();
    void tick();
    bool match(const QByteArray &ack);
    bool isIdle() const;
    bool isTimedOut() const;

    int sendings() const { return sendCount; }

private:
    QByteArray key;
    QByteArray frame;
    int sendCount = 0;
    int maxTicks = 0;
    int ticks = 0;      // -1 = timed out
};

}
