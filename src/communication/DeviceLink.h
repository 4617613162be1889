#pragma once

#include "communication/LinkCodes.h"

#include <QString>
#include <QtGlobal>

class QIODevice;

namespace communication {

// The open serial port or TCP socket; owns the device.
class DeviceLink
{
public:
    // The most the device buffers between two polls of the link. A peer
    // that sends faster waits in the system's buffers, not in our memory.
    // The mixer sends a few kilobytes a poll at most (a state dump is 2.9 KB).
    static constexpr qint64 ReadBufferSize = 256 * 1024;

    DeviceLink() = default;
    ~DeviceLink();
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    // Bounds the device's read buffer to ReadBufferSize.
    void attach(LinkType linkType, QIODevice *dev);
    void close();
    QByteArray readAll();
    qint64 write(const QByteArray &bytes);
    // A serial port whose far end hung up (an unplugged bridge on Unix reads
    // end-of-file instead of failing).
    bool isHungUp() const;


    QString name;
    int spare = -1;

private:
    QIODevice *device = nullptr;
    LinkType type = NoLink;
};

}
