#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace communication {

struct SerialPortEntry {
    QString name;           // what init (port) takes
    QString description;    // the bridge's own text, e.g. "USB-SERIAL CH340"
};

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
