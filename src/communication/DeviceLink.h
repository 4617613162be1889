#pragma once

#include "communication/LinkCodes.h"

#include <QString>

class QIODevice;

namespace communication {

// The open serial port or TCP socket; owns the device.
class DeviceLink
{
public:
    DeviceLink() = default;
    ~DeviceLink();
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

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
