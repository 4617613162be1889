#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace communication {

struct UsbIds {
    quint16 vendor = 0;
    quint16 product = 0;
};

struct SerialPortEntry {
    SerialPortEntry() = default;
    SerialPortEntry(QString name, QString description, std::optional<UsbIds> usb = std::nullopt)
        : name(std::move(name)), description(std::move(description)), usb(usb)
    {
    }

    QString name;           // what init (port) takes
    QString description;    // what the driver calls the port, e.g. "USB-SERIAL CH340"
    std::optional<UsbIds> usb;  // only ports on a USB device have them
};

// Whether the port is the mixer's USB bridge.
bool isMixerBridge(const SerialPortEntry &port);

// The serial ports of the machine in enumeration order. Tests replace the
// source to offer ports of their own.
class SerialPortLister
{
public:
    using Source = std::function<QList<SerialPortEntry>()>;

    static QList<SerialPortEntry> ports();
    // An empty source restores the system's enumeration.
    static void setSource(Source source);
    static QList<SerialPortEntry> systemPorts();
};

}
