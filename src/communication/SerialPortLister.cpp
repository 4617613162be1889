#include "communication/SerialPortLister.h"

#include <QSerialPortInfo>

namespace communication {

namespace {
SerialPortLister::Source &currentSource()
{
    static SerialPortLister::Source source;
    return source;
}
}

QList<SerialPortEntry> SerialPortLister::ports()
{
    const Source &source = currentSource();
    return source ? source() : systemPorts();
}

void SerialPortLister::setSource(Source source)
{
    currentSource() = std::move(source);
}

QList<SerialPortEntry> SerialPortLister::systemPorts()
{
    QList<SerialPortEntry> out;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        out.append({info.portName(), info.description()});
    return out;
}

}
