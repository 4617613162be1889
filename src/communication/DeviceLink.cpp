/*
 * Puts a serial port and a TCP socket behind the same calls, casting to the concrete Qt class by
 * the type that attach stored. Before attach and after close there is no device: reads come back
 * empty and writes return -1.
 */
#include "communication/DeviceLink.h"

#include <QByteArray>
#include <QSerialPort>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace communication {

DeviceLink::~DeviceLink()
{
    if (device) {
        device->disconnect();
        device->deleteLater();
    }
}

// Close an earlier device first: its pointer is simply overwritten.
void DeviceLink::attach(LinkType linkType, QIODevice *dev)
{
    type = linkType;
    device = dev;
    if (type == SerialLink)
        static_cast<QSerialPort *>(device)->setReadBufferSize(ReadBufferSize);
    else if (type == TcpLink)
        static_cast<QTcpSocket *>(device)->setReadBufferSize(ReadBufferSize);
}

void DeviceLink::close()
{
    if (!device)
        return;
    if (type == SerialLink) {
        auto *port = static_cast<QSerialPort *>(device);
        // Disconnected first, so that nothing flush or close emits reaches the link's handlers.
        port->disconnect();
        port->flush();
        port->close();
    } else if (type == TcpLink) {
        auto *socket = static_cast<QTcpSocket *>(device);
        socket->disconnect();
        socket->flush();
        socket->close();
    } else {
        return;
    }
    // close() may run inside one of the device's own signals (a lost serial
    // port), so the device is deleted once control is back in the event loop.
    device->deleteLater();
    device = nullptr;
}

QByteArray DeviceLink::readAll()
{
    return device ? device->readAll() : QByteArray();
}

qint64 DeviceLink::write(const QByteArray &bytes)
{
    return device ? device->write(bytes) : -1;
}

}

namespace communication {

bool DeviceLink::isHungUp() const
{
#ifdef Q_OS_UNIX
    if (type != SerialLink || !device)
        return false;
    const auto *port = static_cast<const QSerialPort *>(device);
    pollfd p{int(port->handle()), POLLIN, 0};
    // The zero timeout makes poll return at once.
    if (p.fd < 0 || ::poll(&p, 1, 0) < 0)
        return false;
    // Unread input alone sets POLLIN and gives false; POLLIN with POLLHUP gives true.
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    return false;
#endif
}

}
